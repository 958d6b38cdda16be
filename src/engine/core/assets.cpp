/*
 * Resolves relative content paths against an ordered list of root folders kept for the run.
 * Finding, reading and listing all walk that list, and the first root that holds a path wins, so a
 * folder put in front overrides files of the same name behind it.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <SDL_filesystem.h>

#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace fs = std::filesystem;

namespace ww {
namespace {

struct Library {
    Library() {
        char* programFolder = SDL_GetBasePath();
        // The content lies beside the program's folder: a program in "game/bin/" gets
        // "game/assets" and "game/generated". SDL may return null, in which case the working
        // directory stands in.
        const fs::path base = (fs::path(programFolder ? programFolder : ".") / "..").lexically_normal();
        SDL_free(programFolder);
        roots = {base / "assets", base / "generated"};
    }

    std::vector<fs::path> roots;
    int reads = 0;
};

}  // namespace

void Assets::AddRoot(fs::path folder) {
    auto& roots = PerRun<Library>().roots;
    roots.insert(roots.begin(), std::move(folder));
}

std::optional<fs::path> Assets::Find(std::string_view path) {
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');
    // Normalising comes before the check, so "a/../b" becomes "b" and is accepted, while
    // "a/../../b" becomes "../b" and is refused.
    const fs::path relative = fs::path(slashed).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;

    for (const fs::path& root : PerRun<Library>().roots)
        if (std::error_code ignored; fs::exists(root / relative, ignored)) return root / relative;
    return std::nullopt;
}

fs::path Assets::Path(std::string_view path) {
    if (auto found = Find(path)) return *found;
    Fail("missing asset: {}", path);
}

std::string Assets::Read(std::string_view path) {
    std::ifstream file(Path(path), std::ios::binary);
    if (!file) Fail("cannot read asset: {}", path);
    ++PerRun<Library>().reads;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges a file that several roots hold into one.
    std::set<std::string> names;
    for (const fs::path& root : PerRun<Library>().roots) {
        std::error_code absent;
        // A root without this folder yields an end iterator instead of throwing, so it adds
        // nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            const std::string name = entry.path().lexically_relative(root / folder).generic_string();
            if (entry.is_regular_file() && name.ends_with(extension))
                names.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

int Assets::ReadCount() {
    return PerRun<Library>().reads;
}

}  // namespace ww
