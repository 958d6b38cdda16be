#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace ww {

/// What the engine and the game throw: a missing key, a bad index, an empty handle, broken content.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

[[noreturn]] void FailWith(fmt::string_view format, fmt::format_args arguments);

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) {
    FailWith(format, fmt::make_format_args(arguments...));
}

/// The errors that ended a callback during this run. Tests and tools fail on those they did not expect.
struct Errors {
    /// Logs and counts an error that was not allowed to travel further.
    static void Report(std::string_view where, std::string_view what);
    static int Count();
    /// The first few messages since the last call; resets the count.
    static std::vector<std::string> Take();
};

/// Runs a callback so that an error ends only that callback. `where` is a text, or a function that makes one.
template <class Where, class Callback>
void Guarded(const Where& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        if constexpr (std::is_invocable_v<Where>)
            Errors::Report(where(), error.what());
        else
            Errors::Report(where, error.what());
    }
}

}  // namespace ww
