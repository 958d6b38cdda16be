"""The words in which gear_skills.py describes a line of equipment. Each gives both its cells and its part of the text.

In a text, {v} stands for the trigger's number, {x} for the effect's and {n} for the count.
"""

from collections import namedtuple

Trigger = namedtuple("Trigger", "cell variable en ko")
Effect = namedtuple("Effect", "cell argument en ko")
# Another line of the same design.
At = namedtuple("At", "tier index", defaults=(0,))


class Line(namedtuple("Line", "trigger effect chance count", defaults=(None, None))):
    """`chance` is in percent, and `count` the limit per battle."""

    def text(self, language):
        """Empty for a line that has nothing to tell."""
        trigger, effect = getattr(self.trigger, language), getattr(self.effect, language)
        if self.effect is OF_THAT_LINE:
            return trigger
        if not effect:
            return ""
        if self.chance:
            effect = {"en": f"{self.chance}% chance: ", "ko": f"{self.chance}% 확률로 "}[language] + effect
        if self.count:
            effect += {"en": " (up to {n} times)", "ko": " (최대 {n}회)"}[language]
        text = trigger.replace("{}", effect).replace(f": {self.chance}% chance", f", {self.chance}% chance")
        return text[0].upper() + text[1:]


def trigger(cell, en, ko):
    return lambda variable=None: Trigger(cell, variable, en, ko)


def effect(cell, en, ko):
    return lambda argument=1: Effect(cell, argument, en, ko)


ALWAYS = Trigger("1_Passive", None, "{}", "{}")
AT_START = Trigger("1_Passive", None, "At the start: {}", "전투 시작 시 {}")
UPGRADE = Trigger("5_UpgradeEquipment", None, "{}", "{}")
STRONG_KILL = Trigger("10_SpecialMonsterReward", None, "Elite or boss slain: {}", "엘리트·보스 처치 시 {}")
BOSS_KILL = Trigger("11_BossMonsterReward", None, "Boss slain: {}", "보스 처치 시 {}")
ELITE_KILL = Trigger("12_EliteMonsterReward", None, "Elite slain: {}", "엘리트 처치 시 {}")
FOOD = Trigger("13_FoodConsume", None, "On eating food: {}", "음식을 먹으면 {}")
MAGNET = Trigger("14_MagneticConsume", None, "On taking a magnet: {}", "자석을 주우면 {}")
COIN = Trigger("15_GoldConsume", None, "On finding gold: {}", "골드를 얻으면 {}")
GEM = Trigger("16_ExpConsume", None, "On gaining experience: {}", "경험치를 얻으면 {}")
HURT = Trigger("17_Damaged", None, "When hit or healed: {}", "피격·회복 시 {}")
HIT = Trigger("18_Attacked", None, "On each hit: {}", "적중 시 {}")
LEVEL_UP = Trigger("21_LevelUp", None, "Each level-up: {}", "레벨 업마다 {}")
every = trigger("2_Timer", "Every {v} s: {}", "{v}초마다 {}")
kills = trigger("9_MonsterReward", "Every {v} kills: {}", "{v}마리 처치마다 {}")
moving = trigger("23_Move", "Every {v} s on the move: {}", "{v}초 이동할 때마다 {}")
standing = trigger("24_Stop", "Every {v} s standing still: {}", "{v}초 멈춰 있을 때마다 {}")
shield_breaks = trigger("4_FunctionEnd", "When that shield breaks: {}", "그 보호막이 깨지면 {}")
revived = trigger("4_FunctionEnd", "On reviving: {}", "부활하면 {}")
# Health is judged only as a hit or heal arrives. That is exact for defense and healing, and for them alone.
below = trigger("19_HealthRateUnder", "Below {v}% health: {}", "체력 {v}% 미만일 때 {}")
above = trigger("20_HealthRateOver", "Above {v}% health: {}", "체력 {v}% 초과일 때 {}")
hit_below = trigger("19_HealthRateUnder", "Hit below {v}% health: {} until you recover", "체력 {v}% 미만에서 피격 시 회복할 때까지 {}")


def along_with(line, en, ko):
    return Trigger("3_TriggerActivated", line, en + ": {}", ko + " {}")


def failing(line, en, ko):
    return Trigger("8_ExecuteFail", line, en + ": {}", ko + " {}")


# A line that changes another names the same skill, and its trigger tells all.
OF_THAT_LINE = Effect(None, None, None, None)


def new_count(line, count, en, ko):
    return Line(Trigger("6_ChangeExecuteCount", line, en, ko), OF_THAT_LINE, count=count)


def new_chance(line, chance, en, ko):
    return Line(Trigger("7_ChangeExecuteRate", line, en.format(chance), ko.format(chance)), OF_THAT_LINE, chance)


crit_chance = effect("1101_CriticalRate", "critical chance +{x}%", "치명타 확률 +{x}%")
crit_damage = effect("1102_CriticalDamage", "critical damage +{x}%", "치명타 피해 +{x}%")
weapon_damage = effect("1103_MainSkillDamage", "main weapon damage +{x}% of attack", "주무기 피해가 공격력의 {x}%만큼 증가")
attack = effect("1104_GlobalDamage", "attack +{x}%", "공격력 +{x}%")
swarm_damage = effect("1105_DefaultDamage", "damage to ordinary monsters +{x}%", "일반 몬스터 피해 +{x}%")
boss_damage = effect("1106_SpecialDamage", "damage to elites and bosses +{x}%", "엘리트·보스 피해 +{x}%")
health = effect("1107_Health", "health +{x}%", "체력 +{x}%")
healing = effect("1108_RegenerationRate", "healing received +{x}%", "받는 회복량 +{x}%")
defense = effect("1109_Defense", "defense +{x}%", "방어력 +{x}%")
speed = effect("1110_MoveSpeed", "move speed +{x}%", "이동 속도 +{x}%")
skill_size = effect("1111_SkillRange", "skill size +{x}%", "스킬 범위 +{x}%")
haste = effect("1112_SkillCooldown", "cooldowns -{x}%", "재사용 대기시간 -{x}%")
reach = effect("1113_ItemRange", "pickup range +{x} cm", "획득 범위 +{x}cm")
gold = effect("1114_Gold", "gold +{x}%", "골드 획득량 +{x}%")
experience = effect("1115_Exp", "experience +{x}%", "경험치 획득량 +{x}%")
weapon_cards = effect("1116_ActiveRerollRate", "{x}% chance that the cards favor weapons", "{x}% 확률로 무기 카드가 먼저 등장")
OVERDRIVE = Effect("1117_CriticalOverdrive", 1, "any over 100% adds critical damage", "100% 초과분은 치명타 피해로 전환")
# It readies a stat skill without firing it, which no player can notice.
RANDOM_STAT = Effect("1118_Random", 1, "", "")
weapon_level = effect("1119_SkillLevelUp", "the weapon starts one level higher", "무기가 한 레벨 높게 시작")
revival = effect("1201_Revival", "revive once per battle", "전투마다 한 번 부활")
second_revival = effect("1201_Revival", "revive once more", "한 번 더 부활")
heal = effect("1202_InstantHeal", "heal {x}%", "체력 {x}% 회복")
# The hero marks whom he hit only after that hit's lines have run, so they slay the one that survived the hit before.
execute = effect("1203_InstantKill", "slay whoever last survived a hit, if ordinary and below {x}% health",
                 "앞선 적중에서 살아남은 마지막 몬스터가 체력 {x}% 미만의 일반 몬스터이면 즉사")
SLAY = Effect("1203_InstantKill", 0, "slay the last ordinary monster you hit", "마지막으로 맞힌 일반 몬스터 즉사")
shield = effect("1204_Shield", "a shield of {x}% health", "체력 {x}%의 보호막")
# The lines of the start run before the battle folds the +% bonuses into health.
start_shield = effect("1204_Shield", "a shield of {x}% of your health before its +% bonuses",
                      "체력 +% 효과 적용 전 체력의 {x}%만큼 보호막")
BLAST = Effect("1205_Explode", 1, "a blast of 150% attack", "공격력 150%의 폭발")
FIRE_UNDERFOOT = Effect("1206_EffectField", 103, "a burning field at your feet", "발밑에 불꽃 장판 생성")
FIRE_AT_KILL = Effect("1206_EffectField", 104, "a burning field where the last one fell", "쓰러진 자리에 불꽃 장판 생성")
FROST_UNDERFOOT = Effect("1206_EffectField", 201, "a slowing field at your feet", "발밑에 둔화 장판 생성")
# Of several such upgrades the first would repeat itself, so only one part may have them.
BURSTING_FIELDS = Effect("1206_EffectField", 3, "your fields end in a wide burst", "장판이 끝날 때 크게 폭발")
LASTING_FIELDS = Effect("1206_EffectField", 4, "your fields last longer", "장판 지속 시간 증가")
RINGS = Effect("1207_Ring", 1, "rings of light spread from you and strike enemies", "적을 공격하는 빛의 고리가 퍼져 나감")
HEALING_RINGS = Effect("1207_Ring", 1, "the rings heal you as they strike", "고리가 적을 맞히면 체력 회복")
RETURNING_RINGS = Effect("1207_Ring", 1, "the rings linger and draw back to you", "고리가 퍼진 뒤 되돌아옴")
CHILL = Effect("1208_SlowNearby", 1, "slow nearby enemies (5 s rest)", "주변 적 둔화 (대기 5초)")
PUSH = Effect("1209_Push", 1, "push enemies away (5 s rest)", "주변 적 밀쳐내기 (대기 5초)")
CHEST = Effect("1210_DropItem", 1, "an extra chest drops", "보물 상자 추가 드롭")
SNACK = Effect("1210_DropItem", 2, "food drops", "음식 드롭")
LODESTONE = Effect("1210_DropItem", 3, "a magnet drops", "자석 드롭")
BIG_GEM = Effect("1210_DropItem", 4, "a large experience gem drops", "큰 경험치 보석 드롭")
regenerate = effect("1211_Regeneration", "heal {x}% over 10 s", "10초에 걸쳐 체력 {x}% 회복")
STAR_FIELD = Effect("1213_EffectFieldForS", 1, "a wide slowing field. Slowed enemies take 25% more", "넓은 둔화 장판. 둔화된 적에게 피해 +25%")


def legend(en, ko):
    return Effect("1120_MainSkillOverdrive", 1, "legendary form: " + en, "전설 형태: " + ko)


def heal_up_to(percent):
    return Effect("1212_InstantRandomHeal", percent + 1, f"heal 1-{percent}%", f"체력 1~{percent}% 회복")
