#pragma once

#include "battle/entity/enemy_data.h"
#include "data/skill/skill_id.h"
#include "engine/scene/component.h"

namespace ww {

class ObjectPool;
class Text;

/// The battle's developer panel: summons bosses and crowds, hands out skills, and sets the hero's stats and the speed.
class DebugManager final : public Component {
public:
    void Describe(Schema& schema) override;
    void Start() override;

private:
    void ToggleUI() { _testUI->SetActive(!_testUI->ActiveSelf()); }
    void ChangeBossIndex(int add);
    void SummonBoss();

    void ChangeSkillIndex(int add);
    void ChangeLevel(int add);
    void ToggleRemoveAll() { _removeAll->SetActive(!_removeAll->ActiveSelf()); }
    void ToggleSetLegend() { _setLegend->SetActive(!_setLegend->ActiveSelf()); }
    void SetSkill();
    void ShowSkill();
    SkillID TargetSkill() const { return _skillArr.at(_currentSkillIndex); }

    void StartSummon();
    void StopSummon() { _summonRoutine.Stop(); }
    Routine SummonRoutine();
    void SummonOne();

    void Stat();
    /// Takes effect when the battle next pauses or resumes.
    void ChangeGameTime(float value);

    /// What the mass summon brings, and how fast.
    const EnemyData* _enemyData = nullptr;
    float _summonPerSecond = 10, _summonDelay = 1;
    float _baseHealth = 10, _baseDamage = 5, _baseSpeed = 5;
    float _playerHealth = 0, _playerDamage = 0, _playerSpeed = 0;
    std::vector<const EnemyData*> _bossList;
    std::vector<SkillID> _skillArr;
    Ref<Text> _targetBossText, _targetSkillText, _gameSpeed;
    Ref<Object> _testUI;
    /// The ticks of the two switches, which also hold their state.
    Ref<Object> _removeAll, _setLegend;

    int _currentBossIndex = 0, _currentSkillIndex = 0, _skillLevel = 1;
    /// The game time of the last boss summon.
    float _time = 0;
    RoutineHandle _summonRoutine;
    /// Only for a kind with a template of its own.
    Ref<ObjectPool> _specialPool;
};

}  // namespace ww
