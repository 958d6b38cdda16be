#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace ww {

/// The developer log, on the standard error stream.
struct Log {
    enum class Level { Info, Warning, Error };

    /// Switches notes and warnings on or off. Errors are always written.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void Write(Level level, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... arguments) {
        if (Enabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(arguments)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
        if (Enabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(arguments)...));
    }
};

}  // namespace ww
