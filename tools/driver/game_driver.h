#pragma once

#include <functional>

#include "data/config/global_value.h"
#include "driver/driver.h"
#include "engine/core/date_time.h"
#include "services/embedded/service_operator.h"

namespace ww {

class BackEndWatcher;
struct Purchase;

/// A `Driver` that knows the game. It can pass over the title screen, and has the operators' controls of the back end.
/// Its calendar starts at `FirstMoment` and moves only with the frames and with `SkipTime`.
///
///     SignIn();
///     Get<PlayerModel>().maxStage = 5;  // prepares the save
///     EnterLobby();
///     Tap("BattleButton");
class GameDriver : public Driver {
public:
    static constexpr const char* kNickname = "Keeper";
    /// A Wednesday morning in the middle of a month, in UTC, which is also the device's zone.
    static DateTime FirstMoment();

    explicit GameDriver(const ProgramOptions& options = {});

    /// Signs in as this device's guest, who is created if need be, and loads all that the title screen would. No scene
    /// is loaded. Does nothing when the player is signed in already.
    void SignIn(const std::string& nickname = kNickname);
    /// Writes the eight row models as they stand.
    void Save();
    /// These sign in, save, and load their scene without the fader. The lobby is ready for a tap on return; the battle
    /// has had its first frame. Stages count from 0. Today's attendance counts as claimed, so that its popup stays
    /// away.
    void EnterLobby();
    void EnterBattle(int stage = 0, StageType type = StageType::Default);

    /// Ends the program at once, and sets up another over the same data folder, screen and calendar. Go on with
    /// `Start` for the title screen, or with `SignIn` or `EnterLobby`.
    void Restart();

    /// Runs frames until no request waits for its answer.
    void Settle();
    /// Until the scene is there and the fader has uncovered it.
    void WaitForArrival(std::string_view scene);
    /// Until this popup has opened and is the top one.
    void WaitForPopup(std::string_view name);
    /// The popups that are open, the top one last.
    std::vector<std::string> OpenPopups();
    /// Moves the calendar of the device and of the back end, without running a frame.
    void SkipTime(TimeSpan span) { _runBegan = _runBegan + span; }

    /// A model, service or settings object of the project or of the scene.
    template <class T>
    T& Get() {
        Boot();
        return Container::Current().Resolve<T>();
    }
    ServiceOperator& Operator() { return Get<ServiceOperator>(); }
    /// The back end of this program, and of each that `Restart` sets up, reports its requests to the watcher.
    void Watch(BackEndWatcher* watcher);
    /// Hears of each paid purchase that the platform hands the game, before the game does.
    void WatchPurchases(std::function<void(const Purchase&)> watcher);
    /// The signed-in player's row as the back end has it, with plain cells; the currencies are stored as text. Settles
    /// first.
    Json StoredRow(const std::string& table);
    /// The keys of the system messages since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }

private:
    /// Puts a new program on this calendar, and listens to it.
    void Attach();
    void SignInAndSave();
    /// Throws what the promise rejects with.
    template <class Pending>
    void Await(const Pending& promise, std::string_view what);

    DateTime _runBegan = FirstMoment();
    BackEndWatcher* _watcher = nullptr;
    std::function<void(const Purchase&)> _purchaseWatcher;
    std::vector<std::string> _messages;
    /// Owns this driver's subscriptions.
    Tracked _listener;
};

}  // namespace ww
