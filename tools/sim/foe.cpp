/*
 * Stages a timed duel for each chosen enemy and prints how often, and how hard, it hurt the hero.
 * Run settles the list of ids and hands them one by one to Duel, which builds a fresh driver and
 * sandbox each time, lets a pilot take turns until the time is up, and prints one line.
 */
#include "backend/models/player_model.h"
#include "driver/pilot.h"
#include "driver/sandbox.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

class FoeCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--id", _ids, "Specials, elites or bosses; all of them unless given");
        options.Add("--health", _healthPercent, "The percentage of its health that it begins with");
        options.Add("--seconds", _seconds, "How long each duel lasts");
        options.Add("--pilot", _mode, "Auto or Still");
        options.Add("--out", _folder, "A folder for pictures, named <id>-<n>.png");
        options.Add("--every", _interval, "The seconds between two pictures");
        options.Add("--size", _size, "The screen, as WxH");
    }

    int Run() override {
        if (_ids.empty()) {
            // This world lives for this block alone, so it is gone before the first Duel builds
            // its driver.
            const World world;
            for (const auto& [id, data] : Sandbox::Carriers()) _ids.push_back(id);
        }
        for (const int id : _ids) Duel(id);
        if (const int errors = Errors::Count()) Fail("the run had {} error(s)", errors);
        return 0;
    }

private:
    /// The first of the stages on whose ground it lives.
    static int HomeStage(int id) {
        constexpr int kStagesPerTheme = 4, kThemes = 7;
        // Id 3005 gives 3 - 1 = 2 and so stage 8; id 8005 gives 7, which wraps round to stage 0.
        return (id / 1000 - 1) % kThemes * kStagesPerTheme;
    }

    void Duel(int id) const {
        GameDriver driver({.seed = 1});
        Device::Get().screenSize = Device::Get().displaySize = ParseSizeOption(_size);
        // The lookup of the name at the end of the duel relies on this check.
        if (!Sandbox::Carriers().contains(id)) Fail("--id: {} is not a special, an elite or a boss", id);
        driver.SignIn();
        driver.Get<PlayerModel>().maxStage = HomeStage(id);
        Sandbox sandbox(driver, HomeStage(id));
        Player& hero = *Battle().player;
        hero.MaxHealth = hero.Health = Sandbox::kSturdy;
        int hits = 0;
        // The amount goes back unchanged, so the handler counts the hits without altering them.
        hero.OnEntityDamaged.Subscribe(&hero, [&hits](EntityBase&, EntityBase&, float amount, DamageCause) {
            ++hits;
            return amount;
        });

        Enemy& foe = sandbox.Meet(id);
        // With --health 25 this opening blow is worth 0.75 of the full health; with 100 it is
        // worth 0.
        foe.Damaged({.damage = foe.MaxHealth * (1 - _healthPercent / 100), .damager = &hero});
        Pilot pilot(driver, ParseEnum<PilotMode>(_mode));
        const float start = Time::Now();
        // The number advances only when a picture is taken: the first comes one interval after the
        // start, and a turn yields one at most.
        for (int picture = 1; Time::Now() < start + _seconds;) {
            pilot.TakeTurn();
            if (!_folder.empty() && Time::Now() >= start + _interval * static_cast<float>(picture))
                driver.Screenshot(fmt::format("{}/{}-{:02}.png", _folder, id, picture++));
        }
        fmt::print("{} {:14} {:3} hits, worth {:5.1f} of its touch\n", id, Sandbox::Carriers().at(id)->enemyName, hits,
                   (hero.MaxHealth - hero.Health) / Sandbox::kCarrierDamage);
    }

    std::vector<int> _ids;
    float _healthPercent = 100, _seconds = 30, _interval = 1;
    std::string _mode = "Auto", _folder, _size = "540x960";
};

WW_COMMAND(FoeCommand, "foe", "Pits an unarmed hero against one enemy with skills, and counts the hits he takes");

}  // namespace
}  // namespace ww::sim
