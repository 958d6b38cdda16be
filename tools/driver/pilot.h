#pragma once

#include <functional>
#include <map>
#include <string>

#include "driver/driver.h"
#include "driver/evasion.h"
#include "engine/core/enum.h"

namespace ww {

/// `Still` never touches the stick, but takes its cards as `Auto` does.
WW_ENUM(PilotMode, Auto, Still);

/// How a battle went.
struct BattleReport {
    bool won = false;
    /// Of the stage clock, which stands still during boss fights.
    float seconds = 0;
    int level = 0;
    int kills = 0;
    int peakEnemies = 0;
    int evolutions = 0;
    /// The stage clock at the first level-up.
    float firstLevelUp = 0;
    /// The least share of his health that the hero had.
    float lowestHealth = 1;
    std::map<std::string, double> damageBySkill;
    /// Of where every body was, and how healthy, all through the battle.
    uint64_t stateHash = 0xcbf29ce484222325;
};

/// Plays a battle as a person would, with the stick and the buttons only. It never pays for a revival.
class Pilot {
public:
    explicit Pilot(Driver& driver, PilotMode mode = PilotMode::Auto) : _driver(driver), _mode(mode) {}

    /// Until the battle has ended; throws when that takes far longer than it should. `watch` is called after each turn.
    const BattleReport& PlayToEnd(const std::function<void()>& watch = {});
    /// One decision and the few frames that follow it.
    void TakeTurn();

private:
    void Steer(Vec2 direction);
    void PickCard();
    void PressOn();
    void Observe();

    Driver& _driver;
    PilotMode _mode;
    Evasion _evasion;
    float _lastLook = 0;
    int _turnsOnScreen = 0;
    BattleReport _report;
};

}  // namespace ww
