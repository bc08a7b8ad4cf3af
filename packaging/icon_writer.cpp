// rummy-icon-writer SIZE FILE: paints the program's icon at SIZE x SIZE pixels into the
// PNG file FILE. Run by the build for each size the desktop's icon theme takes.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/assets.h"
#include "shell/app_icon_painter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: rummy-icon-writer SIZE FILE\n");
        return 2;
    }
    std::string_view sizeText = argv[1];
    int size = 0;
    auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (error != std::errc() || end != sizeText.data() + sizeText.size() || size < 16 || size > 1024) {
        std::fprintf(stderr, "rummy-icon-writer: \"%s\" is not a size from 16 to 1024\n", argv[1]);
        return 2;
    }
    bool saved = AppIconPainter::Paint(size).SavePng(argv[2]);
    // Frees the fonts the faces were written in.
    Engine::Assets::Clear();
    if (!saved) {
        std::fprintf(stderr, "rummy-icon-writer: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
