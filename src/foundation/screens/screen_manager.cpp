/*
 * Plays queued screen changes one after the other. PreInit fills the dictionary and starts Serve,
 * which takes the oldest request and awaits ShowFirst or Change. Both fade the new screen in
 * through Reveal and finish with EndTransition, so IsTransitioning covers the whole sequence, its
 * delay included. CurScreenType takes the new name before any wait, so it names the target even
 * while the old screen is still visible.
 */
#include "foundation/screens/screen_manager.h"

#include "foundation/utils/collection_extensions.h"
#include "foundation/utils/routine_extensions.h"

namespace ww {
namespace {

constexpr float kFirstFadeTime = 0.1f;

}  // namespace

WW_COMPONENT(ScreenManager);

void ScreenManager::PreInit(Object& screenRoot, const ScreenManagerSettings& settings) {
    // The previous Serve loop must end first, or two loops would take requests from one queue.
    StopAllRoutines();
    _screenQueue.clear();
    _settings = settings;
    FindAndAddScreens(screenRoot);
    CurScreenType.clear();
    IsTransitioning = false;
    StartRoutine(Serve());
}

void ScreenManager::FindAndAddScreens(Object& screenRoot) {
    _screenDictionary.Clear();
    for (const Ref<ScreenBase>& screen : screenRoot.GetAllInChildren<ScreenBase>()) {
        // Tested before PreInit, so a later screen with a taken name is not initialised either.
        if (_screenDictionary.Contains(screen->Self().name)) continue;
        screen->PreInit();
        screen->Self().SetActive(true);
        _screenDictionary.Add(screen->Self().name, screen);
    }
}

void ScreenManager::ChangeScreen(std::string newScreenType, float changeTime, float delay) {
    _screenQueue.push_back({std::move(newScreenType), changeTime, delay});
}

Routine ScreenManager::Serve() {
    while (true) {
        // Waiting on every pass keeps an empty queue or a dropped request from looping without
        // ever yielding.
        co_await NextFrame();
        if (_screenQueue.empty()) continue;
        Request request = CollectionExtensions::GetFirstAndRemove(_screenQueue);
        if (request.name.empty() || !_screenDictionary.ValueOr(request.name)) continue;

        if (request.changeTime < 0) request.changeTime = _settings.defaultChangeTime;
        // Asking for the current screen again also counts as first: nothing is dismissed, and the
        // request's time and delay go unused.
        const bool first = CurScreenType.empty() || CurScreenType == request.name;
        Routine sequence = first ? ShowFirst(request.name) : Change(request);
        // An exception leaving this loop would end it and strand all later requests. EndTransition
        // may have been skipped, so the handler clears the flag.
        try {
            co_await sequence;
        } catch (const std::exception& error) {
            IsTransitioning = false;
            Errors::Report(request.name, error.what());
        }
        co_await NextFrame();
    }
}

// This service outlives the scene, so after every wait a screen may be gone.

Routine ScreenManager::ShowFirst(std::string name) {
    IsTransitioning = true;
    const Ref<ScreenBase> screen = _screenDictionary.At(name);
    if (CurScreenType.empty()) screen->Self().SetActive(true);
    CurScreenType = name;
    screen->SetGoodsArea();
    co_await Reveal(screen, kFirstFadeTime);
    EndTransition(screen);
}

Routine ScreenManager::Change(Request request) {
    IsTransitioning = true;
    const Ref<ScreenBase> old = _screenDictionary.At(CurScreenType);
    const Ref<ScreenBase> screen = _screenDictionary.At(request.name);
    CurScreenType = request.name;
    co_await Seconds(request.delay);

    if (old && screen) {
        screen->SetGoodsArea();
        old->DismissWill();
        const RoutineHandle dismissal = RoutineExtensions::StartOwned(*old, old->DismissRoutine(request.changeTime));
        if (_settings.changeScreenBoth)
            co_await Reveal(screen, request.changeTime);
        else
            co_await Finished(dismissal);
        // Tested again because the old screen may have gone during the fade.
        if (old) old->DismissDone();
        if (!_settings.changeScreenBoth) co_await Reveal(screen, request.changeTime);
    }
    EndTransition(screen);
}

Routine ScreenManager::Reveal(Ref<ScreenBase> screen, float seconds) {
    if (!screen) co_return;
    screen->ShowWill();
    const RoutineHandle fade = RoutineExtensions::StartOwned(*screen, screen->ShowRoutine(seconds));
    co_await Finished(fade);
}

void ScreenManager::EndTransition(const Ref<ScreenBase>& screen) {
    // Cleared before ShowDone, so code run from there already sees the change as over.
    IsTransitioning = false;
    if (screen) screen->ShowDone();
}

}  // namespace ww
