#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/tables/back_end_table_manager.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/item/drops.h"
#include "driver/game_driver.h"
#include "driver/pilot.h"
#include "driver/temp_folder.h"
#include "driver/write_journal.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/main/main_scene_tab.h"
#include "services/client/back_end_server.h"
#include "services/platform/purchase_flow.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

constexpr size_t kRememberedActions = 25;
/// On one screen for this many actions, or without anything to tap for this long, counts as stuck.
constexpr int kActionsToLeave = 1500;
constexpr float kSecondsToOffer = 40;
/// A run this long has to have seen every screen.
constexpr int kActionsToSeeEverything = 100'000;

constexpr const char* kFarNewerVersion = "999.0.0";
/// Enough for a level or two early in a battle.
constexpr float kExperienceDropped = 30;
/// Of the favoured actions in a battle that goes on, one in this many fells the hero; the others play on.
constexpr int kTurnsToFall = 2;

/// The steps of the roads where the game writes most: a mail's claim, a purchase in the store, and a battle from its
/// start to its end; and of those that lead there: the sign-in, and the popups that greet the player in the lobby.
constexpr const char* kFavoured[] = {"BattleTab/Mail",
                                     "MailList/Face",
                                     "PostInfo/Claim",
                                     "TabStrip/Store",
                                     "GoldOffers/Gold",
                                     "DailyShop/Offer",
                                     "DiaPacks/Dia",
                                     "Purchase/Confirm",
                                     "TabStrip/Battle",
                                     "BattleTab/BattleButton",
                                     "Pause/Resume",
                                     "GiveUp",
                                     "Result/Exit",
                                     "Guest",
                                     "GuestLoginPopup/Agree",
                                     "Terms/Checkbox",
                                     "Privacy/Checkbox",
                                     "TermsPopup/Agree",
                                     "NicknamePopup/Ok",
                                     "DailyAttendancePopup/Claim",
                                     "DailyAttendancePopup/Close",
                                     "RewardPopup/Panel"};
/// The favoured steps that lead away from the mailbox. A killed round is short: most rounds would end before their
/// first claim if these took their share of the steps before it.
constexpr const char* kAwayFromTheMail[] = {"TabStrip/Store", "GoldOffers/Gold",  "DailyShop/Offer",
                                            "DiaPacks/Dia",   "Purchase/Confirm", "BattleTab/BattleButton"};
/// Those that lead away from a paid pack, in a round that is to be killed around its delivery.
constexpr const char* kAwayFromThePacks[] = {"BattleTab/Mail",  "MailList/Face",   "PostInfo/Claim",
                                             "GoldOffers/Gold", "DailyShop/Offer", "BattleTab/BattleButton"};

/// What the service's operator, or the network, can do for a while.
WW_ENUM(Trouble, None, Maintenance, Offline, ForcedUpdate);

/// Does at random whatever a player can do, and watches for what must never happen.
class Monkey {
public:
    /// Without a data folder it plays in a new one.
    /// A journal keeps every write, and every control of the service's operator.
    Monkey(uint64_t seed, bool faults, const std::filesystem::path& dataFolder = {}, WriteJournal* journal = nullptr)
        : _folder(dataFolder.empty() ? std::make_unique<TempFolder>() : nullptr),
          _driver({.dataFolder = _folder ? _folder->Path() : dataFolder,
                   .platform = Platform::Android,
                   .seed = seed,
                   .backEnd = {.draws = journal ? journal->Draws() : ServiceDraws()}}),
          _random(seed),
          _faults(faults),
          _journal(journal) {
        if (journal) {
            _driver.Watch(journal);
            _driver.WatchPurchases([this](const Purchase& purchase) {
                _paid = true;
                _journal->Delivering(purchase.transactionId, purchase.productId);
            });
        }
        // A game that was killed on these saves may have left behind a trouble, which it would have ended after a
        // while, and a slow service, which would hold the sign-in up for most of a short run.
        if (!dataFolder.empty()) {
            for (const Trouble trouble : EnumValues<Trouble>()) MakeTrouble(trouble, false);
            Operate({{"control", "SetLatency"}, {"ms", 0}});
        }
        _driver.Start();
    }

    /// For a round that is to be killed around a pack's delivery.
    void HeadForAPack() { _headsForAPack = true; }

    void Act() {
        static constexpr std::pair<int, void (Monkey::*)()> kActions[] = {
            {445, &Monkey::TapControl}, {250, &Monkey::TapFavoured}, {40, &Monkey::TapTwice},
            {60, &Monkey::TapAnywhere}, {50, &Monkey::Drag},         {50, &Monkey::Back},
            {60, &Monkey::Linger},      {15, &Monkey::Type},         {8, &Monkey::SkipTime},
            {4, &Monkey::Windfall},     {10, &Monkey::Sabotage},     {5, &Monkey::Steer},
            {3, &Monkey::Restart}};
        int roll = _random.Range(0, 1000);
        const auto* action = kActions;
        while ((roll -= action->first) >= 0) ++action;
        (this->*action->second)();

        _driver.Step(_random.Range(1, 20));
        if (_troubleLeft > 0 && --_troubleLeft == 0) EndTrouble();
        if (Device::Get().QuitRequested()) Restart();
        Inspect();
    }

    const std::deque<std::string>& LastActions() const { return _lastActions; }
    const std::set<std::string>& ScreensSeen() const { return _screensSeen; }
    /// The popups of the scenes it has been in, the main screen's tabs and the battle's states, that it has not seen.
    std::set<std::string> ScreensMissed() const {
        std::set<std::string> missed;
        std::ranges::set_difference(_screensKnown, _screensSeen, std::inserter(missed, missed.end()));
        return missed;
    }

private:
    void Note(std::string action) {
        _lastActions.push_back(fmt::format("[{}] {}", _screen, action));
        if (_lastActions.size() > kRememberedActions) _lastActions.pop_front();
    }

    Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Device::Get().screenSize; }

    /// Empty when nothing can be tapped.
    Ref<Object> AnyControl() {
        const World& world = World::Current();
        auto controls = world.SceneRoot().GetAllInChildren<Control>();
        for (const auto& control : world.PersistentRoot().GetAllInChildren<Control>()) controls.push_back(control);
        for (int left = static_cast<int>(controls.size()); left > 0; --left) {
            std::swap(controls[_random.Range(0, left)], controls[left - 1]);
            if (_driver.Reachable(controls[left - 1]->Self())) return &controls[left - 1]->Self();
        }
        return nullptr;
    }

    void Tap(int times) {
        // Without a network the lobby shows only the popup that says so.
        if (_trouble == Trouble::Offline && !AnyControl()) return TapAnywhere();
        Ref<Object> control;
        _driver.WaitUntil([&] { return static_cast<bool>(control = AnyControl()); }, "anything to tap",
                          kSecondsToOffer);
        TapOn(*control, times);
    }
    void TapOn(Object& control, int times) {
        Note(fmt::format("tap {} x{}", control.Path(), times));
        const Vec2 point = RectTransform::Of(control).ScreenRect().Centre();
        const bool isField = static_cast<bool>(control.Get<InputField>());
        for (int i = 0; i < times; ++i) _driver.TapAt(point);
        if (isField) Type();
    }
    /// Heading for the mailbox or a pack, it takes a favoured step in the place of a random one.
    void TapControl() { HeadsForTheMail() || HeadsForAPack() ? TapFavoured() : Tap(1); }
    void TapTwice() { Tap(2); }

    /// A step on one of the roads that write most, when one is in reach, short of those that lead away from the
    /// mailbox while heading for it. A battle that goes on is played on, until a blow fells the hero now and then, so
    /// that the battle ends and its results are written.
    void TapFavoured() {
        std::vector<Ref<Object>> steps;
        for (const char* path : kFavoured)
            if (Ref<Object> step = _driver.TryFind(path); step && _driver.Reachable(*step) && !PassesBy(path))
                steps.push_back(step);
        if (!steps.empty()) return TapOn(*steps[_random.Range(0, static_cast<int>(steps.size()))], 1);
        if (!IsPlaying() || !Battle().CanPlay) return Tap(1);
        if (_random.Range(0, kTurnsToFall) > 0) return Linger();
        Note("fell the hero");
        Battle().player->Damaged({.damage = 1, .damageID = DamageInfo::kUnblockableID, .cause = DamageCause::Fatal});
    }

    /// A run that keeps a journal, until it has an acknowledged claim of a mail; one that is to be killed around a
    /// pack's delivery heads for a pack instead, until it has paid for one.
    bool HeadsForTheMail() {
        return _journal && !_headsForAPack && !_journal->Acknowledged(BackEndOperation::ReceivePost);
    }
    bool HeadsForAPack() const { return _headsForAPack && !_paid; }
    bool PassesBy(std::string_view path) {
        if (HeadsForAPack()) return std::ranges::find(kAwayFromThePacks, path) != std::end(kAwayFromThePacks);
        return std::ranges::find(kAwayFromTheMail, path) != std::end(kAwayFromTheMail) && HeadsForTheMail();
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
        _driver.TapAt(point);
    }

    void Drag() {
        Note("drag");
        const Vec2 from = AnyPoint();
        _driver.DragFrom(from, AnyPoint() - from, _random.Range(0.05f, 0.4f));
    }

    void Back() {
        Note("back");
        _driver.Back();
    }

    /// In battle it plays for a while, which leads on to cards, chests and the end; what they show is left to the taps.
    void Linger() {
        Note("linger");
        if (!GameManagement::Instance()) return _driver.Wait(_random.Range(0.3f, 3.f));
        Pilot pilot(_driver, PilotMode::Still);
        for (int turns = _random.Range(0, 400); turns > 0 && IsPlaying(); --turns) pilot.TakeTurn();
    }

    static bool IsPlaying() { return GameManagement::Instance() && Battle().inGameUI->State() == UIState::Normal; }

    void Type() {
        static constexpr const char* kTexts[] = {"Keeper",       "등불지기", "a", "7_x", "'; --",
                                                 "<color=#f00>", "{0}",      "🔥", " "};
        const char* text = kTexts[_random.Range(0, static_cast<int>(std::size(kTexts)))];
        Note(fmt::format("type {}", text));
        if (_random.Range(0, 2) == 0)
            for (int i = 0; i < 12; ++i) _driver.PressKey(Key::Backspace);
        Input::Get().FeedText(text);
    }

    void SkipTime() {
        const int minutes = 1 << _random.Range(0, 16);
        Note(fmt::format("skip {} minutes", minutes));
        _driver.SkipTime(TimeSpan::FromMinutes(minutes));
    }

    /// Stands in for weeks of play, so that the later screens come within reach.
    void Windfall() {
        if (World::Current().SceneName() != "MainScene") return;
        Note("windfall");
        auto& purse = _driver.Get<ConsumableModel>();
        purse.gold = purse.gold.Value() + 50'000;
        purse.dia = purse.dia.Value() + 3'000;
        purse.abilityPoint = purse.abilityPoint.Value() + 2;
        auto& tables = _driver.Get<BackEndTableManager>();
        tables.QueueColumns(TableNames::consumable,
                            {ConsumableParam::gold, ConsumableParam::dia, ConsumableParam::abilityPoint});
        int& maxStage = _driver.Get<PlayerModel>().maxStage;
        maxStage = std::min(maxStage + 2, 27);
        tables.QueueColumns(TableNames::player, {PlayerParam::maxStage});
    }

    void Sabotage() {
        if (!_faults) return;
        constexpr int kStatuses[] = {400, 401, 429, 500};
        const auto operations = EnumValues<BackEndOperation>();
        const auto operation = _random.Range(0, 2) == 0
                                   ? BackEndOperation::Transaction
                                   : operations[_random.Range(0, static_cast<int>(operations.size()))];
        const int status = kStatuses[_random.Range(0, 4)], latency = _random.Range(0, 3) * 400;
        Note(fmt::format("fail the next {} with {}, and answer after {} ms", ToString(operation), status, latency));
        Operate({{"control", "FailCall"}, {"operation", ToString(operation)}, {"status", status}});
        Operate({{"control", "SetLatency"}, {"ms", latency}});
    }

    /// Brings about what random play seldom meets in time: a chest or a level in the battle, elsewhere the troubles
    /// of the service and of the network, which it ends after a while.
    void Steer() {
        if (GameManagement::Instance()) {
            // Nothing lies on the field before the opening has set the hero up.
            if (!Battle().CanPlay) return;
            const Vec2 feet = Battle().player->Self().Position();
            const bool chest = _random.Range(0, 2) == 0;
            Note(chest ? "drop a chest at the hero's feet" : "drop experience at the hero's feet");
            return Battle().GenerateItemData(chest ? Drops::Treasure(feet)
                                                   : Drops::Exp(feet, kExperienceDropped, "Exp3"));
        }
        if (_trouble != Trouble::None) return;
        // A sign-in that has ended may ask for a platform account when the game opens again, which a run against a
        // sound service does not wait for.
        if (_faults && _random.Range(0, 4) == 0) {
            Note("end every sign-in");
            return Operate({{"control", "ExpireTokens"}});
        }
        _trouble = static_cast<Trouble>(_random.Range(1, static_cast<int>(EnumValues<Trouble>().size())));
        _troubleLeft = _random.Range(20, 300);
        Note(fmt::format("{} for {} actions", ToString(_trouble), _troubleLeft));
        MakeTrouble(_trouble, true);
    }

    void EndTrouble() {
        Note(fmt::format("end {}", ToString(_trouble)));
        const Trouble ended = std::exchange(_trouble, Trouble::None);
        MakeTrouble(ended, false);
        // The player updates the game and opens it again, also when the version's answer is still on its way.
        if (ended == Trouble::ForcedUpdate) Restart();
    }

    void MakeTrouble(Trouble trouble, bool on) {
        constexpr int kOffered = 1, kRequired = 2;
        switch (trouble) {
            case Trouble::None:
                break;
            case Trouble::Maintenance:
                Operate({{"control", "SetMaintenance"}, {"on", on}});
                break;
            case Trouble::Offline:
                Operate({{"control", "SetOffline"}, {"on", on}});
                break;
            case Trouble::ForcedUpdate:
                Operate({{"control", "SetLatestVersion"},
                         {"version", on ? kFarNewerVersion : Device::Get().appVersion},
                         {"type", on ? kRequired : kOffered}});
                break;
        }
    }

    /// What the service's operator does.
    void Operate(const Json& control) {
        if (_journal) return _journal->Operate(_driver.Operator(), control);
        ApplyControl(_driver.Operator(), control);
    }

    void Restart() {
        Note("restart");
        const bool wasSignedIn = World::Current().SceneName() != "Splash";
        _driver.Restart();
        _driver.Start();
        if (wasSignedIn && !_faults && _trouble == Trouble::None) _driver.WaitForScene("MainScene");
    }

    static std::string BattleScreen(UIState state) { return "Battle/" + ToString(state); }
    static std::set<std::string> BattleScreens() {
        std::set<std::string> screens;
        for (const UIState state : EnumValues<UIState>()) screens.insert(BattleScreen(state));
        return screens;
    }

    std::string CurrentScreen() {
        const World& world = World::Current();
        if (const auto popups = _driver.OpenPopups(); !popups.empty()) return popups.back();
        if (GameManagement::Instance()) return BattleScreen(Battle().inGameUI->State());
        const auto tab = world.FindByType<MainSceneTab>();
        return tab ? tab->Self().name : world.SceneName();
    }

    void Inspect() {
        if (Errors::Count() > 0) Fail("{}", Errors::Take().front());

        const auto& purse = _driver.Get<ConsumableModel>();
        for (const auto* balance : {&purse.gold, &purse.dia, &purse.energy, &purse.abilityPoint})
            if (balance->Value() < 0) Fail("a balance is {}", balance->Value());
        for (const auto& [id, scroll] : purse.equipmentScrollDic)
            if (scroll.count < 0) Fail("{} of {} are left", scroll.count, id);
        for (const auto& [part, count] : purse.equipmentMergePartsDic)
            if (count < 0) Fail("{} of a merge part are left", count);

        const std::string screen = CurrentScreen();
        _actionsOnScreen = std::exchange(_screen, screen) == screen ? _actionsOnScreen + 1 : 0;
        if (_actionsOnScreen > kActionsToLeave) Fail("{} cannot be left", screen);
        _screensSeen.insert(screen);
        LearnScreens();
    }

    /// Once a scene's popups are set up.
    void LearnScreens() {
        const World& world = World::Current();
        const auto* popups = Container::Current().Find<PopupManager2>();
        if (!popups || popups->PopupDic.Empty() || !_scenesLearnt.insert(world.SceneName()).second) return;
        for (const std::string& name : popups->PopupDic.Keys()) _screensKnown.insert(name);
        for (const auto& tab : world.SceneRoot().GetAllInChildren<MainSceneTab>(Search::IncludeInactive))
            _screensKnown.insert(tab->Self().name);
    }

    /// Only when it was given no folder: a kill leaves it behind.
    std::unique_ptr<TempFolder> _folder;
    GameDriver _driver;
    RandomStream _random;
    bool _faults;
    WriteJournal* _journal;
    bool _headsForAPack = false, _paid = false;
    std::deque<std::string> _lastActions;
    std::set<std::string> _screensSeen, _screensKnown = BattleScreens(), _scenesLearnt;
    std::string _screen;
    int _actionsOnScreen = 0;
    Trouble _trouble = Trouble::None;
    int _troubleLeft = 0;
};

class MonkeyCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--seed", _seed, "The seed of the monkey and of the game");
        options.Add("--actions", _actions, "How many things to do");
        options.Flag("--faults", _faults, "Make the back end slow, and fail its calls");
        options.Add("--folder", _folder, "Play on the saves of this data folder instead of a new one");
        options.Add("--journal", _journal, "Keep each write and its answer in this file, for a check after a kill");
        options.Add("--kill-at", _killAt,
                    "With a journal: end at once, as by a kill, a few lines after a paid pack's delivery or a sign-in "
                    "(delivery, sign-in)");
        options.Add("--kill-lines", _killLines, "How many lines of the journal after that moment");
    }

    int Run() override {
        if (_actions < 1) Fail("--actions: {} is not a number of actions, which is at least 1", _actions);
        std::optional<WriteJournal> journal;
        if (!_journal.empty()) journal.emplace(_journal);
        const bool atADelivery = _killAt == "delivery";
        if (!_killAt.empty()) {
            if (!journal) Fail("--kill-at needs a journal");
            if (!atADelivery && _killAt != "sign-in") Fail("there is no moment \"{}\" to kill at", _killAt);
            journal->KillAfter(atADelivery ? WriteJournal::Moment::Delivery : WriteJournal::Moment::SignIn, _killLines);
        }
        Monkey monkey(static_cast<uint64_t>(_seed), _faults, _folder, journal ? &*journal : nullptr);
        if (atADelivery) monkey.HeadForAPack();
        int done = 0, errors = 0;
        try {
            for (; done < _actions; ++done) monkey.Act();
        } catch (const std::exception& error) {
            errors = 1;
            for (const std::string& action : monkey.LastActions()) fmt::print("{}\n", action);
            fmt::print("seed {}, action {}: {}\n", _seed, done + 1, error.what());
        }
        const std::set<std::string> missed = monkey.ScreensMissed();
        if (errors == 0 && done >= kActionsToSeeEverything && !missed.empty()) {
            errors = 1;
            fmt::print("seed {}: {} actions never reached {}\n", _seed, done, fmt::join(missed, ", "));
        }
        fmt::print(
            "{}\n",
            Json{
                {"actions", done}, {"errors", errors}, {"screensSeen", monkey.ScreensSeen()}, {"screensMissed", missed}}
                .dump());
        return errors;
    }

private:
    int _seed = 1, _actions = 2000;
    bool _faults = false;
    std::string _folder, _journal, _killAt;
    int _killLines = 0;
};

WW_COMMAND(MonkeyCommand, "monkey", "Taps, drags, types and restarts at random all over the game");

}  // namespace
}  // namespace ww::sim
