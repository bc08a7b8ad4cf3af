#pragma once
// Loading of the game's resources by path ("Data/Levels", "Themes/ThemeConfig",
// "Sounds/ButtonTap"): a path names a file under the resources folder, with or without
// its extension. The folder is RUMMY_RESOURCES when set, else share/rummy beside the
// bin/ folder of an installed program, else the one the build knows.
#include <optional>
#include <string>

namespace Platform {

class Resources {
public:
    /// The resources folder in use.
    static std::string Root();
    /// Uses another resources folder (tools and tests).
    static void SetRoot(const std::string& folder);

    /// The file a resource path names: the path itself, or the first of the known
    /// extensions that exists. Empty when there is none.
    static std::string Locate(const std::string& resourcePath);
    /// The whole text of a text resource; nullopt, with an error logged, when missing.
    static std::optional<std::string> LoadText(const std::string& resourcePath);
};

}  // namespace Platform
