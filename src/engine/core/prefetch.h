#pragma once

namespace ww {

constexpr int kCacheLine = 64;

/// Asks for the first `lines` cache lines from `at` on, ahead of a loop that will read them.
inline void PrefetchLines(const void* at, int lines) {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(at) + kCacheLine * line);
}

}  // namespace ww
