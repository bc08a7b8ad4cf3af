#pragma once
// Where the gallery's sections sit, in reference pixels of its 1920 x 1080 canvas
// (origin at the centre, y up). The scene places its objects by these values and the
// screenshot check looks for their drawing in the same places.
#include "engine/math_types.h"

namespace GalleryLayout {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

/// A rectangle by its centre and size.
struct Box {
    float centerX, centerY, width, height;
};

constexpr Box kTitle{0, 492, 1200, 60};
constexpr float kSoundRowY = 405;
constexpr float kSoundButtonStep = 182;
inline const Engine::Vector2 kButtonSize{172, 62};

constexpr Box kPiePanel{-660, 120, 420, 370};
constexpr Box kDialogPanel{0, 120, 580, 370};
constexpr Box kPartyPanel{660, 120, 420, 370};
inline const Engine::Vector2 kPieCentre{-755, 95};
constexpr float kPieDiameter = 230;

constexpr float kControlRowY = -140;
constexpr Box kNotice{0, -140, 640, 84};

inline const Engine::Vector2 kFanPosition{0, -355};
inline const Engine::Vector2 kFanSize{1400, 240};
constexpr float kFanCaptionY = -210;
inline const Engine::Vector2 kCardSize{160, 224};  // the card art's size
constexpr float kFanSpacing = 78;

// The gallery's colours.
inline const Engine::Color kPanelColor{0.09f, 0.3f, 0.2f, 1};
inline const Engine::Color kDialogColor{0.16f, 0.22f, 0.42f, 1};
inline const Engine::Color kButtonColor{0.85f, 0.62f, 0.18f, 1};
inline const Engine::Color kNoticeColor{0.55f, 0.12f, 0.14f, 1};
inline const Engine::Color kPieColors[3] = {
    {0.2f, 0.75f, 0.35f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.85f, 0.25f, 0.25f, 1}};
constexpr float kPiePercents[3] = {45, 30, 25};

}  // namespace GalleryLayout
