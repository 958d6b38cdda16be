/*
 * Plays a battle in turns of a few frames: each turn reads the screen's state, steers or lets go
 * of the stick, runs the frames, answers a card or treasure screen that has stood long enough, and
 * samples the battle into the report. Directions come from Evasion and reach the game as pointer
 * input, while buttons are tapped through the driver. PlayToEnd repeats this until there is an
 * outcome, then adds the totals that are read once.
 */
#include "driver/pilot.h"

#include <bit>

#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/stats/stats_manager.h"
#include "battle/upgrade/upgrade_button.h"
#include "battle/upgrade/upgrade_manager.h"
#include "battle/wave/wave_manager.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "skills/base/skill_base.h"

namespace ww {
namespace {

/// A tenth of a second: about as often as a thumb changes its mind.
constexpr int kFramesPerTurn = 6;
// The count must exceed this, so the first tap comes on the 11th turn of a screen, after 66
// frames.
constexpr int kTurnsToRead = 10;
/// Real seconds beyond the stage's length: boss fights and card screens stop its clock.
constexpr float kOvertime = 1200;

/// Evolutions first, then a few strong weapons and the passives that they evolve with.
int Appeal(const SkillBase& card) {
    const Player& hero = *Battle().player;
    const bool held = hero.HasSkill(card.GetSkillID());
    if (!card.IsPassive()) {
        if (held) return card.level == SkillBase::kTopLevel ? 100 : 60 + card.level;
        // With three active skills a new one scores 70 and beats a held one at level 3, which
        // scores 63. With four it drops to 30, and the held one wins.
        return hero.ActiveSkills.Count() < 4 ? 70 : 30;
    }
    // A passive already held skips this case and scores 40 or 20 below.
    if (!held && card.IsEvolutionPart(hero.ActiveSkills.Values())) return 50;
    using enum SkillID;
    const auto favourites = {IP_Damage, IP_Cooldown, IP_Regeneration, IP_Health, OD_Heal};
    return std::ranges::count(favourites, card.GetSkillID()) > 0 ? 40 : 20;
}

}  // namespace

const BattleReport& Pilot::PlayToEnd(const std::function<void()>& watch) {
    const float deadline = Time::RealNow() + Battle().CompTime() + kOvertime;
    while (!Battle().Outcome()) {
        if (Time::RealNow() > deadline)
            Fail("the battle does not end: its clock stands at {:.0f} s", Battle().PlayTime());
        TakeTurn();
        if (watch) watch();
    }
    // Lifts the pointer if the last turn left it down.
    Steer({});

    _report.won = *Battle().Outcome();
    for (const auto& [skill, damage] : Battle().statsManager->Damage()) {
        _report.damageBySkill[ToString(skill->GetSkillID())] = damage;
        // Adds 1 for each evolved skill in the damage table; a skill missing from that table is
        // not counted.
        _report.evolutions += skill->IsEvolved();
    }
    return _report;
}

void Pilot::TakeTurn() {
    const UIState state = Battle().inGameUI->State();
    const bool walks = state == UIState::Normal && Battle().CanPlay && _mode == PilotMode::Auto;
    // Choose runs, and _lastLook moves, only on walking turns, so the first look after a screen
    // gets the whole game time since the one before it.
    Steer(walks ? _evasion.Choose(Time::Now() - std::exchange(_lastLook, Time::Now())) : Vec2{});
    _driver.Step(kFramesPerTurn);
    // Leaving from the pause panel ends the battle's scene within those frames.
    if (!GameManagement::Instance()) return;
    // Taps do not reset the count; only a turn that begins in the Normal state does. A screen that
    // stays up is therefore tried again every turn.
    _turnsOnScreen = state == UIState::Normal ? 0 : _turnsOnScreen + 1;
    if (_turnsOnScreen > kTurnsToRead && state == UIState::Upgrade) PickCard();
    if (_turnsOnScreen > kTurnsToRead && state == UIState::Treasure) PressOn();
    Observe();
}

void Pilot::Steer(Vec2 direction) {
    Input& input = Input::Get();
    const Vec2 thumb = Device::Get().screenSize * Vec2{0.5f, 0.2f};
    if (direction == Vec2{}) {
        if (input.PointerHeld()) input.FeedPointer(PointerInput::Kind::Up, input.PointerPosition());
        return;
    }
    // Pressed once per drag, always at `thumb`, so the later moves are offsets from a fixed point.
    // Their length is 80 to 86: frame 13 gives 86, and frame 19, a turn later, 85. Turns of 7
    // frames would repeat the same length.
    if (!input.PointerHeld()) input.FeedPointer(PointerInput::Kind::Down, thumb);
    // The small tremble makes it a new drag even when the direction is the old one.
    input.FeedPointer(PointerInput::Kind::Move, thumb + direction * (80.f + static_cast<float>(Time::Frame() % 7)));
}

void Pilot::PickCard() {
    Ref<UpgradeButton> best;
    for (const auto& card : Battle().upgradeManager->Cards()) {
        if (!card->IsLive() || !card->TargetSkillBase) continue;
        // The strict comparison keeps the earlier card on a tie.
        if (!best || Appeal(*card->TargetSkillBase) > Appeal(*best->TargetSkillBase)) best = card;
    }
    if (best && _driver.Reachable(best->button->Self())) _driver.Tap(best->button->Self());
}

void Pilot::PressOn() {
    for (const auto& button : Battle().inGameUI->Self().GetAllInChildren<Button>())
        if (_driver.Reachable(button->Self())) return _driver.Tap(button->Self());
}

void Pilot::Observe() {
    const GameManagement& battle = Battle();
    const Player& hero = *battle.player;
    // An inactive hero is not sampled, so the report keeps the values of the last turn before.
    if (!hero.Self().Active()) return;

    // Mixes in exact bit patterns one after another, so the order of the bodies counts as much as
    // their values.
    const auto hash = [&](const EntityBase& body) {
        for (const float value : {body.Position().x, body.Position().y, body.Health})
            _report.stateHash = (_report.stateHash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3;
    };
    int enemies = 0;
    hash(hero);
    battle.waveManager->ForEachEnemy([&](const Enemy& enemy) {
        ++enemies;
        hash(enemy);
    });

    // Must run before _report.level is overwritten, since it compares with the last turn's level.
    // A jump from 1 to 3 still counts as the first level-up.
    if (_report.level == 1 && hero.Level > 1) _report.firstLevelUp = battle.PlayTime();
    _report.seconds = battle.PlayTime();
    _report.level = hero.Level;
    _report.kills = battle.KillCount;
    _report.peakEnemies = std::max(_report.peakEnemies, enemies);
    // 30 health of 120 gives 0.25. Sampled once a turn, so a dip that heals within the turn goes
    // unseen.
    _report.lowestHealth = std::min(_report.lowestHealth, hero.Health / hero.FinalHealth());
}

}  // namespace ww
