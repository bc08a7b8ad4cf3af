#pragma once
// CoverPicture: the picture the game shows while it starts and while one scene gives way
// to another: the table's felt, lit in the middle and dark towards the rim. It is
// painted by code at the screen's own size, so that drawing it is a plain copy (a
// stretched picture costs the software renderer ten times as much), and kept for the
// last size asked for.
#include "engine/picture.h"

namespace CoverPicture {

/// The resource path the picture is kept under.
inline constexpr const char* kPath = "Shell/Cover";

/// The cover at `width` x `height` pixels, painted when the size is new; null without a
/// renderer or for an empty size.
Engine::PicturePtr ForScreen(int width, int height);

}  // namespace CoverPicture
