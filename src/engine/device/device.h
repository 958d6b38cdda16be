#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace ww {

WW_ENUM(Platform, Desktop, Android, IOS);
WW_ENUM(Reachability, NotReachable, CarrierData, LocalNetwork);

/// The machine that the game runs on. The window keeps the facts up to date and carries out the requests; without a
/// window, a test sets the facts and reads what was requested.
class Device {
public:
    static Device& Get();

    // Facts.

    /// The pixels that the game draws to, without any bars.
    Vec2 screenSize{1080, 1920};
    /// The pixels of the whole display.
    Vec2 displaySize{1080, 1920};
    Platform platform = Platform::Desktop;
    std::string appVersion = BuiltVersion();
    /// The system's language as a two-letter code.
    std::string language = "en";
    Reachability reachability = Reachability::LocalNetwork;
    bool developer = false;
    /// Where saves go. Empty when nothing is to be kept.
    std::filesystem::path dataFolder;
    /// False when nobody sees or hears the run.
    bool hasWindow = false;

    /// Width over height.
    float Aspect() const { return screenSize.x / screenSize.y; }
    bool IsPhone() const { return platform != Platform::Desktop; }
    static std::string BuiltVersion();

    // Settings.

    /// 0 or less follows the display.
    int targetFrameRate = 60;
    /// 0 is low, which halves the particles; anything above is full.
    int quality = 1;

    // Requests.

    void Vibrate(int milliseconds);
    void SetClipboard(std::string text);
    /// Only web and mail addresses are opened, and only if every opener can. Returns whether the page opened.
    bool OpenPage(std::string url);
    /// An address that `OpenPage` opens: http, https or mailto.
    static bool IsOpenableAddress(std::string_view url);
    /// The program ends after this frame.
    void Quit() { _quitRequested = true; }

    int VibrationCount() const { return _vibrations; }
    const std::string& Clipboard() const { return _clipboard; }
    const std::vector<std::string>& OpenedPages() const { return _openedPages; }
    bool QuitRequested() const { return _quitRequested; }

    Event<int> vibrationRequested;
    Event<const std::string&> clipboardChanged;
    /// Carry out `OpenPage`, each saying whether it could: the window asks the system. With none, every page opens.
    Callbacks<bool(const std::string&)> pageOpeners;

    // Notices.

    /// Both raise their event only on a change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool Focused() const { return _focused; }
    bool Paused() const { return _paused; }

    Event<bool> focusChanged, pauseChanged;
    /// Raised once as the program ends, while everything still stands.
    Event<> quitting;

private:
    int _vibrations = 0;
    std::string _clipboard;
    std::vector<std::string> _openedPages;
    bool _quitRequested = false, _focused = true, _paused = false;
};

}  // namespace ww
