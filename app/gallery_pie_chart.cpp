// The pie chart panel: three shares with a legend.
#include <string>

#include "effects/pie_chart.h"
#include "gallery_layout.h"
#include "gallery_sections.h"

namespace GallerySections {

void BuildPieChart(const Context& context) {
    using namespace GalleryLayout;
    auto* chart = context.objects[Id::Pie]->AddComponent<PieChart>();
    // Enough segments for a round rim; each one costs the software renderer a triangle
    // fill over its bounding box.
    chart->resolution = 24;
    struct Share {
        Id legend;
        const char* name;
    };
    static constexpr Share kShares[3] = {
        {Id::PieLegendWon, "Won"}, {Id::PieLegendLost, "Lost"}, {Id::PieLegendForfeit, "Forfeit"}};
    std::vector<ChartDatum> data;
    for (int i = 0; i < 3; ++i) {
        data.push_back({kPieColors[i], kPiePercents[i]});
        context.objects.Label(kShares[i].legend)
            ->SetText(std::string(kShares[i].name) + " " + std::to_string(static_cast<int>(kPiePercents[i])) + "%");
    }
    chart->SetData(std::move(data));
}

}  // namespace GallerySections
