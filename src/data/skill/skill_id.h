#pragma once

#include "engine/core/enum.h"

namespace ww {

// The numbers are the keys of the sheets and the string tables. The three that end in "End" mark a range, not a skill.
WW_ENUM(SkillID, Null = 0,
        // Actives
        IA_Kunai = 101, IA_XGun = 102, IA_Spear = 103, IA_Bat = 104, IA_Katana = 105, IA_ElectricBall = 106,
        IA_Trap = 107, IA_IceBall = 108, IA_BeeGrenade = 109, IA_Shield = 110, IA_Defender = 111, IA_Kraken = 112,
        IA_PulseBomb = 113, IA_Factory = 114, IA_Tsunami = 115, IA_Slash = 116, IA_Spirit = 117, IA_Fireball = 118,
        IA_ActiveEnd = 119,
        // Passives
        IP_Magnet = 201, IP_Defense = 202, IP_Damage = 203, IP_Cooldown = 204, IP_Regeneration = 205, IP_Exp = 206,
        IP_Health = 207, IP_Range = 208, IP_Speed = 209, IP_Shotspeed = 210, IP_Duration = 211, IP_Gold = 212,
        IP_PassiveEnd = 213,
        // Offence attributes
        AO1_DamageUp = 301, AO2_DamageUpDefault = 311, AO2_DamageUpSpecial = 312, AO3_Drain = 321, AO3_Mark = 322,
        AO3_Rage = 323, AO4_Berserker = 331, AO4_LevelDamageUp = 332, AO5_DrainShield = 341, AO5_GameSpeedUp = 342,
        AO5_RageV2 = 343,
        // Defence attributes
        AD1_HealthUp = 401, AD2_Regeneration = 411, AD2_DefenseUp = 412, AD3_Shield = 421, AD3_RegenerationV2 = 422,
        AD3_Drain = 423, AD4_Tanker = 431, AD4_LevelDefenseUp = 432, AD5_TankerV2 = 441, AD5_ShieldV2 = 442,
        AD5_MissProjectile = 443,
        // Utility attributes
        AU1_SpeedUp = 501, AU2_GoldUp = 511, AU2_ExpUp = 512, AU3_Reroll = 521, AU3_CooldownDown = 522,
        AU3_IgnoreDamage = 523, AU4_Evolution = 531, AU4_LevelSpeedUp = 532, AU5_Treasure = 541, AU5_SpeedBall = 542,
        AU5_Revival = 543,
        // Special picks
        OD_Heal = 601, OD_Gold = 602, OD_Smoke = 603, OD_Regeneration = 604, OD_SpecialEnd = 605,
        // Equipment stats
        EQ_CriticalRate = 1101, EQ_CriticalDamage = 1102, EQ_MainSkillDamage = 1103, EQ_GlobalDamage = 1104,
        EQ_DefaultDamage = 1105, EQ_SpecialDamage = 1106, EQ_Health = 1107, EQ_RegenerationRate = 1108,
        EQ_Defense = 1109, EQ_MoveSpeed = 1110, EQ_SkillRange = 1111, EQ_SkillCooldown = 1112, EQ_ItemRange = 1113,
        EQ_Gold = 1114, EQ_Exp = 1115, EQ_ActiveRerollRate = 1116, EQ_CriticalOverdrive = 1117, EQ_Random = 1118,
        EQ_SkillLevelUp = 1119, EQ_MainSkillOverdrive = 1120,
        // Equipment executables
        EQ_Revival = 1201, EQ_InstantHeal = 1202, EQ_InstantKill = 1203, EQ_Shield = 1204, EQ_Explode = 1205,
        EQ_EffectField = 1206, EQ_Ring = 1207, EQ_SlowNearby = 1208, EQ_Push = 1209, EQ_DropItem = 1210,
        EQ_Regeneration = 1211, EQ_InstantRandomHeal = 1212, EQ_EffectFieldForS = 1213);

}  // namespace ww
