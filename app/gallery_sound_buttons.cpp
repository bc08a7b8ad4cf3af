// The row of sound buttons.
#include <array>

#include "gallery_layout.h"
#include "gallery_sections.h"
#include "gallery_widgets.h"
#include "services/sound_manager.h"

namespace GallerySections {

void BuildSoundButtons(const Context& context) {
    struct SoundButton {
        const char* caption;
        Sounds sound;
    };
    static constexpr std::array<SoundButton, 8> kButtons = {{
        {"Tap", Sounds::ButtonTap},
        {"Flip", Sounds::CardFlip},
        {"Slide", Sounds::CardSlide},
        {"Deal", Sounds::DealingCards},
        {"Knock", Sounds::SndKnock},
        {"Gin", Sounds::SndGin},
        {"Won", Sounds::Won},
        {"Level up", Sounds::LevelUp},
    }};
    const float firstX = -GalleryLayout::kSoundButtonStep * (kButtons.size() - 1) / 2;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        Sounds sound = kButtons[i].sound;
        GalleryWidgets::MakeButton(
            kButtons[i].caption, context.canvas,
            {firstX + GalleryLayout::kSoundButtonStep * static_cast<float>(i), GalleryLayout::kSoundRowY},
            *context.pictures, [sound] { SoundManager::PlaySound(sound); }, false);
    }
}

}  // namespace GallerySections
