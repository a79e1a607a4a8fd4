#pragma once

#include <unordered_map>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/render/gl_objects.h"
#include "platform/render/render_stats.h"
#include "platform/render/scene_target.h"

namespace boltyard {

/// Draws a frame's meshes, lit and smoothed, in place of what the default framebuffer holds.
class MeshPass {
public:
    explicit MeshPass(RenderStats& stats);

    void Draw(const DrawList& frame, glm::ivec2 size);
    /// Frees the buffers of the meshes that nobody holds any more.
    void ReleaseUnusedMeshes();

private:
    struct UploadedMesh {
        explicit UploadedMesh(MeshRef mesh);

        /// Whether a copy placed by `toClip` may reach into the view.
        bool IsInView(const Mat4& toClip, float blend) const;

        /// Held, so that no other mesh can take its address.
        MeshRef Source;
        GlVertexArray Layout;
        GlBuffer Vertices;
        GlBuffer Indices;
        Vec3 Center{0};
        Vec3 HalfSize{0};
        Vec3 BlendReach{0};
    };

    /// In drawing order. A solid mesh is fading while its tint is see-through.
    enum class Layer { Solid, Translucent, Fading };

    struct Instance {
        /// The first three rows of the world matrix.
        glm::mat3x4 Rows;
        Color Tint;
        float Blend;
    };

    /// The copies that one call draws.
    struct Group {
        const UploadedMesh* Shape;
        Layer Order;
        bool IsMirrored;
        std::vector<Instance> Instances;
    };

    void GroupInstances(const DrawList& frame);
    void DrawGroup(const Group& group);

    RenderStats& _stats;
    GlProgram _program;
    SceneTarget _target;
    GlBuffer _instanceBuffer;
    std::unordered_map<const Mesh*, UploadedMesh> _meshes;
    std::vector<Group> _groups;
};

}  // namespace boltyard
