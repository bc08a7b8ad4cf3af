#pragma once
// A user-interface graphic whose triangles are built by code: a subclass fills the
// vertex helper in OnPopulateMesh; the mesh is rebuilt when marked dirty.
#include <vector>

#include "engine/graphic.h"
#include "engine/renderer.h"

namespace Engine {

/// Collects the vertices and triangles of a mesh (local coordinates).
class VertexHelper {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int CurrentVertexCount() const { return static_cast<int>(vertices.size()); }
    void AddVert(Vector2 position, Color color, Vector2 uv = {}) { vertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    /// Four vertices in order around the quad: two triangles (0, 1, 2) and (2, 3, 0).
    void AddVertexQuad(const MeshVertex (&quad)[4]);

    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
};

class MeshGraphic : public Graphic {
public:
    /// Asks for the mesh to be rebuilt before it is next drawn.
    void SetVerticesDirty() { dirty = true; }
    /// Builds the mesh now and returns it (tests and tools read it).
    const VertexHelper& Mesh();

    void Draw(Renderer& renderer, const DrawState& state) override;

protected:
    virtual void OnPopulateMesh(VertexHelper& helper) = 0;

private:
    VertexHelper mesh;
    bool dirty = true;
};

}  // namespace Engine
