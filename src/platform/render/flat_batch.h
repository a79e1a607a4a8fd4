#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/render/gl_objects.h"
#include "platform/render/render_stats.h"

namespace boltyard {

struct FlatVertex {
    /// In window pixels.
    Vec2 Position;
    /// In texels of the atlas.
    Vec2 Texel;
    /// Premultiplied.
    glm::vec4 Paint;
};

/// A texel inside the white patch in the atlas's corner, which lets plain shapes share a call with pictures.
inline constexpr Vec2 kWhiteTexel{1, 1};

inline glm::vec4 Premultiplied(Color color) {
    const float alpha = glm::clamp(color.A, 0.f, 1.f);
    return {Vec3(color.R, color.G, color.B) * alpha, alpha};
}

/// Window pixels to one unit along each of a shape's axes.
inline Vec2 PixelScale(const Affine& toPixels) { return {glm::length(toPixels.X), glm::length(toPixels.Y)}; }

/// The window rectangle around a shape's area.
Rect PixelBounds(const Rect& area, const Affine& toPixels);

/// How triangles are filled, from the dearest to the cheapest. Changing it costs a draw call.
enum class FlatFill { Textured, Plain, Opaque };

/// Collects flat triangles in painting order and draws them in few calls. It clips them itself, so a change
/// of clip rectangle costs no call.
class FlatBatch {
public:
    explicit FlatBatch(RenderStats& stats);

    void BeginFrame(glm::ivec2 windowSize);
    void SetAtlasSize(glm::ivec2 size);
    void SetClip(const Rect& clip) { _clip = clip.Intersection({Vec2(0), _windowSize}); }
    const Rect& Clip() const { return _clip; }

    /// Adds the triangles that `indices` make of `vertices`.
    void Add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
             FlatFill fill = FlatFill::Textured);
    /// Adds `area` showing `texels`, whose rows run downwards.
    void AddQuad(const Rect& area, const Rect& texels, const Affine& toPixels, Color tint);
    /// Draws what was added, with the texture that is bound now.
    void Flush();

private:
    struct Run {
        FlatFill Fill;
        std::size_t FirstIndex;
    };

    void AddClipped(const std::array<FlatVertex, 3>& triangle);

    RenderStats& _stats;
    GlProgram _textured;
    GlProgram _plain;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    Vec2 _windowSize{0};
    Rect _clip;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace boltyard
