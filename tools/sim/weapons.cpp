// `wickward-sim weapons`: what each weapon does to the same crowd, level by level.
#include <fmt/format.h>

#include "driver/sandbox.h"
#include "engine/core/random.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

constexpr int kFirstLevel = 2;

/// One weapon against the standard crowd: harmless monsters that walk in from all sides, at a hero who paces on
/// the spot. Whoever reaches him starts again from the rim, and whoever dies is replaced there, so the crowd is the
/// same however strong the weapon is.
class Trial {
public:
    // The crowd starts spread between 1.5 and 9 from the hero, not all at the rim, and is waited
    // for before the weapon is given. The warm-up then runs so that measuring starts with the
    // fight under way.
    Trial(SkillID id, int level, bool legend, int seed) : _driver({.seed = static_cast<uint64_t>(seed)}) {
        for (int i = 0; i < kCrowd; ++i) _crowd.push_back(Summon(i, Random::Range(kArrived, kRim)));
        _sandbox.WaitForSpawns();
        Sandbox::Pace();
        _weapon = &_sandbox.Give(id, level);
        // The legendary form is asked for only where weaponSkill is set; other weapons run the
        // same with or without --legend.
        _weapon->specialAttack = legend && _weapon->weaponSkill;
        Run(kWarmUp);
    }

    double DamagePerSecond(float seconds) {
        const double before = Booked();
        Run(seconds);
        // Damage booked before the measured stretch is subtracted: 1'200 before and 7'200 after 60
        // seconds give 100.
        return (Booked() - before) / seconds;
    }

    /// Just after a hit, while the weapon has about as much on screen as it ever has.
    void Screenshot(const std::filesystem::path& file) {
        // Ten seconds of play, sampled every 0.1, find the peak that the wait below is measured
        // against.
        int most = 0;
        for (int sample = 0; sample < 100; ++sample) {
            Run(0.1f);
            most = std::max(most, OnScreen());
        }
        _driver.WaitUntil(
            [&, booked = Booked()]() mutable {
                // The wait steps the driver without going through Run, so the crowd has to be
                // tended here.
                TendCrowd();
                // The exchange stores the new total on each check, so a hit counts only in the
                // check where the total rises. A peak of 10 asks for 7 on screen, as 30 / 4 rounds
                // down; a peak of 0 lets the first hit do.
                return std::exchange(booked, Booked()) < Booked() && OnScreen() >= most * 3 / 4;
            },
            "a hit", 60);
        Run(0.05f);
        Battle().expObjectPool->ReturnAllObject();
        _driver.Screenshot(file);
    }

private:
    static constexpr int kCrowd = 60;
    static constexpr EntityBase::Stats kMonster{.health = 300, .moveSpeed = 0.9f};
    static constexpr float kRim = 9, kArrived = 1.5f;
    static constexpr float kWarmUp = 4;

    static Vec2 Around(float distance) {
        return Battle().player->Position() + Direction(Random::Range(0.f, 360.f)) * distance;
    }

    Ref<Enemy> Summon(int index, float distance) {
        // Slots 0, 1 and 2 get 1000, 1001 and 1002, and so on in turn. A replacement keeps its
        // slot's id, so the mix stays at twenty of each.
        return &_sandbox.Summon(1000 + index % 3, Around(distance), kMonster);
    }

    void TendCrowd() {
        const Player& hero = *Battle().player;
        for (int i = 0; i < kCrowd; ++i) {
            if (_crowd[i]->Health <= 0) _crowd[i] = Summon(i, kRim);
            // A living monster is moved, not replaced, so it keeps the damage it has taken.
            if (Distance(_crowd[i]->Position(), hero.Position()) < kArrived) _crowd[i]->SetPosition(Around(kRim));
        }
    }

    void Run(float seconds) {
        for (int frame = RoundToInt(seconds / Driver::kFrame); frame > 0; --frame) {
            TendCrowd();
            _driver.Step();
        }
    }

    int OnScreen() const {
        int count = 0;
        for (const auto& pool : _weapon->Self().GetAllInChildren<ObjectPool>())
            pool->ForEachActive<Component>([&](Component& it) { count += InGameUtil::CheckCameraPos(it.Position()); });
        return count;
    }

    double Booked() const { return Sandbox::Booked(*_weapon); }

    // Has to stay declared ahead of _sandbox, which is built from it.
    GameDriver _driver;
    Sandbox _sandbox{_driver};
    EnemyList _crowd;
    Ref<SkillBase> _weapon;
};

class Weapons : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--only", _only, "The skill ids to try; all weapons otherwise");
        options.Add("--shots", _shots, "Save each weapon in use, at levels 3 and 6, into this folder");
        options.Add("--seconds", _seconds, "The length of each trial");
        options.Add("--seed", _seed, "The seed of each trial");
        options.Flag("--legend", _legend, "Main weapons take their legendary form");
    }

    int Run() override {
        if (_seconds <= 0) Fail("--seconds must be above 0");
        const std::vector<SkillID> weapons = Chosen();
        if (!_shots.empty()) std::filesystem::create_directories(_shots);

        // Twenty columns match the rows below for ids of three digits: 3, a space and 16 for the
        // name.
        fmt::print("Damage a second\n{:<20}", "level");
        for (int level = kFirstLevel; level <= SkillBase::kEvolvedLevel; ++level) fmt::print("{:>7}", level);
        for (const SkillID id : weapons) {
            fmt::print("\n{} {:<16}", static_cast<int>(id), ToString(id));
            for (int level = kFirstLevel; level <= SkillBase::kEvolvedLevel; ++level)
                fmt::print("{:>7.0f}", Try(id, level));
        }
        fmt::print("\n");
        return 0;
    }

private:
    std::vector<SkillID> Chosen() const {
        std::vector<SkillID> all = Sandbox::Weapons(), chosen;
        for (const int id : _only) {
            // emplace_back returns the id just added, so one expression both keeps and checks it.
            // Order and repeats from --only carry over to the rows.
            if (std::ranges::count(all, chosen.emplace_back(static_cast<SkillID>(id))) == 0)
                Fail("--only: no weapon has the id {}", id);
        }
        return _only.empty() ? all : chosen;
    }

    double Try(SkillID id, int level) const {
        // A new trial for each cell, with the same seed, so no level inherits the crowd or the
        // booked damage of the one before.
        Trial trial(id, level, _legend, _seed);
        const double damage = trial.DamagePerSecond(_seconds);
        // The screenshot comes after the measurement because it plays the trial on for more
        // seconds.
        if (!_shots.empty() && (level == 3 || level == SkillBase::kEvolvedLevel))
            trial.Screenshot(std::filesystem::path(_shots) / fmt::format("{}_{}.png", static_cast<int>(id), level));
        if (const auto errors = Errors::Take(); !errors.empty()) Fail("{}", errors.front());
        return damage;
    }

    std::vector<int> _only;
    std::string _shots;
    float _seconds = 60;
    int _seed = 1;
    bool _legend = false;
};

}  // namespace

WW_COMMAND(Weapons, "weapons", "Measure each weapon's damage against a standard crowd");

}  // namespace ww::sim
