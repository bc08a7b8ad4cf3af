// The particle panel.
#include "gallery_layout.h"
#include "gallery_sections.h"
#include "gallery_widgets.h"

namespace GallerySections {

void BuildParty(const Context& context) {
    using namespace GalleryLayout;
    Engine::GameObject* panel = GalleryWidgets::MakePanel("Party panel", context.canvas, kPartyPanel, kPanelColor);
    AddShadow(context, panel);
    GalleryWidgets::MakeLabel("Caption", panel, "Party", 28, {0, kPartyPanel.height / 2 - 30, kPartyPanel.width, 40});
}

}  // namespace GallerySections
