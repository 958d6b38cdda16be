#pragma once

#include <filesystem>
#include <string>

#include "engine/core/error.h"

namespace ww {

/// A file of saves, or their folder, that the program cannot use. `what()` says so in the words of the code, for logs
/// and tools; a player is told from `kind` what the file holds and what can be done.
class SaveError : public Error {
public:
    enum class Kind { Folder, Preferences, Device, Service };

    SaveError(Kind kind, std::filesystem::path path, std::string details)
        : Error(fmt::format("cannot use the {} {}: {}", Name(kind), path.string(), details)),
          kind(kind),
          path(std::move(path)),
          details(std::move(details)) {}

    Kind kind;
    std::filesystem::path path;
    /// Why, in the words of the library.
    std::string details;

private:
    static const char* Name(Kind kind) {
        switch (kind) {
            case Kind::Folder:
                return "data folder";
            case Kind::Preferences:
                return "preferences file";
            case Kind::Device:
                return "device file";
            case Kind::Service:
                break;
        }
        return "service file";
    }
};

}  // namespace ww
