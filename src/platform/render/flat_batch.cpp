/*
 * Gathers triangles in window pixels and draws them with few OpenGL calls. `Add` cuts them to the
 * clip rectangle as they come in, so another clip needs no draw call, and opens a new run when the
 * fill changes. `Flush` uploads everything, draws the runs in the order they were added, so later
 * shapes cover earlier ones, and empties the batch. The window and atlas sizes are uniforms that
 * must be set before the drawing that relies on them.
 */
#include "platform/render/flat_batch.h"

#include <algorithm>

namespace boltyard {
namespace {

// Pixels count from the top left with y downwards, hence the -2: in a window of 800 by 600, (0, 0)
// becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 paint;
uniform vec2 windowSize;
uniform vec2 texelSize;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4((position / windowSize - 0.5) * vec2(2, -2), 0, 1);
    uv = texel * texelSize;
    color = paint;
})";

constexpr const char* kTexturedShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(atlas, uv) * color; })";

// Skips the texture lookup, but shares the vertex shader and so the vertex layout.
constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

/// A convex polygon: a triangle gains at most one corner from each side of a rectangle.
struct Polygon {
    // Four cuts leave at most 3 + 4 = 7 corners, so there is room to spare.
    std::array<FlatVertex, 12> Corners;
    std::size_t Count = 0;

    /// The part where coordinate `axis` is at or above `limit` (`side` 1), or at or below it (`side` -1).
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (std::size_t i = 0; i < Count; ++i) {
            const FlatVertex& from = Corners[i];
            const FlatVertex& to = Corners[(i + 1) % Count];
            // Depth is positive inside the limit, whichever side is cut.
            const float fromDepth = (from.Position[axis] - limit) * side;
            const float toDepth = (to.Position[axis] - limit) * side;
            // A corner exactly on the limit is kept here, and the strict comparisons below do not
            // add it again.
            if (fromDepth >= 0) kept.Corners[kept.Count++] = from;
            // Always cutting from the inside end gives two triangles the same point on their shared edge.
            if (fromDepth > 0 && toDepth < 0) kept.AddBetween(from, to, fromDepth / (fromDepth - toDepth));
            // With depths -1 and 3 the cut lies 3 / (3 + 1) = 0.75 of the way from the inside end.
            if (fromDepth < 0 && toDepth > 0) kept.AddBetween(to, from, toDepth / (toDepth - fromDepth));
        }
        return kept;
    }

    void AddBetween(const FlatVertex& a, const FlatVertex& b, float t) {
        Corners[Count++] = {glm::mix(a.Position, b.Position, t), glm::mix(a.Texel, b.Texel, t),
                            glm::mix(a.Paint, b.Paint, t)};
    }
};

}  // namespace

Rect PixelBounds(const Rect& area, const Affine& toPixels) {
    const Vec2 size = area.Size();
    // The transformed sides add up to the full width and height of the upright bounds: a square of
    // 10 turned by 45 degrees gives about 14.1 each way.
    return Rect::Around(toPixels(area.Center()),
                        glm::abs(toPixels.X * size.x) + glm::abs(toPixels.Y * size.y));
}

FlatBatch::FlatBatch(RenderStats& stats)
    : _stats(stats), _textured(kVertexShader, kTexturedShader), _plain(kVertexShader, kPlainShader) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The numbers 0 to 2 must match the locations in the vertex shader, and the vertex buffer must
    // be bound by now.
    SetFloatAttribute(0, 2, sizeof(FlatVertex), offsetof(FlatVertex, Position));
    SetFloatAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, Texel));
    SetFloatAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, Paint));
}

void FlatBatch::BeginFrame(glm::ivec2 windowSize) {
    _windowSize = windowSize;
    // Uniforms belong to a program, so each of the two needs its own copy, set while it is in use.
    for (const GlProgram* program : {&_textured, &_plain}) {
        program->Use();
        glUniform2f(program->Uniform("windowSize"), _windowSize.x, _windowSize.y);
    }
}

// Applies to whatever is drawn afterwards, so triangles that count on the old size must be flushed
// first.
void FlatBatch::SetAtlasSize(glm::ivec2 size) {
    _textured.Use();
    glUniform2f(_textured.Uniform("texelSize"), 1.f / size.x, 1.f / size.y);
}

void FlatBatch::Add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
                    FlatFill fill) {
    // A run stores only where it begins; the next run's start, or the end of the indices, closes
    // it.
    if (_runs.empty() || _runs.back().Fill != fill) _runs.push_back({fill, _indices.size()});
    // The caller's indices count from its own first vertex and are moved up by this much.
    const std::uint32_t first = _vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());

    const auto isInside = [&](std::uint32_t index) { return _clip.Contains(vertices[index].Position); };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The clip is convex, so a triangle with all corners inside needs no cutting and can share
        // its vertices.
        if (isInside(a) && isInside(b) && isInside(c))
            _indices.insert(_indices.end(), {first + a, first + b, first + c});
        else
            AddClipped({vertices[a], vertices[b], vertices[c]});
    }
}

void FlatBatch::AddQuad(const Rect& area, const Rect& texels, const Affine& toPixels, Color tint) {
    static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    if (area.IsEmpty()) return;
    const glm::vec4 paint = Premultiplied(tint);
    // The area's y points up while texels count downwards from the top row, so the lower corners
    // take the larger texel y.
    const FlatVertex corners[] = {{toPixels(area.Min), {texels.Min.x, texels.Max.y}, paint},
                                  {toPixels({area.Max.x, area.Min.y}), texels.Max, paint},
                                  {toPixels(area.Max), {texels.Max.x, texels.Min.y}, paint},
                                  {toPixels({area.Min.x, area.Max.y}), texels.Min, paint}};
    Add(corners, kIndices);
}

void FlatBatch::AddClipped(const std::array<FlatVertex, 3>& triangle) {
    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    for (int axis : {0, 1}) polygon = polygon.Cut(axis, _clip.Min[axis], 1).Cut(axis, _clip.Max[axis], -1);

    const std::uint32_t first = _vertices.size();
    _vertices.insert(_vertices.end(), polygon.Corners.begin(), polygon.Corners.begin() + polygon.Count);
    // The polygon is convex, so a fan from its first corner fills it: five corners give three
    // triangles. One cut away entirely has no corners and adds nothing.
    for (std::uint32_t i = 2; i < polygon.Count; ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

void FlatBatch::Flush() {
    // Comes before the uploads because the index buffer's binding is part of the vertex array's
    // state.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        const Run& run = _runs[i];
        const int count = (i + 1 < _runs.size() ? _runs[i + 1].FirstIndex : _indices.size()) - run.FirstIndex;
        // A run is empty when everything in it was clipped away.
        if (count == 0) continue;
        (run.Fill == FlatFill::Textured ? _textured : _plain).Use();
        SetEnabled(GL_BLEND, run.Fill != FlatFill::Opaque);
        // OpenGL wants the start in bytes: index 30 lies at byte 120.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.FirstIndex * sizeof(std::uint32_t)));
        _stats.Triangles += count / 3;
        ++_stats.DrawCalls;
    }
    // The three go together, as runs point into the indices and those into the vertices.
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace boltyard
