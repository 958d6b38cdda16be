#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

// The atlas build runs before the game is compiled, so it links nothing of the engine.
namespace ww::atlas {

template <class... Args>
[[noreturn]] void Abort(fmt::format_string<Args...> format, Args&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...));
}

std::string ReadFile(const std::filesystem::path& path);
/// An interrupted build leaves the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& path, std::string_view contents);
/// A short name for some contents.
std::string Digest(const std::string& contents);
/// Calls `work` for each index below `count` on all processors. Throws what the work threw.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace ww::atlas
