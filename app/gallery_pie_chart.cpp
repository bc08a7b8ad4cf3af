// The pie chart panel: three shares with a legend.
#include "effects/pie_chart.h"
#include "gallery_layout.h"
#include "gallery_sections.h"
#include "gallery_widgets.h"

namespace GallerySections {

void BuildPieChart(const Context& context) {
    using namespace GalleryLayout;
    Engine::GameObject* panel = GalleryWidgets::MakePanel("Pie chart panel", context.canvas, kPiePanel, kPanelColor, *context.pictures);
    GalleryWidgets::MakeLabel("Caption", panel, "PieChart", 28, {0, kPiePanel.height / 2 - 30, kPiePanel.width, 40});

    Engine::GameObject* pie = Engine::GameObject::Create("Pie chart", panel);
    pie->SetLocalPosition({kPieCentre.x - kPiePanel.centerX, kPieCentre.y - kPiePanel.centerY, 0});
    pie->SetSize({kPieDiameter, kPieDiameter});
    auto* chart = pie->AddComponent<PieChart>();
    // Enough segments for a round rim; each one costs the software renderer a triangle
    // fill over its bounding box.
    chart->resolution = 24;
    static constexpr const char* kLegend[3] = {"Won", "Lost", "Forfeit"};
    std::vector<ChartDatum> data;
    for (int i = 0; i < 3; ++i) {
        data.push_back({kPieColors[i], kPiePercents[i]});
        float y = 60 - 55.f * i;
        GalleryWidgets::MakeLabel(std::string("Legend ") + kLegend[i], panel,
                                  std::string(kLegend[i]) + " " + std::to_string(static_cast<int>(kPiePercents[i])) + "%",
                                  24, {125, y, 150, 36}, kPieColors[i]);
    }
    chart->SetData(std::move(data));
}

}  // namespace GallerySections
