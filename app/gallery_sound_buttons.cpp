// The row of sound buttons: each plays its sound instead of the tap.
#include <array>

#include "gallery_layout.h"
#include "gallery_sections.h"
#include "services/sound_manager.h"

namespace GallerySections {

// Each row pairs a button of the layout with its sound, and the loop adds one click handler per
// row. A further button needs a row, a larger array size and an id that the layout has made as a
// button.
void BuildSoundButtons(const Context& context) {
    using GalleryLayout::Id;
    struct SoundButton {
        Id id;
        Sounds sound;
    };
    static constexpr std::array<SoundButton, 8> kButtons = {{
        {Id::SoundTap, Sounds::ButtonTap},
        {Id::SoundFlip, Sounds::CardFlip},
        {Id::SoundSlide, Sounds::CardSlide},
        {Id::SoundDeal, Sounds::DealingCards},
        {Id::SoundKnock, Sounds::SndKnock},
        {Id::SoundGin, Sounds::SndGin},
        {Id::SoundWon, Sounds::Won},
        {Id::SoundLevelUp, Sounds::LevelUp},
    }};
    for (const SoundButton& button : kButtons) {
        // The handler runs after this function has ended, so it holds its own copy of the sound.
        Sounds sound = button.sound;
        context.objects.Button(button.id)->OnClick().Add([sound] { SoundManager::PlaySound(sound); });
    }
}

}  // namespace GallerySections
