"""What playing pays: stages, the generator, quests, attendance, and the two experience curves."""

from itertools import accumulate

import formats
from items import (ABILITY_POINT, DIA, ENERGY, EPIC_BOX, EPIC_PARTS, GOLD, HOUR_OF_GOLD, RARE_BOX, S_BOX, SCROLLS,
                   UNCOMMON_BOX)

STAGE_COUNT = 28
STAGES_PER_THEME = 4

# Even a lost first battle pays for the first upgrade.
BATTLE = {"goldStartValue": 1000, "goldAddValue": 400, "clearBonusGold": 1500,
          "expStartValue": 600, "expAddValue": 150, "clearBonusExpMulValue": 2}

# Gold and experience per hour; scrolls and equipment per quick generation.
GENERATOR = {"goldStartValue": 2400, "goldAddValue": 400, "expStartValue": 300, "expAddValue": 60,
             "scrollStartStage": 0, "scrollStartValue": 10, "scrollIncreaseStageTerm": 2,
             "equipStartStage": 0, "equipStartValue": 3, "equipIncreaseStageTerm": 6}


def first_clear(number):
    """The early stages fill the empty slots, and the end of each theme brings a real step in gear. With those for the
    account's level, the ability points come to the 45 that a full tree takes."""
    ends_theme = number % STAGES_PER_THEME == 0
    reward = {DIA: 100 + 10 * (number // 2), GOLD: 4000 + 2000 * number, SCROLLS: 12 + 2 * number,
              ABILITY_POINT: 2 if ends_theme else 1}
    if not ends_theme:
        return reward | ({UNCOMMON_BOX: 2} if number < 8 else {RARE_BOX: 1 if number < 16 else 2})
    prizes = ({RARE_BOX: 2}, {EPIC_BOX: 1}, {EPIC_BOX: 1}, {S_BOX: 1}, {EPIC_BOX: 2}, {EPIC_PARTS: 3}, {S_BOX: 2})
    return reward | prizes[number // STAGES_PER_THEME - 1]


# The main stage that a floor is as hard as, and what winning it pays.
GOLD_FLOORS = (
    (4, {GOLD: 8000, SCROLLS: 5}),
    (9, {GOLD: 14000, SCROLLS: 8}),
    (14, {GOLD: 22000, SCROLLS: 11}),
    (20, {GOLD: 32000, SCROLLS: 15, DIA: 10}),
    (26, {GOLD: 45000, SCROLLS: 20, DIA: 20}),
)

# Each content with its tickets a day and the stage that opens it.
CONTENTS = (("Gold", 3, 3), ("Ranking", 3, 8), ("ComingSoon", 0, 0))

# A battle counts twice: when it starts and when it ends. Any five quests open all five boxes.
DAILY_QUESTS = {"Login": 1, "MainStagePlay": 4, "GoldDungeonPlay": 2, "UpgradeEquipment": 3, "ItemGeneratorClaim": 2,
                "QuickGenerate": 1, "DailyShop": 1, "GachaEquipment": 1}
POINTS_PER_QUEST = 20
DAILY_BOXES = ({HOUR_OF_GOLD: 2}, {ENERGY: 10, DIA: 20}, {SCROLLS: 10, DIA: 30}, {UNCOMMON_BOX: 1, DIA: 50},
               {RARE_BOX: 1, DIA: 100})

# The goals, and the reward for each. A negative last goal is the step by which the series goes on for ever.
ACHIEVEMENTS = {
    "Login": ((2, 3, 5, 7, 10, 14, 21, 30, -10), DIA, 50),
    "NormalMonster": ((500, 2000, 5000, 10000, 25000, 50000, -50000), DIA, 30),
    "BossMonster": ((1, 3, 10, 20, 35, 50, -25), DIA, 30),
    "UseDia": ((300, 1000, 2500, 5000, 10000, -10000), HOUR_OF_GOLD, 5),
    "GetEquipment": ((1, 5, 10, 25, 50, 100, -50), SCROLLS, 15),
    "GetEquipment_Epic": ((1, 3, 6, 10, 15, 20, 30), DIA, 100),
    "GetEquipment_Unique": ((1, 2, 3, 4, 6), DIA, 300),
    "GetEquipment_Legend": ((1, 2, 3, 4, 6), DIA, 1000),
    "UserLevel": ((3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70), ABILITY_POINT, 1),
    "QuickGenerate": ((1, 3, 7, 15, 30, -20), ENERGY, 10),
    "GetGoldFromGenerator": ((10000, 50000, 150000, 400000, 1000000, -1000000), DIA, 40),
}

# Attendance grants one item a day, and shows every fifth day as special.
ATTENDANCE_DAYS = 28
SPECIAL_DAYS = ({RARE_BOX: 1}, {DIA: 300}, {EPIC_PARTS: 1}, {DIA: 500}, {EPIC_BOX: 1})
ATTENDANCE_BOXES = ({DIA: 100}, {SCROLLS: 30}, {RARE_BOX: 1}, {DIA: 200}, {EPIC_BOX: 1})


def attendance(day):
    lap, place = divmod(day - 1, 5)
    if place == 4:
        return SPECIAL_DAYS[lap]
    return ({DIA: 50 + 10 * lap}, {GOLD: 10000 + 5000 * lap}, {SCROLLS: 15 + 5 * lap}, {ENERGY: 15})[place]


# The highest level and the rise per level, in the order of InfinityAbilityType. Every hundredth purchase goes to one of
# the last three, so the first six must total 99 for each level of those, or the draw runs out of choices.
INFINITY_ABILITIES = {"Damage": (150, 3), "Defense": (75, 0.2), "Hp": (150, 12), "MovementSpeed": (60, 0.25),
                      "RestoreHp": (60, 0.02), "GoldenRiceBall": (99, 5),
                      "Experiment": (2, 10), "Blessing": (2, 1), "Development": (2, 10)}

ACCOUNT_LEVELS = 70
BATTLE_LEVELS = 80


def account_level_cost(levels_gained):
    return round(600 + 400 * levels_gained + 30 * levels_gained**2, -2)


def battle_level_cost(levels_gained):
    """In orbs, of which a kill drops about one. The first also is the size of the ring that opens a battle."""
    return round(8 + 5 * levels_gained + 0.25 * levels_gained**2)


def remote_config():
    maxima, rises = zip(*INFINITY_ABILITIES.values())
    assert sum(maxima[:6]) == 99 * sum(maxima[6:])
    values = {
        "AttendRewardList": [formats.reward_text(attendance(day)) for day in range(1, ATTENDANCE_DAYS + 1)],
        "AccAttendRewardList": [formats.reward_text(box) for box in ATTENDANCE_BOXES],
        "InfinityAbilityMaxLvArr": maxima,
        "InfinityAbilityLvRiseArr": rises,
        "StageRewardInfo": BATTLE,
        "ItemGenerateRewardInfo": GENERATOR,
        "StoreLockCheck": False,
        "RankingLock": False,
    }
    for key, value in values.items():
        yield {"configType": key, "value": formats.compact(value)}
    # The community page is the operator's to set; without one, its button opens nothing.
    yield {"configType": "DiscordURL", "value": ""}


def files():
    yield formats.chart("RemoteConfigChart2", remote_config())
    yield formats.chart("StageRewardChart", (
        {"itemInfo": formats.reward_text(first_clear(number))} for number in range(1, STAGE_COUNT + 1)))
    yield formats.chart("ContentChart", (
        {"contentType": name, "periodTime": "-", "dailyTicket": tickets, "openStage": stage}
        for name, tickets, stage in CONTENTS))
    yield formats.chart("DailyQuestChart", (
        {"questType": name, "goalValue": goal, "rewardCount": POINTS_PER_QUEST} for name, goal in DAILY_QUESTS.items()))
    yield formats.chart("DailyQuestRewardChart", ({"itemInfo": formats.reward_text(box)} for box in DAILY_BOXES))
    yield formats.chart("AchievementChart", (
        {"achievementType": name, "repeatedInterval": "/".join(map(str, goals)), "reward": f"{item}/{count}"}
        for name, (goals, item, count) in ACHIEVEMENTS.items()))
    thresholds = accumulate(map(account_level_cost, range(ACCOUNT_LEVELS - 1)), initial=0)
    yield formats.chart("LevelExpChart", ({"exp": exp} for exp in thresholds))
    yield formats.sheet("InGameExp", [["EXP"], *([battle_level_cost(level)] for level in range(BATTLE_LEVELS))])
