/*
 * Places summoning circles on the field and gives each a callback that sets up the minion. Derived
 * skills decide when and where by calling `CreateEnemy`, and may override `EnemyInit` to change
 * the setup.
 */
#pragma once

#include "enemy_skills/objects/enemy_summoner.h"
#include "enemy_skills/shared/attack.h"

namespace ww::enemy_skills {

/// Base of the skills that call minions through circles. The minions come from `skillObjectPool`.
class CircleSummon : public StartOnceAttack {
public:
    void Describe(Schema& schema) override {
        StartOnceAttack::Describe(schema);
        schema.Field("summonDelay", _summonDelay);
        schema.Field("summonCount", _summonCount);
        schema.Field("summonRadius", _summonRadius);
        // `EnemyInit` dereferences this without a check, so a template cannot do without it.
        schema.Required("summonInfo", _summonInfo);
        schema.Field("summonerPool", _summonerPool);
        schema.Field("circleType", _circleType);
    }

protected:
    void CreateEnemy(Vec2 position, Prefab bulletObject = {}) {
        // The binding holds a plain `this`, so the skill has to be there when the circle calls
        // back. An override of `EnemyInit` is still the one that runs.
        Place<EnemySummoner>(*_summonerPool, position)
            .Init(*this, _circleType, *_summonerPool, std::bind_front(&CircleSummon::EnemyInit, this), bulletObject);
    }

    virtual void EnemyInit(Enemy& minion) { InitMinion(minion, *_summonInfo, *skillObjectPool); }

    // Filled from the template for derived skills to read; nothing in this class uses them.
    float _summonDelay = 0, _summonCount = 0, _summonRadius = 0;
    Ref<ObjectPool> _summonerPool;

private:
    const EnemyData* _summonInfo = nullptr;
    int _circleType = 0;
};

}  // namespace ww::enemy_skills
