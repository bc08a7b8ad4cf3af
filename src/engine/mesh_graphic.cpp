/*
 * Rebuilds a graphic's mesh only when it has been marked dirty, then draws it as built or, when a
 * tint or fade applies, from a tinted copy, so the kept vertices hold their own colours.
 */
#include "engine/mesh_graphic.h"

namespace Engine {

void VertexHelper::AddVertexQuad(const MeshVertex (&quad)[4]) {
    int start = CurrentVertexCount();
    for (const MeshVertex& v : quad) vertices.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

const VertexHelper& MeshGraphic::Mesh() {
    if (dirty) {
        // Cleared before the rebuild, so a SetVerticesDirty call made inside OnPopulateMesh still
        // leads to another rebuild.
        dirty = false;
        mesh.Clear();
        OnPopulateMesh(mesh);
    }
    return mesh;
}

void MeshGraphic::Draw(Renderer& renderer, const DrawState& state) {
    const VertexHelper& built = Mesh();
    if (built.vertices.empty()) return;
    if (state.alpha >= 0.999f && color == Color::White()) {
        renderer.DrawMesh(built.vertices, built.indices, state.world);
        return;
    }
    std::vector<MeshVertex> tinted = built.vertices;
    for (auto& v : tinted) {
        v.color = v.color * color;
        v.color.a *= state.alpha;
    }
    renderer.DrawMesh(tinted, built.indices, state.world);
}

}  // namespace Engine
