// PieChart: slices from straight down running clockwise, whole segments per slice,
// invisible slivers and skipped zero shares.
#include "effects/pie_chart.h"

#include <cmath>

#include "effect_test.h"

using namespace Engine;

class PieChartTest : public EffectTest {
protected:
    PieChart* MakeChart(std::vector<ChartDatum> data) {
        GameObject* object = MakeObject("chart", {200, 100});  // radii 100 and 50
        PieChart* chart = object->AddComponent<PieChart>();
        chart->SetData(std::move(data));
        return chart;
    }
    static Vector2 Edge(float degrees) {
        float t = degrees * kPi / 180;
        return {100 * std::cos(t), 50 * std::sin(t)};
    }
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
    }
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 0.5f};
};

TEST_F(PieChartTest, FortyAndSixtyPercentSplitTheEllipseFromTheBottomClockwise) {
    PieChart* chart = MakeChart({{red, 40}, {blue, 60}});
    const VertexHelper& mesh = chart->Mesh();
    // 40 % of 20 segments: 8 quads; 60 %: 12 quads; four vertices each.
    ASSERT_EQ(mesh.vertices.size(), 4u * 20);
    EXPECT_EQ(mesh.indices.size(), 6u * 20);
    // The first quad: the centre, then the edge at 270 degrees (straight down) going clockwise.
    ExpectNear(mesh.vertices[0].position, {0, 0});
    ExpectNear(mesh.vertices[1].position, Edge(270));
    ExpectNear(mesh.vertices[2].position, Edge(270 - 9));
    ExpectNear(mesh.vertices[3].position, Edge(270 - 18));
    // The red slice ends 144 degrees on; the blue one takes the remaining 216.
    ExpectNear(mesh.vertices[4 * 7 + 3].position, Edge(270 - 144));
    ExpectNear(mesh.vertices[4 * 8 + 1].position, Edge(270 - 144));
    ExpectNear(mesh.vertices[4 * 19 + 3].position, Edge(270 - 360));
    for (int i = 0; i < 32; ++i) EXPECT_EQ(mesh.vertices[i].color, red);
    for (int i = 32; i < 80; ++i) EXPECT_EQ(mesh.vertices[i].color, blue);
}

TEST_F(PieChartTest, SliversAreInvisibleAndZeroSharesAreSkipped) {
    struct Case {
        std::vector<float> percents;
        std::size_t quads;
    };
    const Case cases[] = {
        {{4}, 0},          // less than one segment of 5 %
        {{0, 50}, 10},     // the zero share takes no angle
        {{7, 93}, 1 + 18},  // whole segments only: 7 % gives 1, 93 % gives 18
        {{}, 0},
    };
    for (const Case& c : cases) {
        std::vector<ChartDatum> data;
        for (float p : c.percents) data.push_back({red, p});
        PieChart* chart = MakeChart(data);
        EXPECT_EQ(chart->Mesh().vertices.size(), 4 * c.quads) << c.percents.size();
    }
    // After 7 %, the next slice starts at 270 - 25.2 degrees, not at a segment boundary.
    PieChart* chart = MakeChart({{red, 7}, {blue, 93}});
    ExpectNear(chart->Mesh().vertices[4 + 1].position, Edge(270 - 25.2f));
}

TEST_F(PieChartTest, NewDataRebuildsTheMeshAndTheResolutionSetsTheSegments) {
    PieChart* chart = MakeChart({{red, 100}});
    EXPECT_EQ(chart->Mesh().vertices.size(), 4u * 20);
    chart->SetData({{red, 50}});
    EXPECT_EQ(chart->Mesh().vertices.size(), 4u * 10);
    chart->resolution = 40;
    chart->SetVerticesDirty();
    EXPECT_EQ(chart->Mesh().vertices.size(), 4u * 20);
    Frame();  // draws through the renderer without trouble
}
