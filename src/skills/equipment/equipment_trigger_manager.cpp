/*
 * Decides when each line of equipment answers something in the battle, and fires the skill that
 * the line names. Init must run first, and only once: it copies the lines, registers each by its
 * trigger, then sets up their counts and skills. After that a hook or the tick leads to
 * ExecuteSkill, directly or through ExecuteOn or JudgeHealth, and that method alone rolls, counts
 * and runs. They share the stack in _events, which records the lines that have fired for the
 * present cause, so linked lines cannot set each other off in circles.
 */
#include "skills/equipment/equipment_trigger_manager.h"

#include "battle/entity/enemy.h"
#include "battle/upgrade/upgrade_manager.h"
#include "battle/wave/wave_manager.h"
#include "skills/base/hero_stats.h"
#include "skills/equipment/equipment_skill_base.h"

namespace ww::skills {
namespace {

using Trigger = EquipmentTriggerID;

constexpr float kTicksPerSecond = 5;

/// Marks a line as busy for a scope.
class Busy {
public:
    explicit Busy(EquipmentLine& line) : _line(line) { _line.isBusy = true; }
    Busy(const Busy&) = delete;
    ~Busy() { _line.isBusy = false; }

private:
    EquipmentLine& _line;
};

/// What a hook that only watches hands on: the amount it was given, or its consent.
template <class Result, class... Args>
Result Unchanged(Args&... arguments) {
    // An amount is picked out by its type, so a hook must have exactly one argument of type Result
    // or this does not compile. From a hit's two bodies, float and cause it hands back the float.
    if constexpr (std::is_same_v<Result, bool>)
        return true;
    else if constexpr (!std::is_void_v<Result>)
        return std::get<Result&>(std::tie(arguments...));
}

}  // namespace

/// Holds one event open for a scope: the first of these opens it, and lines that fire inside belong to it.
class EquipmentTriggerManager::EventScope {
public:
    explicit EventScope(EquipmentTriggerManager& manager) : _manager(manager) { _manager.Open(false); }
    EventScope(const EventScope&) = delete;
    ~EventScope() { _manager.Close(); }

private:
    EquipmentTriggerManager& _manager;
};

WW_COMPONENT(EquipmentTriggerManager);

EquipmentTriggerManager& EquipmentTriggerManager::Instance() {
    return dynamic_cast<EquipmentTriggerManager&>(*Battle().equipmentTriggerManager);
}

void EquipmentTriggerManager::Init(Player& player, const std::vector<EquipmentSkillData>& lines) {
    if (_player) Fail("the lines of the equipment are registered already");
    _player = &player;
    // Hooks capture references to these elements, and events keep pointers to them, so the list
    // must not grow or be replaced afterwards.
    _dataList = std::vector<EquipmentLine>(lines.begin(), lines.end());
    StartRoutine(TimerRoutine());

    // Ahead of the lines' own hooks, which need the count of this death and the place of the last.
    HookDeath([this](EntityBase& dead) {
        // The opener has just pushed this death's own event with the count before it, which is
        // corrected here for the lines that follow.
        _events.back().kills = ++_killCount;
        _player->lastDeadEnemy = dead.Position();
        return true;
    });
    for (EquipmentLine& line : _dataList) AddTriggerData(line);
    // A second pass, because any line may replace the count of another while it registers, and
    // InitSkill copies that count only once.
    for (EquipmentLine& line : _dataList) InitSkill(line);
    // After the hooks of the skills too, so that what they set off (a broken shield) is part of the event.
    for (const Closer& closer : std::exchange(_closers, {})) closer.moveToEnd();
}

template <class Result, class... Args, class Handler>
void EquipmentTriggerManager::Hook(Callbacks<Result(Args...)>& hook, Handler handler, bool ownEvent) {
    // Hooks differ in type, so their address serves as the key. With two lines on one hook the
    // order is opener, first line, second line, closer.
    auto closer = std::ranges::find(_closers, static_cast<const void*>(&hook), &Closer::hook);
    if (closer == _closers.end()) {
        hook.Subscribe(this, [this, ownEvent](Args... arguments) {
            Open(ownEvent);
            return Unchanged<Result>(arguments...);
        });
        // The closer is there from the start, so that an event which opens while the lines register closes too.
        closer = _closers.insert(closer, Closer{&hook, [this, &hook, id = Subscription::None]() mutable {
                                                    // Subscribing anew is what puts the closer behind
                                                    // the handler just added; left in place, it would
                                                    // end the event before that handler ran.
                                                    hook.Unsubscribe(id);
                                                    id = hook.Subscribe(this, [this](Args... arguments) {
                                                        Close();
                                                        return Unchanged<Result>(arguments...);
                                                    });
                                                }});
    }
    hook.Subscribe(this, std::move(handler));
    closer->moveToEnd();
}

template <class Handler>
void EquipmentTriggerManager::HookDeath(Handler handler) {
    Hook(Battle().waveManager->OnEnemyDead, std::move(handler), true);
}

void EquipmentTriggerManager::Open(bool ownEvent) {
    // A death gets its own event even inside a hit's, so a line that fired for the hit may fire
    // again for the death. Any other cause joins the event on top and only deepens it.
    if (ownEvent || _events.empty()) _events.push_back({.kills = _killCount});
    ++_events.back().depth;
}

void EquipmentTriggerManager::Close() {
    if (!_events.empty() && --_events.back().depth == 0) _events.pop_back();
}

// Looks at the top event only, so one must be open; the callers hold an EventScope for this.
bool EquipmentTriggerManager::HasFired(const EquipmentLine& line) const {
    return std::ranges::find(_events.back().fired, &line) != _events.back().fired.end();
}

EquipmentLine* EquipmentTriggerManager::GetSkillData(int id) {
    const auto line = std::ranges::find(_dataList, id, &EquipmentLine::equipmentSkillID);
    return line == _dataList.end() ? nullptr : &*line;
}

void EquipmentTriggerManager::AddTriggerData(EquipmentLine& line) {
    GameManagement& battle = Battle();
    const auto onAmount = [this, &line](auto amount) {
        ExecuteSkill(line);
        return amount;
    };
    const auto onHit = [this, &line](EntityBase&, EntityBase& damagee, float amount, DamageCause) {
        ExecuteOn(line, damagee);
        return amount;
    };

    switch (line.trigger) {
        case Trigger::Passive:
            // Fires during registration, when only the links of lines earlier in the list are in
            // place.
            ExecuteSkill(line);
            break;
        case Trigger::UpgradeEquipment:
            if (battle.upgradeManager->Has(line.targetFunction))
                battle.SetSkill(line.targetFunction, line.functionVariable, false);
            break;
        case Trigger::MonsterReward:
        case Trigger::SpecialMonsterReward:
        case Trigger::BossMonsterReward:
        case Trigger::EliteMonsterReward:
            HookDeath([this, &line](EntityBase& dead) {
                if (IsRewarded(line, dead)) ExecuteOn(line, dead);
                return true;
            });
            break;
        case Trigger::FoodConsume:
            Hook(battle.OnFoodConsume, onAmount);
            break;
        case Trigger::GoldConsume:
            Hook(battle.OnGoldConsume, onAmount);
            break;
        case Trigger::ExpConsume:
            Hook(_player->OnExpConsume, onAmount);
            break;
        case Trigger::MagneticConsume:
            // This hook brings no argument, so a bound true stands in for the amount and is what
            // the handler returns.
            Hook(battle.OnMagnetConsume, std::bind_front(onAmount, true));
            break;
        case Trigger::Damaged:
            Hook(_player->OnEntityDamaged, onHit);
            break;
        case Trigger::Attacked:
            Hook(_player->OnEntityAttacked, onHit);
            break;
        case Trigger::HealthRateUnder:
        case Trigger::HealthRateOver:
            Hook(_player->OnEntityDamaged, [this, &line](EntityBase&, EntityBase&, float amount, DamageCause) {
                JudgeHealth(line);
                return amount;
            });
            break;
        case Trigger::LevelUp:
            Hook(_player->OnLevelUp, [this, &line](Player&) { ExecuteSkill(line); });
            break;
        default:
            if (EquipmentLine* target = line.NamesLine() ? GetSkillData(ToInt(line.executeVariable)) : nullptr)
                Link(line, *target);
    }
}

void EquipmentTriggerManager::Link(EquipmentLine& line, EquipmentLine& target) {
    const auto follow = [&](Event<>& event) { event.Subscribe(this, [this, &line] { ExecuteSkill(line); }); };
    // Two of the links cannot follow a link of their own kind.
    const bool mayFollow =
        target.trigger != line.trigger && line.executeVariable == static_cast<float>(target.equipmentSkillID);

    // A value below 0 leaves the sheet's own in force, and if several lines name one target, the
    // last in the list wins.
    if (line.trigger == Trigger::ChangeExecuteCount) target.newExecuteCount = line.executeCount;
    if (line.trigger == Trigger::ChangeExecuteRate) target.newExecuteRate = line.executeRate;
    if (line.trigger == Trigger::ExecuteFail) follow(target.OnExecuteFailed);
    if (line.trigger == Trigger::TriggerActivated && mayFollow) follow(target.OnTriggerActivated);
    if (line.trigger == Trigger::FunctionEnd && mayFollow) follow(target.OnFunctionEnd);
}

bool EquipmentTriggerManager::IsRewarded(const EquipmentLine& line, const EntityBase& dead) const {
    // Uses the number stored with this death. If an earlier line's effect kills another enemy
    // meanwhile, _killCount moves on but this number stays.
    if (line.trigger == Trigger::MonsterReward) return IsMultiple(_events.back().kills, line.executeVariable);
    const auto enemy = dead.Get<Enemy>();
    if (!enemy) return false;
    const EnemyType type = enemy->GetEnemyType();
    if (line.trigger == Trigger::SpecialMonsterReward) return type >= EnemyType::Elite;
    return type == (line.trigger == Trigger::BossMonsterReward ? EnemyType::Boss : EnemyType::Elite);
}

void EquipmentTriggerManager::JudgeHealth(EquipmentLine& line) {
    // A hook runs before its hit or heal counts, so this is the health that the hit finds.
    const float percent = _player->Health / _player->FinalHealth() * 100;
    const bool holds =
        line.trigger == Trigger::HealthRateUnder ? percent < line.executeVariable : percent > line.executeVariable;
    // Only a change of the condition acts, so a hero who stays under the limit does not fire the
    // line at every hit.
    if (line.isBusy || holds == line.isRunning) return;

    // A failed roll or a spent count leaves isApplied false, so nothing is taken back later. The
    // line gets its next try only after the condition has lapsed and holds again.
    if (holds)
        line.isApplied = ExecuteSkill(line);
    else if (std::exchange(line.isApplied, false))
        RevertSkill(line);
    line.isRunning = holds;
}

Routine EquipmentTriggerManager::TimerRoutine() {
    for (int64_t tick = 1;; ++tick) {
        co_await Seconds(1 / kTicksPerSecond);
        Tick(tick);
    }
}

void EquipmentTriggerManager::Tick(int64_t tick) {
    // One event spans the whole tick, so a line that a link has already fired is not fired again
    // by its own timer.
    const EventScope event(*this);
    const bool isMove = _player->isMove;
    // Starting or stopping restarts the wait. With an executeVariable of 2, which is 10 ticks, a
    // change at tick 40 lets the line fire at tick 50 at the earliest.
    if (std::exchange(_prevMove, isMove) != isMove) _prevMoveCount = tick;

    for (EquipmentLine& line : _dataList) {
        const int period = ToInt(line.executeVariable * kTicksPerSecond);
        // The test for a positive period also keeps the modulo from dividing by zero.
        if (line.trigger == Trigger::Timer && period > 0 && tick % period == 0) ExecuteSkill(line);
        if (line.trigger == (isMove ? Trigger::Move : Trigger::Stop) && tick - period >= _prevMoveCount) {
            _prevMoveCount = tick;
            ExecuteSkill(line);
        }
    }
}

void EquipmentTriggerManager::InitSkill(EquipmentLine& line) {
    // Set before SetSkill, so a line that comes back here in the course of it finds the work done.
    // ExecuteSkill calls this too, for lines that fire before Init reaches them.
    if (std::exchange(line.isInit, true)) return;
    line.remainExecuteCount = line.Count();
    const SkillID id = line.targetFunction;
    if (KindOf(id) == SkillKind::Equipment && !_player->HasSkill(id) && Battle().upgradeManager->Has(id))
        Battle().SetSkill(id, line.functionVariable, true);
}

bool EquipmentTriggerManager::ExecuteSkill(EquipmentLine& line) {
    const EventScope event(*this);
    if (line.isBusy || HasFired(line)) return false;
    // Noted before the roll, so a failed roll also uses up the line's turn in this event.
    _events.back().fired.push_back(&line);
    const Busy busy(line);
    // A rate below 0 means no roll at all, and the line goes on.
    if (line.Rate() >= 0 && !InGameUtil::RollTheDice(line.Rate())) {
        line.OnExecuteFailed.Invoke();
        return false;
    }
    // Before the count, so the lines that follow this one outlast it.
    line.OnTriggerActivated.Invoke();

    InitSkill(line);
    // A count of 3 falls to 2, 1 and 0 for three runs, and the fourth try reaches -1 and stops. A
    // count of 0 never runs, and one below 0 has no limit.
    if (line.Count() >= 0 && --line.remainExecuteCount < 0) return false;
    EquipmentSkillBase* skill = SkillOf(line);
    if (!skill) return false;
    skill->baseData = &line;
    skill->SkillFunctionWithVariable(line.functionVariable);
    return true;
}

void EquipmentTriggerManager::ExecuteOn(EquipmentLine& line, EntityBase& damagee) {
    const EventScope event(*this);
    // Tested here as well as in ExecuteSkill, since the skill is shared: a line that will not run
    // must not replace the body another firing is working on.
    if (line.isBusy || HasFired(line)) return;
    if (EquipmentSkillBase* skill = SkillOf(line)) skill->damagee = &damagee;
    ExecuteSkill(line);
}

void EquipmentTriggerManager::RevertSkill(EquipmentLine& line) {
    // Taking back costs no roll and no count. The line is busy meanwhile, so a change of health
    // caused by it is not judged for this line.
    const Busy busy(line);
    if (EquipmentSkillBase* skill = SkillOf(line)) skill->TakeBack(line.functionVariable);
}

// Null if the hero does not hold the skill or if it is of another kind, so every caller has to
// check.
EquipmentSkillBase* EquipmentTriggerManager::SkillOf(const EquipmentLine& line) const {
    return dynamic_cast<EquipmentSkillBase*>(_player->Equipments.ValueOr(line.targetFunction).Get());
}

}  // namespace ww::skills
