#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/popups/popup_view.h"

namespace ww {

/// `PopHide` closes the top popup, `Change` puts another in its place, and `PopHideAll` also forgets those below it.
WW_ENUM(PopupAction, Show, Hide, PopHide, Change, PopHideAll);

struct PopupActionData {
    PopupAction actionType;
    std::string popupName;
    /// Game seconds between taking the request from the queue and running it.
    float delay = 0;
};

struct PopupManagerSettings {
    /// Without a list, nothing is set up.
    std::optional<std::vector<std::string>> popupNames;
    /// Opening a popup hides the one below until it is on top again.
    bool isOnlyOnePopup = false;
    float dimmingTime = 0.1f;
    bool isPortrait = false;
    /// Gets the names of the shown popups, the top one last.
    std::function<void(const std::vector<std::string>&)> onChangedPopupList;
};

/// Requests that wait for an outcome: they reach the queue if it comes, and are forgotten if not.
struct HeldPopups {
    std::vector<PopupActionData> requests;
};

/// The stack of shown popups, and the queue of requests that changes it. Every call only queues; the requests run one
/// at a time, and one that fails is reported and dropped.
class PopupQueue {
public:
    void ShowPopup(std::string showingPopup, float delay = 0) {
        Enqueue(PopupAction::Show, std::move(showingPopup), delay);
    }
    void HidePopup(std::string hidingPopup, float delay = 0) {
        Enqueue(PopupAction::Hide, std::move(hidingPopup), delay);
    }
    void PopHidePopup(float delay = 0) { Enqueue(PopupAction::PopHide, "", delay); }
    /// Shows the popup once no other is shown or asked for.
    void AddWaitingPopupQueue(std::string waitPopupName, float delay = 0);

    /// The typed calls name the popup by its class and give it at once, so that it can be filled before it opens.
    template <class T>
    T& ShowPopup(float delay = 0) {
        ShowPopup(std::string(TypeName<T>()), delay);
        return Typed<T>();
    }

    template <class T>
    T& AddWaitingPopupQueue(float delay = 0) {
        AddWaitingPopupQueue(std::string(TypeName<T>()), delay);
        return Typed<T>();
    }

    /// Moves the oldest waiting request into the queue.
    void PopWaitingQueue();

    /// Runs `action` and holds back the requests that it makes, for `Release` or `Withdraw`.
    HeldPopups Hold(const std::function<void()>& action);
    /// Queues them, in the order in which they were made.
    void Release(HeldPopups held);
    /// Drops them. Each of their popups hears `ShowWithdrawn`, also one that is open for another request.
    void Withdraw(const HeldPopups& held);

    OrderedMap<std::string, Ref<PopupView>> PopupDic;
    /// The top popup is last. A name enters once its popup has opened.
    std::vector<std::string> showingPopupList;
    std::deque<PopupActionData> waitingPopupQueue;

protected:
    ~PopupQueue() = default;

    /// Starts over, with no popups and no requests.
    void Configure(RectTransform& popupRoot, PopupManagerSettings settings);
    void Register(PopupView& popup, const std::string& name);
    void MatchCanvas() const;
    void Enqueue(PopupAction actionType, std::string popupName, float delay);
    /// Never ends.
    Routine Serve();

    template <class T>
    T& Typed() const {
        auto* popup = dynamic_cast<T*>(&*PopupDic.At(TypeName<T>()));
        if (!popup) Fail("the popup '{}' is of another class", TypeName<T>());
        return *popup;
    }

    virtual bool IsPaused() const { return false; }
    /// A `Show` of a shown popup, or a `Hide` of one that is not.
    virtual void OnSkipped(const PopupActionData&) {}
    /// Tells a popup that it closes, and brings back the one below.
    virtual void BeginHide(PopupView& popup);
    void ReopenBelow(const PopupView& closing);

    Ref<RectTransform> _popupRoot;
    PopupManagerSettings _settings;

private:
    Routine ServeNext();
    /// Picks the sequence; empty when there is nothing to do.
    Routine Run(const PopupActionData& request);
    Routine Show(std::string name);
    Routine Change(std::string name);
    Routine Close(size_t index);
    Routine CloseAll();
    RoutineHandle StartClosing(size_t index);
    void NotifyChanged() const;

    std::deque<PopupActionData> _popupActions;
    /// Where requests go while a `Hold` runs.
    std::vector<PopupActionData>* _held = nullptr;
};

}  // namespace ww
