/*
 * Takes the game from launch to a lobby or a battle without the title screen, by calling the
 * game's own start-up, save and loading code and running frames until each promise settles. The
 * entry methods share one path: sign in, adjust the loaded models, save them, then start the
 * scene. Clock, watchers and message listener belong to one program, so Attach sets them up at
 * construction and again after each Restart.
 */
#include "driver/game_driver.h"

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/splash_scene.h"
#include "app/start_up/start_up_chains.h"
#include "backend/models/player_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/reply.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "engine/async/signal_bus.h"
#include "foundation/popups/popup_base2.h"
#include "services/client/back_end_client.h"
#include "services/client/typed_value.h"
#include "services/platform/purchase_flow.h"

namespace ww {

DateTime GameDriver::FirstMoment() {
    return DateTime(2026, 3, 11, 9, 0, 0);
}

GameDriver::GameDriver(const ProgramOptions& options) : Driver(options) {
    Attach();
}

void GameDriver::Attach() {
    Clock::SetZoneOffset({});
    // The source reads _runBegan at each call, so SkipTime takes effect at once: a day skipped and
    // 30 real seconds run give 9:00:30 on March 12.
    Clock::SetSource([this] { return _runBegan + TimeSpan::FromSeconds(Time::RealNow()); });
    Container::Current().Resolve<SignalBus>().Subscribe<SystemSignal>(
        &_listener, [this](const SystemSignal& signal) { _messages.push_back(signal.localizeKey); });
    if (_watcher) Get<BackEndClient>().Watch(_watcher);
    if (_purchaseWatcher) Get<PurchaseFlow>().bought.Subscribe(&_listener, _purchaseWatcher);
}

void GameDriver::Watch(BackEndWatcher* watcher) {
    _watcher = watcher;
    Get<BackEndClient>().Watch(watcher);
}

void GameDriver::WatchPurchases(std::function<void(const Purchase&)> watcher) {
    // Kept as well as subscribed, because Attach needs it again for the program that Restart sets
    // up.
    _purchaseWatcher = std::move(watcher);
    Get<PurchaseFlow>().bought.Subscribe(&_listener, _purchaseWatcher);
}

template <class Pending>
void GameDriver::Await(const Pending& promise, std::string_view what) {
    // A settled promise has three ends: resolved returns, rejected with a reason rethrows that
    // exception, and rejected without one fails with `what`.
    WaitUntil([&] { return !promise.IsPending(); }, what);
    if (promise.IsResolved()) return;
    if (promise.Reason()) std::rethrow_exception(promise.Reason());
    Fail("{} failed", what);
}

void GameDriver::SignIn(const std::string& nickname) {
    auto& chains = Get<StartUpChains>();
    // This early return lets a caller sign in, change the models and then call EnterLobby: the
    // second sign-in does not load over the changes.
    if (chains.IsSignedIn()) return;
    SplashScene::ChooseLocale();
    auto& auth = Get<BackEndAuthManager>();
    auth.TryInit();
    // A last login type that orders below Guest is raised to Guest; a higher one is kept.
    Await(chains.LoginProcess(std::max(auth.LastLoginType(), LoginType::Guest)), "the sign-in");
    // An account that already has a nickname keeps it, and the argument is ignored.
    if (Get<BackEndClient>().UserNickName().empty()) {
        const Reply reply("the nickname was refused");
        Get<BackEndClient>().UpdateNickname(nickname, {}, reply);
        Await(reply, "the nickname");
    }
    Await(chains.ChangeToMainSceneProcess(), "the loading");
}

void GameDriver::Save() {
    auto& tables = Get<BackEndTableManager>();
    for (const std::string table :
         {TableNames::player, TableNames::upgrade, TableNames::equipment, TableNames::consumable, TableNames::quest,
          TableNames::daily, TableNames::ranking, TableNames::purchase})
        tables.AddTransactionUpdate(table, tables.GetModel(table).GetParam());
    Await(tables.RunTransactionWrite(), "the save");
}

void GameDriver::SignInAndSave() {
    SignIn();
    // Set between the two calls: sign-in loads the model, and Save has to write the new time.
    Get<PlayerModel>().lastAttendTime = Get<BackEndUtilManager>().GetServerUtcTime();
    Save();
}

void GameDriver::EnterLobby() {
    constexpr float kEntrance = 0.5f;
    SignInAndSave();
    Start("MainScene");
    Wait(kEntrance);
    // Comes after the wait, so that requests sent during those frames are answered too.
    Settle();
}

void GameDriver::EnterBattle(int stage, StageType type) {
    SignInAndSave();
    GlobalValue& values = GlobalValue::Get();
    values.stageType = type;
    (type == StageType::Default ? values.curStage : values.curContentStage) = stage;
    Start("V2");
    Step();
}

void GameDriver::Restart() {
    const Vec2 screenSize = Device::Get().screenSize;
    const std::string language = Device::Get().language;
    const Platform platform = Device::Get().platform;
    // Read, like the device values above, before Relaunch replaces the program they come from.
    const DateTime now = Clock::UtcNow();
    Relaunch();
    // Folds the time already run into the new start: 30 seconds after 9:00 it becomes 9:00:30.
    // This counts on Time::RealNow starting over with the new program, or the elapsed time would
    // be added twice.
    _runBegan = now;
    Device& device = Device::Get();
    device.screenSize = device.displaySize = screenSize;
    device.language = language;
    device.platform = platform;
    Attach();
}

void GameDriver::Settle() {
    WaitUntil([this] { return Get<BackEndClient>().IsIdle(); }, "the back end's answers");
}

void GameDriver::WaitForArrival(std::string_view scene) {
    WaitForScene(scene);
    const Ref<GameSceneManager> fader = World::Current().FindByType<GameSceneManager>();
    WaitUntil([&] { return !fader->IsChanging(); }, "the fader to uncover the scene");
}

void GameDriver::WaitForPopup(std::string_view name) {
    const auto isOnTop = [&] {
        const std::vector<std::string> open = OpenPopups();
        // Being listed is not enough: the popup must be last and report itself shown. The empty
        // check guards back().
        return !open.empty() && open.back() == name && Get<PopupManager2>().GetPopup(name).IsShown;
    };
    WaitUntil(isOnTop, fmt::format("the popup '{}'", name));
}

std::vector<std::string> GameDriver::OpenPopups() {
    const PopupManager2* popups = Container::Current().Find<PopupManager2>();
    return popups ? popups->showingPopupList : std::vector<std::string>();
}

Json GameDriver::StoredRow(const std::string& table) {
    // Lets writes still under way finish, so that the row read is not an older one.
    Settle();
    const Reply reply("the row could not be read");
    Get<BackEndClient>().GetMyRow(table, reply);
    Await(reply, "the row");
    return PlainRow(reply.Value().Rows().at(0));
}

}  // namespace ww
