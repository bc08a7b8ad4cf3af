#pragma once
// CoverPicture: the picture the game shows while it starts and while one scene gives way
// to another: the table's felt, lit in the middle and dark towards the rim. It is
// painted by code, small (it holds no detail and is stretched over the screen), once
// per app.
#include "engine/picture.h"

namespace CoverPicture {

/// The resource path the picture is kept under.
inline constexpr const char* kPath = "Shell/Cover";

/// The cover, painted on first use; null without a renderer.
Engine::PicturePtr Get();

}  // namespace CoverPicture
