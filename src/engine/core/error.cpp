#include "engine/core/error.h"

#include "engine/core/log.h"

namespace ww {
namespace {

/// An error in a per-frame callback repeats without end; only this many are kept and logged.
constexpr size_t kKeptErrors = 50;

// Outlives the world, so that errors raised while it is torn down are still counted.
int errorCount = 0;
std::vector<std::string> messages;

}  // namespace

void FailWith(fmt::string_view format, fmt::format_args arguments) {
    throw Error(fmt::vformat(format, arguments));
}

void Errors::Report(std::string_view where, std::string_view what) {
    ++errorCount;
    if (messages.size() == kKeptErrors) return;
    messages.push_back(fmt::format("{}: {}", where, what));
    Log::Write(Log::Level::Error, messages.back());
}

int Errors::Count() {
    return errorCount;
}

std::vector<std::string> Errors::Take() {
    errorCount = 0;
    return std::exchange(messages, {});
}

}  // namespace ww
