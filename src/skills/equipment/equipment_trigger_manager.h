#pragma once

#include "battle/entity/hooks.h"
#include "skills/base/equipment_triggers.h"
#include "skills/equipment/equipment_line.h"

namespace ww::skills {

class EquipmentSkillBase;

/// Turns the lines of the hero's equipment into hooks and timers, and runs a line's skill when the line fires and
/// passes its chance and count. A line that names a missing line or skill does nothing.
///
/// An event (a hit, a kill, a tick) fires each line at most once, with all that the lines set off in turn: a heal is
/// a hit as well, and two lines that heal on a hit would otherwise fire each other over and over. A death is an event
/// of its own even when a line brings it about, and the kill lines judge each death by the count that it made.
class EquipmentTriggerManager : public EquipmentTriggers {
public:
    /// That of the running battle.
    static EquipmentTriggerManager& Instance();

    void Init(Player& player, const std::vector<EquipmentSkillData>& lines) override;
    /// Null when the battle has no such line.
    EquipmentLine* GetSkillData(int id);

private:
    class EventScope;
    struct Closer {
        const void* hook;
        /// Puts the closing handler behind all that the hook holds.
        std::function<void()> moveToEnd;
    };
    struct OpenEvent {
        /// The kill count that the death which opened it made.
        int kills = 0;
        /// The scopes and hooks that hold it open.
        int depth = 0;
        std::vector<const EquipmentLine*> fired;
    };

    /// Subscribes a line's handler. The first on a hook brings two more, which open an event before the lines and
    /// close it after them: with `ownEvent` always a new one, else the one that is open, if any.
    template <class Result, class... Args, class Handler>
    void Hook(Callbacks<Result(Args...)>& hook, Handler handler, bool ownEvent = false);
    /// On every enemy's death, each an event of its own.
    template <class Handler>
    void HookDeath(Handler handler);
    void Open(bool ownEvent);
    void Close();
    bool HasFired(const EquipmentLine& line) const;

    void AddTriggerData(EquipmentLine& line);
    void Link(EquipmentLine& line, EquipmentLine& target);
    bool IsRewarded(const EquipmentLine& line, const EntityBase& dead) const;
    void JudgeHealth(EquipmentLine& line);
    Routine TimerRoutine();
    void Tick(int64_t tick);

    void InitSkill(EquipmentLine& line);
    /// Whether the skill ran.
    bool ExecuteSkill(EquipmentLine& line);
    void ExecuteOn(EquipmentLine& line, EntityBase& damagee);
    void RevertSkill(EquipmentLine& line);
    /// Null when the hero does not hold it.
    EquipmentSkillBase* SkillOf(const EquipmentLine& line) const;

    Ref<Player> _player;
    /// Never resized after `Init`, as the hooks point into it.
    std::vector<EquipmentLine> _dataList;
    /// The closing hooks, kept until the lines and their skills have all subscribed.
    std::vector<Closer> _closers;
    /// The open events, the innermost last: one for each death inside another event.
    std::vector<OpenEvent> _events;
    int _killCount = 0;
    bool _prevMove = false;
    /// The tick at which the hero last started or stopped, or a line fired for that.
    int64_t _prevMoveCount = 0;
};

}  // namespace ww::skills
