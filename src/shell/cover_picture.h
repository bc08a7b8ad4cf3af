#pragma once
// CoverPicture: the picture the game shows while it starts and while one scene gives way
// to another: the table's felt, lit in the middle and dark towards the rim. It is
// painted by code at the screen's own size, so that drawing it is a plain copy (a
// stretched picture costs the software renderer ten times as much), in bands of rows on
// worker threads, and kept for the last size asked for.
#include "engine/picture.h"

namespace CoverPicture {

/// The resource path the picture is kept under.
inline constexpr const char* kPath = "Shell/Cover";

/// Starts painting the cover at `width` x `height` pixels on worker threads, straight into
/// the texture it is drawn from (made here), so that the next ForScreen of that size only
/// waits for what is left and takes it (the app's first frame, which shows it). Nothing
/// when that size is kept or being painted already.
void Prepare(int width, int height);
/// The cover at `width` x `height` pixels, painted when the size is new (or taken from
/// Prepare); null without a renderer or for an empty size.
Engine::PicturePtr ForScreen(int width, int height);

}  // namespace CoverPicture
