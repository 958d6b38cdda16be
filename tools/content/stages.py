"""The 28 main stages, the five gold floors and the ranking stage."""

from collections import namedtuple

import formats
import par
import rewards
from stage_sheet import Spawn, Stage, boss, elite, once, rush

# A theme's monsters are numbered from its first id.
Theme = namedtuple("Theme", "background first_id bosses")
THEMES = (Theme("hollow", 1000, 2), Theme("marsh", 2000, 3), Theme("crypt", 3000, 3), Theme("dunes", 4000, 2),
          Theme("frost", 5000, 2), Theme("ember", 6000, 2), Theme("void", 7000, 3))
PLAIN, SECOND, FAST, STURDY, BRISK, RANGED, ELITE, FIRST_BOSS = 0, 1, 2, 3, 4, 6, 10, 11

COINLING, LOOT_SACK, MIMIC_KING = 8000, 8001, 8011


def base_values(number):
    """Health and damage of a plain monster at the start: it falls to one hit of par gear, and takes 25 to kill."""
    gear = par.gear(number)
    return round(gear.attack * (0.6 + 0.015 * number)), round(gear.health / 25)


def night(theme, seconds, pressure, boss_index):
    """Five swarms, each thicker and tougher than the last, broken up by rushes and elites, and then the boss."""
    first = theme.first_id
    phase = seconds // 5
    spawns = []
    for index, kind in enumerate((PLAIN, SECOND, BRISK, PLAIN, SECOND)):
        start = index * phase
        toughness = 1 + index * phase / 100
        spawns.append(Spawn(first + kind, start, start + phase, round((2 + index) * pressure), health=toughness))
        if index >= 1:
            spawns.append(rush(first + FAST, start + phase // 2, angle=45 + 90 * (index - 1), count=8 + 2 * index))
        if index >= 2:
            spawns.append(Spawn(first + STURDY, start, start + phase, delay=3, health=4 * toughness, speed=0.8))
        if index in (1, 3):
            spawns.append(elite(first + ELITE, start + phase - 10, health=25 * toughness))
        if index >= 3:
            spawns.append(once(first + RANGED, start + 5, count=3, health=5 * toughness, speed=0.7))
    return spawns + [boss(first + FIRST_BOSS + boss_index % theme.bosses, seconds - 2, health=0.8 * seconds)]


def main_stage(number):
    theme_index, place = divmod(number - 1, rewards.STAGES_PER_THEME)
    theme = THEMES[theme_index]
    seconds = 60 * min(5 + number // 3, 10)
    return Stage(theme.background, seconds, *base_values(number), night(theme, seconds, 1 + 0.03 * number, place))


def gold_floor(as_hard_as):
    return Stage("S-gold", 180, *base_values(as_hard_as), [
        Spawn(COINLING, 0, 60, 3),
        Spawn(COINLING, 60, 180, 6, health=1.8),
        Spawn(LOOT_SACK, 30, 180, delay=3, health=6, speed=0.8),
        rush(COINLING, 90, angle=180, count=20),
        boss(MIMIC_KING, 178, health=150),
    ])


def ranking_stage():
    """One sheet serves every floor; the battle raises its base values."""
    return Stage("S-arena", 300, *base_values(8), night(THEMES[-1], 300, 1.5, 0))


def portals():
    """Each stage shows its theme's portal. The lobby numbers the first twelve from the fifth stage's."""
    for index in range(rewards.STAGE_COUNT):
        theme = THEMES[index // rewards.STAGES_PER_THEME]
        number = (index + 8) % 12 if index < 12 else index
        yield {"name": f"stage_portal_{number}", "sprite": f"portal/{theme.background}"}


def files():
    yield formats.setting("SpriteLabels", atlas=[{"folder": "icons"}, *portals()])

    main_stages = [main_stage(number) for number in range(1, rewards.STAGE_COUNT + 1)]
    for number, stage in enumerate(main_stages, 1):
        yield stage.file(f"Stage00{number:03}")
    yield formats.setting("StageSetting", stageTimeList=(stage.seconds for stage in main_stages))

    floors = []
    for number, (as_hard_as, reward) in enumerate(rewards.GOLD_FLOORS, 1):
        stage = gold_floor(as_hard_as)
        yield stage.file(f"Stage10{number:03}")
        floors.append({"stageIndex": number, "baseHp": stage.health, "baseDamage": stage.damage,
                       "rewardInfo": formats.reward_text(reward)})
    yield formats.chart("GoldDungeonChart", floors)

    yield ranking_stage().file("Stage20001")
