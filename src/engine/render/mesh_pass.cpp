/*
 * Turns each run of items that batch into one instanced draw call. The per-instance values of a
 * whole list go into one buffer first; then, for each run, the material and geometry are bound and
 * the instance attributes are pointed at the run's first record. Runs are found between neighbours
 * only, so the list must be sorted beforehand. Shaded passes pick a program by the material's
 * features and set it up whenever the program changes.
 */
#include "engine/render/mesh_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace brisquel {
namespace {

/// Laid out as `instance.glsl` declares it.
struct Instance {
    // The first three rows of the matrix; the fourth is (0, 0, 0, 1) for a transform that only
    // moves, turns and scales.
    std::array<Vec4, 3> rows;
    Color tint;
    Vec2 uvOffset;
    float emissive;
    float gloss;
};

// Locations 0 to 3 belong to the members of `Vertex`.
constexpr GLuint FirstInstanceLocation = 4;

void SetBlending(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The alpha factors leave the target's alpha as it was.
    if (blend == Blend::Additive) return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    // A source factor of one takes the colour as already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetSides(const DrawList::Item& item) {
    if (item.material->isTwoSided) return glDisable(GL_CULL_FACE);
    glEnable(GL_CULL_FACE);
    // Meshes are clockwise from the front, and a mirroring matrix reverses that.
    glFrontFace(item.isMirrored ? GL_CCW : GL_CW);
}

}  // namespace

void MeshPass::DrawBlended(const DrawList& list, const Setup& setup) {
    // Has to precede the drawing, where items without a mesh index into this geometry.
    if (!list.Generated().indices.empty()) list.Generated().UploadTo(_generated);
    // Blended surfaces write no depth, so none of them hides another drawn later.
    glDepthMask(GL_FALSE);
    // Lets a ribbon or a marker lie right on the ground.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -8);
    DrawShaded(list.Blended(), setup);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void MeshPass::DrawDepth(const DrawList& list) {
    _depthProgram.Use();
    _depthProgram.Set("uViewProjection", list.GetViewpoint().Matrix());
    const auto noMaterial = [](const Material&) {};
    for (const Items items : {Items(list.Broad()), Items(list.Detailed())}) DrawBatches(items, noMaterial, true);
}

void MeshPass::DrawShaded(Items items, const Setup& setup) {
    const gl::Program* inUse = nullptr;
    DrawBatches(items, [&](const Material& material) {
        gl::Program& program = ProgramFor(material);
        // Stores the new program and compares the old one in a single step. The first batch always
        // differs from null, so it always gets its setup.
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            setup(program);
        }
        if (material.texture) material.texture->Bind();
        SetBlending(material.blend);
    });
}

void MeshPass::DrawBatches(Items items, const std::function<void(const Material&)>& prepare, bool isShapeOnly) {
    UploadInstances(items);
    // For A, A, B the first round draws two instances from record 0, the second one instance from
    // record 2.
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawList::Item& item = items[first];
        end = first + 1;
        while (end < items.size() && items[end].BatchesWith(item)) ++end;

        prepare(*item.material);
        SetSides(item);
        if (!item.mesh) {
            _generated.Bind();
        } else {
            isShapeOnly ? item.mesh->BindShape() : item.mesh->Bind();
        }
        // Must follow the binding of the geometry, because the bound vertex array stores these
        // pointers.
        PointAtInstance(first);
        gl::DrawTriangles(item.indexCount, item.firstIndex, end - first);
    }
    glDisable(GL_CULL_FACE);
}

void MeshPass::UploadInstances(Items items) {
    std::vector<Instance> instances;
    instances.reserve(items.size());
    for (const DrawList::Item& item : items) {
        // The matrix is stored by columns, so it is transposed to read its rows.
        const Mat4 rows = glm::transpose(item.matrix);
        const Material& material = *item.material;
        // An opaque material with a tint alpha of 0.5 is sent with 1.
        const Color tint = material.blend == Blend::Opaque ? material.tint.WithAlpha(1) : material.tint;
        instances.push_back({{rows[0], rows[1], rows[2]}, tint, material.uvOffset, material.emissive, material.gloss});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
}

void MeshPass::PointAtInstance(std::size_t index) {
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
    // A record is five `Vec4`s of 16 bytes: part 3 of record 2 starts at 2 * 80 + 3 * 16 = 208.
    // `Instance` must therefore stay a whole number of them.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        const auto* offset = reinterpret_cast<const void*>(index * sizeof(Instance) + i * sizeof(Vec4));
        glEnableVertexAttribArray(FirstInstanceLocation + i);
        glVertexAttribPointer(FirstInstanceLocation + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), offset);
        glVertexAttribDivisor(FirstInstanceLocation + i, 1);
    }
}

gl::Program& MeshPass::ProgramFor(const Material& material) {
    // Gloss counts only on lit surfaces, which leaves six possible programs. The order must match
    // `FeatureNames`.
    const std::array features{material.texture != nullptr, material.isLit, material.isLit && material.gloss > 0};
    if (const auto found = _programs.find(features); found != _programs.end()) return found->second;

    constexpr std::array FeatureNames{"TEXTURED", "LIT", "GLOSSY"};
    std::vector<std::string> defines;
    for (std::size_t i = 0; i < features.size(); ++i) {
        if (features[i]) defines.emplace_back(FeatureNames[i]);
    }
    // A map never moves its entries, so references handed out earlier stay valid.
    return _programs.try_emplace(features, "mesh", std::move(defines)).first->second;
}

}  // namespace brisquel
