#pragma once

#include <functional>

namespace ww {

class Tracked;

/// Shows a rewarded video if one is ready, and otherwise does nothing. `onRewarded` runs unless the player closes it
/// early; `onEnd` runs before that in any case.
void WatchVideo(const Tracked* owner, std::function<void()> onRewarded, std::function<void()> onEnd = {});

}  // namespace ww
