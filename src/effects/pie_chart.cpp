/*
 * Turns percentages into a fan of coloured quads around the centre: each positive value claims the
 * next clockwise arc, and that arc is cut into equal pieces.
 */
#include "effects/pie_chart.h"

#include <cmath>

#include "engine/game_object.h"

using namespace Engine;

void PieChart::SetData(std::vector<ChartDatum> value) {
    m_data = std::move(value);
    SetVerticesDirty();
}

void PieChart::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    if (m_data.empty() || !Object()) return;
    Vector2 radius = Object()->Size() / 2;
    float start = 3 * kPi / 2;
    for (const ChartDatum& datum : m_data) {
        if (datum.percent <= 0) continue;
        float end = start - datum.percent / 100 * 2 * kPi;
        DrawArc(helper, start, end, datum.color, radius);
        // Moves on even when the slice was too thin to draw, so later slices keep their angles.
        start = end;
    }
}

void PieChart::DrawArc(VertexHelper& helper, float s, float e, Color color, Vector2 radius) const {
    if (resolution <= 0) return;
    float segment = 2 * kPi / resolution;
    // A tolerance keeps 40 % of 20 segments at 8, whatever the rounding of the angles.
    int n = static_cast<int>(std::floor((s - e) / segment + 1e-4f));
    if (n <= 0) return;
    // Half a quad's angle, negative because e lies below s. Stretching n quads over the whole arc
    // leaves no remainder: 12 % at resolution 20 is 2.4 segments, drawn as 2 wider quads.
    float h = (e - s) / (2 * n);
    auto edge = [&](float t) { return Vector2(radius.x * std::cos(t), radius.y * std::sin(t)); };
    for (int i = 0; i < n; ++i) {
        MeshVertex quad[4] = {{{0, 0}, color, {}}, {edge(s), color, {}}, {edge(s + h), color, {}},
                              {edge(s + 2 * h), color, {}}};
        helper.AddVertexQuad(quad);
        s += 2 * h;
    }
}
