/*
 * Plays a single battle with the automatic pilot and prints its report as one line of JSON. Run
 * builds the driver, plan and pilot, enters the stage and lets the pilot play to the end. With a
 * folder for pictures, the pilot's callback has the Photographer look at the battle as it goes,
 * and it decides from the screen and the clock when to take one.
 */
#include <filesystem>
#include <set>

#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "driver/battle_plan.h"
#include "driver/pilot.h"
#include "engine/core/json.h"
#include "engine/text/strings.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

/// Saves a picture every so often, and the first of each screen.
class Photographer {
public:
    Photographer(Driver& driver, std::filesystem::path folder) : _driver(driver), _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
    }

    void Watch() {
        const GameManagement& battle = Battle();
        const UIState state = battle.inGameUI->State();
        const bool boss = battle.BossHealthRatio() > 0;
        const std::string subject = state != UIState::Normal ? ToString(state)
                                    : boss                   ? "Boss"
                                    : battle.CanPlay         ? "Play"
                                                             : "Opening";
        // A subject seen for the first time sets its own time, 2.5 seconds ahead in play and 0.8
        // on another screen, replacing whatever wait was left. Going back to a subject already
        // taken leaves the wait as it is.
        if (std::exchange(_subject, subject) != subject && !_taken.contains(subject))
            _due = Time::RealNow() + (state == UIState::Normal ? 2.5f : 0.8f);
        // Screens other than normal play are taken once; play, boss and opening come again
        // whenever the time is due.
        if (Time::RealNow() < _due || (state != UIState::Normal && _taken.contains(subject))) return;
        Take(subject);
        // A boss fight is pictured every 6 seconds, anything else every 40.
        _due = Time::RealNow() + (boss ? 6 : 40);
    }

    void Take(const std::string& subject) {
        _taken.insert(subject);
        // The running number keeps names unique and in order, as in "03-Boss.png".
        _driver.Screenshot(_folder / fmt::format("{:02}-{}.png", ++_count, subject));
    }

private:
    Driver& _driver;
    std::filesystem::path _folder;
    std::string _subject;
    std::set<std::string> _taken;
    float _due = 0;
    int _count = 0;
};

template <NamedEnum E>
E Choice(std::string_view option, const std::string& text) {
    // The names are lowered but the text is not, so "par" is found and "Par" fails.
    for (const E value : EnumValues<E>())
        if (ToLower(ToString(value)) == text) return value;
    Fail("{}: '{}' is not one of its choices; see --help", option, text);
}

class BattleCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--stage", _stage, "main:N, gold:N or ranking:N", Options::kRequired);
        options.Add("--seed", _seed, "The seed of the random source");
        options.Add("--gear", _gear, "fresh, par or max");
        options.Add("--pilot", _pilot, "auto or still");
        options.Add("--shots", _shots, "A folder for pictures of the battle");
    }

    int Run() override {
        GameDriver driver({.seed = static_cast<uint64_t>(_seed)});
        BattlePlan plan = BattlePlan::ForStage(_stage);
        plan.gear = Choice<Gear>("--gear", _gear);
        Pilot pilot(driver, Choice<PilotMode>("--pilot", _pilot));
        plan.Enter(driver);
        // An error on entering stops the command here, before a broken battle is played and
        // reported as a result.
        if (Errors::Count() > 0) Fail("{} does not start", _stage);

        std::optional<Photographer> photographer;
        // Without --shots it stays empty, and no picture is taken.
        if (!_shots.empty()) photographer.emplace(driver, _shots);
        const BattleReport& report = pilot.PlayToEnd([&] {
            if (photographer) photographer->Watch();
        });
        // Gives the end of the battle 5 more seconds before the last picture; errors from that
        // time still count in the line below.
        driver.Wait(5);
        if (photographer) photographer->Take("Result");

        // Health is a fraction in the report and a whole percentage here: 0.37 becomes 37. The
        // hash is text padded to 16 hex digits, since many JSON readers would round so large a
        // number.
        const Json line{{"won", report.won},
                        {"seconds", RoundToInt(report.seconds)},
                        {"level", report.level},
                        {"kills", report.kills},
                        {"damageBySkill", report.damageBySkill},
                        {"peakEnemies", report.peakEnemies},
                        {"evolutions", report.evolutions},
                        {"firstLevelUp", RoundToInt(report.firstLevelUp)},
                        {"lowestHealthPercent", RoundToInt(report.lowestHealth * 100)},
                        {"errors", Errors::Count()},
                        {"stateHash", fmt::format("{:016x}", report.stateHash)}};
        fmt::print("{}\n", line.dump());
        // Losing is not a failure: the result depends on errors alone, and "won" tells the rest.
        return Errors::Count() > 0;
    }

private:
    std::string _stage, _gear = "fresh", _pilot = "auto", _shots;
    int _seed = 1;
};

WW_COMMAND(BattleCommand, "battle", "Plays one battle with the automatic pilot");

}  // namespace
}  // namespace ww::sim
