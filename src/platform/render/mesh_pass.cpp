/*
 * Draws the frame's meshes with one instanced call for each group of copies that share a mesh, a
 * layer and a handedness. Draw first sorts the visible instances into groups, uploading a mesh
 * when it is first met, then renders the groups in layer order into the scene target. Uploaded
 * meshes stay cached by address between frames until ReleaseUnusedMeshes finds that the cache is
 * their last holder. Groups point into that cache, so they last no longer than one Draw.
 */
#include "platform/render/mesh_pass.h"

#include <algorithm>

namespace boltyard {
namespace {

// Light is worked out for each vertex: in software, every step of a fragment shader is dear.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in float tinted;
layout(location = 4) in vec3 blendOffset;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 tint;
layout(location = 9) in float blend;
uniform mat4 worldToClip;
out vec4 color;

// From above, a little from the left and from the viewer's side.
const vec3 kToLight = normalize(vec3(-0.36, 0.88, -0.3));
const vec3 kShade = vec3(0.5, 0.52, 0.68);

vec3 Lit(vec3 base, vec3 facing) {
    // 1 for a face that points up, which therefore keeps its colour.
    float light = dot(facing, kToLight) / kToLight.y;
    vec3 shaded = base * mix(kShade, vec3(1), clamp(light * 0.8 + 0.2, 0.0, 1.0));
    return mix(shaded, vec3(1), max(light - 1.0, 0.0) * 1.8);
}

void main() {
    gl_Position = worldToClip * vec4(vec4(position + blendOffset * blend, 1) * rows, 1);
    // The inverse transpose, up to its length, keeps normals true under uneven scales.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 facing = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * (dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0);
    vec4 base = paint * mix(vec4(1), tint, tinted);
    color = vec4(dot(facing, facing) > 0.0 ? Lit(base.rgb, normalize(facing)) : base.rgb, 1) * base.a;
})";

// The colour arrives already multiplied by its alpha, as the blend function expects.
constexpr const char* kFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

}  // namespace

// Needs at least one vertex, which GroupInstances checks beforehand. The layout is bound first
// because it records both the index buffer and the attribute pointers set after it.
MeshPass::UploadedMesh::UploadedMesh(MeshRef mesh) : Source(std::move(mesh)) {
    glBindVertexArray(Layout);
    Upload(GL_ARRAY_BUFFER, Vertices, Source->Vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, Indices, Source->Indices, GL_STATIC_DRAW);
    SetFloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, Position));
    SetFloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
    SetFloatAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, Paint));
    SetFloatAttribute(3, 1, sizeof(MeshVertex), offsetof(MeshVertex, Tinted));
    SetFloatAttribute(4, 3, sizeof(MeshVertex), offsetof(MeshVertex, BlendOffset));

    Vec3 low = Source->Vertices.front().Position, high = low;
    for (const MeshVertex& vertex : Source->Vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
        // The largest shift along each axis in either direction, so the bounds can be widened for
        // any blend without visiting the vertices again.
        BlendReach = glm::max(BlendReach, glm::abs(vertex.BlendOffset));
    }
    Center = (low + high) / 2.f;
    HalfSize = (high - low) / 2.f;
}

// The camera is orthographic, so the view is the cube from -1 to 1.
bool MeshPass::UploadedMesh::IsInView(const Mat4& toClip, float blend) const {
    // Tests the box around the transformed mesh against the cube, axis by axis. With a half size
    // of 1 scaled by 0.5, the reach is 1 + 0.5 = 1.5, so a centre at 1.4 is in view and one at 1.6
    // is not. The test may keep a mesh that does not show, but drops none that does.
    const Vec3 half = HalfSize + BlendReach * std::abs(blend);
    Vec3 reach(1);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(toClip[axis])) * half[axis];
    return glm::all(glm::lessThanEqual(glm::abs(TransformPoint(toClip, Center)), reach));
}

MeshPass::MeshPass(RenderStats& stats) : _stats(stats), _program(kVertexShader, kFragmentShader) {}

void MeshPass::Draw(const DrawList& frame, glm::ivec2 size) {
    GroupInstances(frame);
    _target.Begin(size);
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("worldToClip"), 1, GL_FALSE, &frame.WorldToClip[0][0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    for (const Group& group : _groups) DrawGroup(group);
    // The flat shapes painted after the meshes must be neither culled nor tested for depth.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    _target.End();
    _groups.clear();
}

void MeshPass::ReleaseUnusedMeshes() {
    // A count of 1 is the cache's own reference. Erasing the entry deletes its GL buffers too.
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.Source.use_count() == 1; });
}

void MeshPass::GroupInstances(const DrawList& frame) {
    for (const MeshInstance& instance : frame.Meshes) {
        if (!instance.Shape || instance.Shape->Vertices.empty() || instance.Shape->Indices.empty()) continue;
        // Uploads only when the address is new. It comes before the view test because the bounds
        // are worked out during the upload. Entries of an unordered_map stay in place as it grows,
        // so groups may keep pointers to them.
        const UploadedMesh& mesh = _meshes.try_emplace(instance.Shape.get(), instance.Shape).first->second;
        if (!mesh.IsInView(frame.WorldToClip * instance.World, instance.Blend)) continue;

        // Translucency of the mesh itself wins over its tint: a translucent mesh with a tint alpha
        // of 0.5 is still Translucent, not Fading.
        const Layer layer = instance.Shape->IsTranslucent ? Layer::Translucent
                            : instance.Tint.A < 1         ? Layer::Fading
                                                          : Layer::Solid;
        // Mirroring reverses the winding of triangles, and the front face is set once a call, so
        // mirrored copies need a group of their own.
        const bool isMirrored = glm::determinant(glm::mat3(instance.World)) < 0;
        auto group = std::ranges::find_if(_groups, [&](const Group& other) {
            return other.Shape == &mesh && other.Order == layer && other.IsMirrored == isMirrored;
        });
        if (group == _groups.end()) group = _groups.insert(group, {&mesh, layer, isMirrored});
        // GLM stores columns, so transposing turns the rows into columns, and the cut to three
        // drops the constant last row. The shader multiplies from the left to match.
        group->Instances.push_back(
            {glm::mat3x4(glm::transpose(instance.World)), instance.Tint, instance.Blend});
    }
    // Within a layer, groups keep the order in which the frame first showed them, which matters
    // where they blend.
    std::ranges::stable_sort(_groups, {}, &Group::Order);
}

void MeshPass::DrawGroup(const Group& group) {
    SetEnabled(GL_BLEND, group.Order != Layer::Solid);
    // Translucent surfaces are tested against depth but leave none, so they do not hide what is
    // drawn behind them later.
    glDepthMask(group.Order != Layer::Translucent);
    // In a left-handed world a triangle's front is seen clockwise.
    glFrontFace(group.IsMirrored ? GL_CCW : GL_CW);

    glBindVertexArray(group.Shape->Layout);
    Upload(GL_ARRAY_BUFFER, _instanceBuffer, group.Instances, GL_STREAM_DRAW);
    // A mat3x4 input takes three locations in a row, here 5 to 7, each fed by one vec4. The
    // divisor of 1 moves on once per copy.
    for (int row = 0; row < 3; ++row)
        SetFloatAttribute(5 + row, 4, sizeof(Instance), offsetof(Instance, Rows) + row * sizeof(glm::vec4),
                          1);
    SetFloatAttribute(8, 4, sizeof(Instance), offsetof(Instance, Tint), 1);
    SetFloatAttribute(9, 1, sizeof(Instance), offsetof(Instance, Blend), 1);

    const int indexCount = group.Shape->Source->Indices.size();
    // Indices are read as 16-bit numbers, starting at the front of the layout's index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, group.Instances.size());
    // A mesh of 36 indices shown 10 times counts as 120 triangles but a single draw call.
    const int triangles = indexCount / 3 * group.Instances.size();
    _stats.MeshTriangles += triangles;
    _stats.Triangles += triangles;
    ++_stats.DrawCalls;
}

}  // namespace boltyard
