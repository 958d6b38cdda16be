#pragma once

#include "engine/core/enum.h"

namespace ww {

/// The three branches of the ability tree.
WW_ENUM(AbilityHeaderType, ATK, Defense, Util);

/// The nodes of the ability tree. Each number is also the `SkillID` of the node's attribute.
WW_ENUM(AbilityType, Damage = 301, NormalDamage = 311, EliteDamage = 312, BloodTooth = 321, Mark = 322, Rage = 323,
        DoubleEdgedSword = 331, LevelDamage = 332, LifeLine = 341, Phoenix = 342, Berserk = 343, Health = 401,
        Healing = 411, Defense = 412, Shield = 421, Meditation = 422, Overgrowth = 423, DefenseCurl = 431,
        LevelDefense = 432, Giant = 441, MachineBody = 442, Barrier = 443, Speed = 501, Coin = 511, Exp = 512,
        Refresh = 521, CoolDown = 522, Magnetic = 523, Luck = 531, LevelSpeed = 532, MasterWork = 541, FairyBall = 542,
        Ghost = 543);

struct AbilitySetting {
    /// Throws for a value that is no node.
    static AbilityHeaderType GetHeaderType(AbilityType type);
};

}  // namespace ww
