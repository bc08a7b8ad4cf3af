#pragma once
// PieChart: a user-interface graphic that draws a pie (an ellipse in a non-square
// rectangle) of coloured percentages, the first slice from straight down, slices
// running clockwise. `resolution` segments make a full circle; a slice smaller than
// one segment is not drawn.
#include <vector>

#include "engine/math_types.h"
#include "engine/mesh_graphic.h"

struct ChartDatum {
    Engine::Color color;
    float percent = 0;  // 0 to 100
};

class PieChart : public Engine::MeshGraphic {
public:
    const std::vector<ChartDatum>& data() const { return m_data; }
    /// Replaces the data and marks the mesh for rebuilding.
    void SetData(std::vector<ChartDatum> value);
    int resolution = 20;

protected:
    void OnPopulateMesh(Engine::VertexHelper& helper) override;

private:
    void DrawArc(Engine::VertexHelper& helper, float start, float end, Engine::Color color, Engine::Vector2 radius) const;
    std::vector<ChartDatum> m_data;
};
