#include "engine/device/device.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace ww {

Device& Device::Get() {
    return PerRun<Device>();
}

std::string Device::BuiltVersion() {
    return WICKWARD_VERSION;
}

void Device::Vibrate(int milliseconds) {
    ++_vibrations;
    vibrationRequested.Invoke(milliseconds);
}

void Device::SetClipboard(std::string text) {
    _clipboard = std::move(text);
    clipboardChanged.Invoke(_clipboard);
}

bool Device::IsOpenableAddress(std::string_view url) {
    // Addresses also come from notices and remote settings, and the system would open a local file or start a program
    // just as readily.
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

bool Device::OpenPage(std::string url) {
    if (!IsOpenableAddress(url)) {
        Log::Warning("not a web address: \"{}\"", url);
        return false;
    }
    bool opened = true;
    pageOpeners.ForEach([&](const auto& opener) { opened = opener.function(url) && opened; });
    if (opened) _openedPages.push_back(std::move(url));
    return opened;
}

void Device::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) focusChanged.Invoke(focused);
}

void Device::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) pauseChanged.Invoke(paused);
}

}  // namespace ww
