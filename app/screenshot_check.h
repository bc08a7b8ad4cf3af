#pragma once
// Reads a gallery screenshot back and checks that it holds the gallery's drawing:
// a frame that is not blank, the table's background, the title, the card fan with
// red and black faces, the pie chart's three colours, the dialog, the particles and
// the drop shadows, each where the gallery's layout puts it.
#include <string>
#include <vector>

/// What is missing from the screenshot at `path`; empty when everything is there.
std::vector<std::string> CheckGalleryScreenshot(const std::string& path);
