#include "platform/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"

#ifndef RUMMY_RESOURCE_DIR
#define RUMMY_RESOURCE_DIR "resources"
#endif
#ifndef RUMMY_INSTALLED_RESOURCE_DIR
#define RUMMY_INSTALLED_RESOURCE_DIR "../share/rummy"
#endif

namespace Platform {
namespace {

std::string& RootOverride() {
    static std::string root;
    return root;
}

constexpr const char* kExtensions[] = {"", ".json", ".txt", ".png", ".wav", ".ogg", ".ttf"};

// The resources of an installed program: RUMMY_INSTALLED_RESOURCE_DIR, relative to the
// folder of the running executable (bin/ -> share/rummy). Empty when the executable
// cannot be found or the folder does not exist, as in the build tree. Looked up once:
// the program does not move while it runs.
const std::string& InstalledRoot() {
    static const std::string root = [] {
        std::error_code error;
        std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error || executable.empty()) return std::string();
        std::filesystem::path folder = (executable.parent_path() / RUMMY_INSTALLED_RESOURCE_DIR).lexically_normal();
        if (!std::filesystem::is_directory(folder, error)) return std::string();
        return folder.string();
    }();
    return root;
}

}  // namespace

std::string Resources::Root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* fromEnvironment = std::getenv("RUMMY_RESOURCES"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    if (!InstalledRoot().empty()) return InstalledRoot();
    return RUMMY_RESOURCE_DIR;
}

void Resources::SetRoot(const std::string& folder) { RootOverride() = folder; }

std::string Resources::Locate(const std::string& resourcePath) {
    // Resource paths are fixed names of the game; refuse anything that climbs out of the folder.
    std::filesystem::path relative(resourcePath);
    if (relative.is_absolute()) return {};
    for (const auto& part : relative) {
        if (part == "..") return {};
    }
    std::filesystem::path base = std::filesystem::path(Root()) / relative;
    for (const char* extension : kExtensions) {
        std::filesystem::path candidate = base;
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return {};
}

std::optional<std::string> Resources::LoadText(const std::string& resourcePath) {
    std::string file = Locate(resourcePath);
    if (file.empty()) {
        Log::Error("Resource \"" + resourcePath + "\" not found under " + Root());
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("Resource \"" + resourcePath + "\" cannot be read: " + file);
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace Platform
