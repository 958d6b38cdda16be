/*
 * Turns calls for popups into queued requests and runs them one after another against a stack of
 * names. `Enqueue` appends to `_popupActions`, or to the list of a running `Hold`; `Serve` takes
 * one request at a time, `ServeNext` waits out its delay, and `Run` picks the sequence that
 * changes `showingPopupList`. A sequence waits for its opening or final hide, except that `Change`
 * does not wait for the popup it closes.
 */
#include "foundation/popups/popup_queue.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "foundation/utils/collection_extensions.h"
#include "foundation/utils/device_util.h"
#include "foundation/utils/routine_extensions.h"

namespace ww {
namespace {

/// If the opening fails half-way, the popup counts as shown: it is on the screen, and must be closable.
Routine Open(PopupView* popup) {
    // The loop after this block serves popups that set `IsShown` later than `ShowPopup` ends, such
    // as one that waits for its entrance clip.
    try {
        co_await popup->ShowPopup(false);
    } catch (...) {
        popup->IsShown = true;
        throw;
    }
    while (!popup->IsShown) co_await NextFrame();
}

RoutineHandle StartHide(PopupView& popup, bool temporary) {
    return RoutineExtensions::StartOwned(popup, popup.HidePopup(temporary));
}

}  // namespace

void PopupQueue::AddWaitingPopupQueue(std::string waitPopupName, float delay) {
    waitingPopupQueue.push_back({PopupAction::Show, std::move(waitPopupName), delay});
}

void PopupQueue::PopWaitingQueue() {
    // Goes round `Enqueue`, so a running `Hold` does not catch it.
    if (!waitingPopupQueue.empty()) _popupActions.push_back(CollectionExtensions::GetFirstAndRemove(waitingPopupQueue));
}

HeldPopups PopupQueue::Hold(const std::function<void()>& action) {
    HeldPopups held;
    // Holds nest: an inner one collects its own requests, and the outer list is put back on both
    // ways out. If `action` throws, the requests it made are lost.
    std::vector<PopupActionData>* const outer = std::exchange(_held, &held.requests);
    try {
        action();
    } catch (...) {
        _held = outer;
        throw;
    }
    _held = outer;
    return held;
}

void PopupQueue::Release(HeldPopups held) {
    // Through `Enqueue`, so releasing inside another `Hold` passes them to that one's list.
    for (PopupActionData& request : held.requests)
        Enqueue(request.actionType, std::move(request.popupName), request.delay);
}

void PopupQueue::Withdraw(const HeldPopups& held) {
    for (const auto& [actionType, name, delay] : held.requests) {
        const Ref<PopupView>* popup = PopupDic.Find(name);
        if (actionType != PopupAction::Show || !popup) continue;
        PopupView& withdrawn = **popup;
        withdrawn.Guard([&] { withdrawn.ShowWithdrawn(); });
    }
}

void PopupQueue::Configure(RectTransform& popupRoot, PopupManagerSettings settings) {
    _popupRoot = &popupRoot;
    _settings = std::move(settings);
    PopupDic.Clear();
    showingPopupList.clear();
    waitingPopupQueue.clear();
    _popupActions.clear();
}

void PopupQueue::Register(PopupView& popup, const std::string& name) {
    popup.Self().SetActive(true);
    popup.PreInit(*_popupRoot, _settings.dimmingTime);
    PopupDic.Add(name, &popup);
}

void PopupQueue::MatchCanvas() const {
    if (const auto scaler = _popupRoot->Get<CanvasScaler>()) scaler->SetMatch(DeviceUtil::GetScaleMatch());
}

void PopupQueue::Enqueue(PopupAction actionType, std::string popupName, float delay) {
    if (_held)
        _held->push_back({actionType, std::move(popupName), delay});
    else
        _popupActions.push_back({actionType, std::move(popupName), delay});
}

Routine PopupQueue::Serve() {
    while (true) {
        if (!IsPaused()) {
            // A waiting request moves only when nothing is queued and nothing is shown, and it
            // runs a frame later at the earliest.
            if (!_popupActions.empty())
                co_await ServeNext();
            else if (showingPopupList.empty())
                PopWaitingQueue();
        }
        co_await NextFrame();
    }
}

Routine PopupQueue::ServeNext() {
    const PopupActionData request = CollectionExtensions::GetFirstAndRemove(_popupActions);
    // The delay holds up everything behind it: with two requests of 1 s each, the second runs
    // after at least 2 s.
    co_await Seconds(request.delay);
    try {
        co_await Run(request);
    } catch (const std::exception& error) {
        Errors::Report(fmt::format("popup request {} '{}'", ToString(request.actionType), request.popupName),
                       error.what());
    }
}

Routine PopupQueue::Run(const PopupActionData& request) {
    const std::string& name = request.popupName;
    // Judged when the request runs, not when it was made, so a queued `Show` and `Hide` of one
    // popup both take effect.
    const bool isShown = std::ranges::count(showingPopupList, name) > 0;
    switch (request.actionType) {
        case PopupAction::Show:
            if (!isShown) return Show(name);
            OnSkipped(request);
            break;
        case PopupAction::Hide:
            if (isShown) return Close(std::ranges::find(showingPopupList, name) - showingPopupList.begin());
            OnSkipped(request);
            break;
        case PopupAction::PopHide:
            if (!showingPopupList.empty()) return Close(showingPopupList.size() - 1);
            break;
        case PopupAction::Change:
            return Change(name);
        case PopupAction::PopHideAll:
            if (!showingPopupList.empty()) return CloseAll();
            break;
    }
    return {};
}

Routine PopupQueue::Show(std::string name) {
    PopupView& popup = *PopupDic.At(name);
    popup.ShowWill();
    if (_settings.isOnlyOnePopup && !showingPopupList.empty()) StartHide(*PopupDic.At(showingPopupList.back()), true);
    const RoutineHandle opening = RoutineExtensions::StartOwned(popup, Open(&popup));
    co_await Finished(opening);
    showingPopupList.push_back(name);
    NotifyChanged();
}

Routine PopupQueue::Change(std::string name) {
    // Checked before the top popup closes, so that a wrong name leaves the stack as it was.
    if (!PopupDic.Contains(name)) Fail("there is no such popup");
    if (!showingPopupList.empty()) StartClosing(showingPopupList.size() - 1);
    co_await Show(name);
}

Routine PopupQueue::Close(size_t index) {
    const RoutineHandle closing = StartClosing(index);
    co_await Finished(closing);
}

Routine PopupQueue::CloseAll() {
    PopupView& popup = *PopupDic.At(CollectionExtensions::GetLastAndRemove(showingPopupList));
    popup.Guard([&] { popup.HideWill(); });
    showingPopupList.clear();
    const RoutineHandle closing = StartHide(popup, false);
    co_await Finished(closing);
}

RoutineHandle PopupQueue::StartClosing(size_t index) {
    // A copy, since erasing shifts the names. Erasing comes before `BeginHide`, which takes the
    // last name for the popup below: [A, B] without B leaves A to return. `StartHide` comes last,
    // because `HidePopup` clears the `IsShown` that `ReopenBelow` reads.
    const std::string name = showingPopupList[index];
    showingPopupList.erase(showingPopupList.begin() + index);
    NotifyChanged();
    PopupView& popup = *PopupDic.At(name);
    BeginHide(popup);
    return StartHide(popup, false);
}

void PopupQueue::BeginHide(PopupView& popup) {
    // It has left the stack, so nothing else could close it if this failed.
    popup.Guard([&] { popup.HideWill(); });
    // After `HideWill`, so that the signals of the re-opened popup come last: a `PopupBase2` can
    // show the currency bar in the one and hide it in the other.
    ReopenBelow(popup);
}

void PopupQueue::ReopenBelow(const PopupView& closing) {
    // A closing popup that is not shown was itself hidden beneath another: closing A in [A, B]
    // must not re-open B, which is already on the screen. Requests still queued also keep the
    // popup below from returning.
    if (!_settings.isOnlyOnePopup || showingPopupList.empty() || !closing.IsShown || !_popupActions.empty()) return;
    closing.Guard([&] {
        PopupView& below = *PopupDic.At(showingPopupList.back());
        RoutineExtensions::StartOwned(below, below.ShowPopup(true));
    });
}

void PopupQueue::NotifyChanged() const {
    if (_settings.onChangedPopupList)
        Guarded("the popup list's callback", [&] { _settings.onChangedPopupList(showingPopupList); });
}

}  // namespace ww
