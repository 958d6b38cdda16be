#include "engine/device/device.h"

#include <utility>

#include "engine/core/error.h"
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

void Device::OpenPage(std::string url) {
    // Addresses also come from notices, and the system would open a local file or start a program just as readily.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        Fail("not a web address: \"{}\"", url);
    _openedPages.push_back(url);
    pageRequested.Invoke(url);
}

void Device::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) focusChanged.Invoke(focused);
}

void Device::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) pauseChanged.Invoke(paused);
}

}  // namespace ww
