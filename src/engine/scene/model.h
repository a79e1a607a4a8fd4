#pragma once

#include "engine/draw/mesh.h"
#include "engine/scene/object.h"

namespace boltyard {

/// An object that draws a mesh. All models of one mesh cost one draw call.
class Model : public Object {
public:
    explicit Model(MeshRef shape, Color tint = kWhite) : Shape(std::move(shape)), Tint(tint) {}

    /// May be null.
    MeshRef Shape;
    Color Tint;
    /// Weight of the blend shape, from 0 to 1.
    float Blend = 0;
};

}  // namespace boltyard
