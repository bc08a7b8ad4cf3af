// The window's renderer choice looks for a render node among the kernel's graphics devices:
// a display-only device ("card0" of a plain framebuffer) or a missing folder means no device
// that draws, so OpenGL would be a software rasteriser.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/renderer_choice.h"

namespace {

namespace fs = std::filesystem;

TEST(RendererChoiceTest, FindsADrawingDeviceOnlyInARenderNode) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;  // a trailing '/' makes a folder
        bool expected;
    };
    const Case cases[] = {
        {"an empty folder", {}, false},
        {"a display-only device", {"card0"}, false},
        {"device lists but no node", {"by-path/", "card0"}, false},
        {"a render node", {"card0", "renderD128"}, true},
        {"a render node beside its lists", {"by-path/", "card1", "renderD129"}, true},
    };
    const fs::path root = fs::path(::testing::TempDir()) / ("rummy_dri_" + std::to_string(getpid()));
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root);
        for (const std::string& entry : c.entries) {
            if (entry.ends_with('/')) {
                fs::create_directories(root / entry.substr(0, entry.size() - 1));
            } else {
                std::ofstream(root / entry) << "";
            }
        }
        EXPECT_EQ(Engine::RendererChoice::HasRenderNode(root.string()), c.expected) << c.what;
    }
    fs::remove_all(root);
    EXPECT_FALSE(Engine::RendererChoice::HasRenderNode(root.string())) << "a missing folder";
}

}  // namespace
