#pragma once

#include <deque>
#include <string>

#include "engine/core/ordered_map.h"
#include "foundation/patterns/singleton.h"
#include "foundation/screens/screen_base.h"

namespace ww {

struct ScreenManagerSettings {
    /// For requests with a negative change time.
    float defaultChangeTime = 0;
    /// Fades the old screen out and the new one in together, not one after the other.
    bool changeScreenBoth = false;
};

/// Switches between the screens of the current scene, one request at a time.
class ScreenManager final : public MonoSingleton<ScreenManager> {
public:
    /// Forgets the screens and requests of the last scene, and registers those of this one.
    void PreInit(Object& screenRoot, const ScreenManagerSettings& settings = {});
    /// Registers the active screens of a subtree by their objects' names; of two with one name, the first.
    void FindAndAddScreens(Object& screenRoot);

    /// Only queues the request. One for an unknown screen is dropped.
    void ChangeScreen(std::string newScreenType, float changeTime = -1, float delay = 0);
    /// Throws before the first screen is shown.
    ScreenBase& GetCurrScreen() const { return *_screenDictionary.At(CurScreenType); }

    std::string CurScreenType;
    bool IsTransitioning = false;

private:
    struct Request {
        std::string name;
        float changeTime, delay;
    };

    Routine Serve();
    Routine ShowFirst(std::string name);
    Routine Change(Request request);
    Routine Reveal(Ref<ScreenBase> screen, float seconds);
    void EndTransition(const Ref<ScreenBase>& screen);

    OrderedMap<std::string, Ref<ScreenBase>> _screenDictionary;
    std::deque<Request> _screenQueue;
    ScreenManagerSettings _settings;
};

}  // namespace ww
