/*
 * Connects an SDL window with the engine's device, input and renderer. The constructor loads pages
 * and font, shows the window, measures it and subscribes to the device's requests. In a frame,
 * `BeginFrame` waits for its time, passes SDL's events on to `Input` and `Device` and returns the
 * seconds since the frame before; `Present` composes and draws. `Measure` stores the sizes that
 * pointer conversion and drawing share, so it runs before the first event is handled and again at
 * every window event.
 */
#include "engine/device/window.h"

#include <thread>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/render/frame.h"
#include "engine/text/font.h"

namespace ww {
namespace {

constexpr float kWidestAspect = 3.f / 4, kNarrowestAspect = 9.f / 21, kUsualAspect = 9.f / 16;
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestWidth = 180, kSmallestHeight = 320;
constexpr int kPausedFrameRate = 10, kHighestFrameRate = 240;

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

/// By place on the keyboard, so that WASD is a cross on every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Relies on both enums listing the run in the same order: the code two after `SDL_SCANCODE_A`
    // becomes the key two after `Key::A`, which is C.
    const auto inRun = [code](Key first, SDL_Scancode firstCode) {
        return static_cast<Key>(static_cast<int>(first) + (code - firstCode));
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return inRun(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return inRun(Key::F1, SDL_SCANCODE_F1);

    constexpr std::pair<SDL_Scancode, Key> kOthers[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},
                                                        {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                        {SDL_SCANCODE_RETURN, Key::Enter},
                                                        {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                        {SDL_SCANCODE_DELETE, Key::Delete},
                                                        {SDL_SCANCODE_HOME, Key::Home},
                                                        {SDL_SCANCODE_END, Key::End},
                                                        {SDL_SCANCODE_TAB, Key::Tab},
                                                        {SDL_SCANCODE_SPACE, Key::Space},
                                                        {SDL_SCANCODE_LEFT, Key::Left},
                                                        {SDL_SCANCODE_RIGHT, Key::Right},
                                                        {SDL_SCANCODE_UP, Key::Up},
                                                        {SDL_SCANCODE_DOWN, Key::Down}};
    for (const auto& [other, key] : kOthers)
        if (other == code) return key;
    return std::nullopt;
}

// SDL lists the languages by preference, so the first entry is the one wanted. The list is a
// single allocation, and one `SDL_free` releases it all.
std::string SystemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void Vibrate(int milliseconds) {
    // The haptic subsystem starts with the first request, so a game that never vibrates does not
    // pay for it. A machine without a motor ignores the request.
    if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Opening a device again gives the same handle.
    SDL_Haptic* motor = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (motor && SDL_HapticRumbleInit(motor) == 0) SDL_HapticRumblePlay(motor, 1, milliseconds);
}

// Losing focus alone does not pause: a visible window behind another keeps drawing at its full
// rate, and only minimizing stops it.
void HandleWindowChange(int change) {
    Device& device = Device::Get();
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) device.SetFocused(true);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) device.SetFocused(false);
    if (change == SDL_WINDOWEVENT_MINIMIZED) device.SetPaused(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) device.SetPaused(false);
}

}  // namespace

// The largest centred area whose aspect lies between the narrowest and the widest; the rest
// becomes bars. A window of 1920 by 1080 is too wide: the width is cut to 1080 * 3 / 4 = 810, the
// height stays 1080, and the corner lies at (555, 0).
Rect PlayArea(Vec2 window) {
    // Whole pixels, and at least one each way, so that `Device::Aspect` never divides by zero.
    const Vec2 size =
        glm::max(glm::floor(glm::min(window, {window.y * kWidestAspect, window.x / kNarrowestAspect})), 1.f);
    // Rounded up to stay on whole pixels: of 5 spare pixels, 3 lie before the area and 2 after it.
    const Vec2 corner = glm::ceil((window - size) / 2.f);
    return {corner, corner + size};
}

Window::Window(const std::string& title, std::optional<Vec2> size) {
    // Opened before the first frame, so that a missing file stops the start rather than every frame after it.
    _renderer.LoadAllPages();
    Font::Main();
    Open(title, size);
    Measure();
    ServeDevice();
    // Set after the loading, so that the first frame neither waits nor counts the loading as time
    // passed.
    _lastFrame = _nextFrame = std::chrono::steady_clock::now();
}

// SDL creates the folder when it is missing and hands over a string that the caller must free,
// hence the copy into a path.
std::filesystem::path Window::UserDataFolder(const std::string& program) {
    const SdlText folder(SDL_GetPrefPath(nullptr, program.c_str()), SDL_free);
    if (!folder) Fail("no folder for saved games: {}", SDL_GetError());
    return folder.get();
}

void Window::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::Open(const std::string& title, std::optional<Vec2> size) {
    SDL_Window* window = _surface.Handle();
    if (!size) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) Fail("no usable display: {}", SDL_GetError());
        // The usual aspect fitted into the usable display, then shrunk: 1920 by 1080 gives a
        // height of 1080 * 0.9 = 972 and a width of 546.75.
        const float height = std::min<float>(usable.h, usable.w / kUsualAspect) * kShareOfDisplay;
        size = Vec2{height * kUsualAspect, height};
    }
    // Sized before it is centred, since the position depends on the size, and shown only then, so
    // that the player does not see it jump.
    SDL_SetWindowTitle(window, title.c_str());
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_SetWindowSize(window, RoundToInt(size->x), RoundToInt(size->y));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);
}

void Window::ServeDevice() {
    Device& device = Device::Get();
    device.hasWindow = true;
    device.language = SystemLanguage();
    device.vibrationRequested.Subscribe(this, [](int milliseconds) { Vibrate(milliseconds); });
    device.clipboardChanged.Subscribe(this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    device.pageOpeners.Subscribe(this, [](const std::string& url) {
        // The result reaches `Device::OpenPage`, which records the page as opened only if no
        // opener returned false.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
        return false;
    });
}

void Window::Measure() {
    SDL_Window* window = _surface.Handle();
    glm::ivec2 points{}, pixels{};
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // Both sizes are kept to at least 1, so that the ratio below stays finite and above zero.
    _pixels = glm::max(pixels, 1);
    // On a dense display a window of 400 points may have 800 pixels, a ratio of 2. SDL reports the
    // mouse in points, the renderer works in pixels.
    _pixelsPerPoint = _pixels / Vec2(glm::max(points, 1));
    _playArea = PlayArea(_pixels);

    Device& device = Device::Get();
    // The game is told of the play area alone, so its layout does not know about the bars.
    device.screenSize = _playArea.Size();
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
        device.displaySize = Vec2(mode.w, mode.h) * _pixelsPerPoint;
}

void Window::Pace() {
    // A little early, so that a display of the same rate sets the pace and no frame misses its refresh.
    constexpr float kHaste = 0.98f;
    const Device& device = Device::Get();
    const int wanted = device.targetFrameRate > 0 ? device.targetFrameRate : kHighestFrameRate;
    // At 60 frames a second the period is 0.98 / 60, about 16.3 ms; while paused it is 0.98 / 10 =
    // 98 ms, whatever rate is wanted.
    const std::chrono::duration<float> period(kHaste / (device.Paused() ? kPausedFrameRate : wanted));
    std::this_thread::sleep_until(_nextFrame);
    // Counted from the planned time rather than from waking, so that small oversleeps do not add
    // up. After a long frame the present wins, so the missed frames are not made up in a rush.
    _nextFrame = std::max(_nextFrame + std::chrono::duration_cast<Time::duration>(period), Time::clock::now());
}

float Window::BeginFrame() {
    // Waits before the events are polled, so that the frame works with the newest input.
    Pace();
    // An input method would otherwise swallow the keys that steer.
    if (const bool wanted = Input::Get().TextEntry(); wanted != SDL_IsTextInputActive())
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const Time now = Time::clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

// From points below the upper left corner of the window to pixels above the lower left corner of
// the play area. The half aims at the middle of a point: at a ratio of 2 and 1600 pixels of
// height, point (0, 0) becomes (1, 1599) before the area's corner is subtracted. Over the bars the
// result lies outside the screen, possibly below zero.
Vec2 Window::ToScreen(int windowX, int windowY) const {
    const Vec2 fromTop = (Vec2(windowX, windowY) + 0.5f) * _pixelsPerPoint;
    return Vec2{fromTop.x, _pixels.y - fromTop.y} - _playArea.min;
}

// SDL also reports the first finger as the mouse, which is all the touch that the game needs.
void Window::Handle(const SDL_Event& event) {
    using Pointer = PointerInput::Kind;
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.FeedPointer(event.button.state == SDL_PRESSED ? Pointer::Down : Pointer::Up,
                                  ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            return input.FeedPointer(Pointer::Move, ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key arrives as further key-down events, which `FeedKey` counts as repeats and
            // not as new presses. Keys that the game does not know are dropped.
            if (const auto key = KeyAt(event.key.keysym.scancode)) input.FeedKey(*key, event.key.state == SDL_PRESSED);
            break;
        case SDL_TEXTINPUT:
            return input.FeedText(event.text.text);
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return Device::Get().SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        case SDL_WINDOWEVENT:
            // Measured at any window event, since a resize or a move to another display can change
            // the sizes or the ratio, and before the change is passed on, so that its listeners
            // see the new sizes.
            Measure();
            return HandleWindowChange(event.window.event);
        case SDL_QUIT:
            return Device::Get().Quit();
    }
}

void Window::Present() {
    // With no swap to wait for the display, the lower rate in `Pace` is what keeps a paused game
    // from spinning.
    if (Device::Get().Paused()) return;
    Frame::Compose(_list);
    _renderer.Draw(_list, _playArea.min);
    SDL_GL_SwapWindow(_surface.Handle());
}

}  // namespace ww
