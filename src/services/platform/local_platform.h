#pragma once

#include <filesystem>

namespace ww {

class Container;

/// Binds the local ads, games service, purchases and attribution, each under its interface and its own class, and keeps
/// them running. An empty path keeps that file's content in memory.
void InstallLocalPlatform(Container& container, const std::filesystem::path& identityFile,
                          const std::filesystem::path& attributionFile);

}  // namespace ww
