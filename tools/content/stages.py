"""The 28 main stages, the five gold floors and the ranking stage."""

from collections import namedtuple

import formats
import par
import rewards
from movements import Night
from stage_sheet import Spawn, Stage, boss, rush

# `ground` is the colour of a theme's tile. Its monsters are numbered from its first id.
Theme = namedtuple("Theme", "name ground first_id")
THEMES = (Theme("hollow", "#3a7a60", 1000), Theme("marsh", "#35595a", 2000), Theme("crypt", "#433f5e", 3000),
          Theme("dunes", "#8a6650", 4000), Theme("frost", "#4d6f9c", 5000), Theme("ember", "#46303c", 6000),
          Theme("void", "#2f2858", 7000))
GOLD_DUNGEON, ARENA = Theme("gold", "#5c4535", 8000), Theme("arena", "#373b56", 7000)
COINLING, LOOT_SACK, MIMIC_KING = 8000, 8001, 8011

# The shapes of assets/templates/battle/tiles.xml. Bosses that dash about need a closed one.
OPEN, CORRIDOR, STRIP, CLOSED = "Open", "Corridor", "Strip", "Closed"

# `difficulty` multiplies the monsters' health and damage. It is set from `wickward-sim balance`.
Plan = namedtuple("Plan", "shape difficulty score")
CAMPAIGN = (
    # Mossy Hollow: one new thing at a time.
    Plan(OPEN, 0.7, """swarm:plain swarm:plain,second lull:second elite:plain swarm:second,brisk rush:plain
                       siege:plain elite:second flood:plain swarm:second,brisk boss:1"""),
    Plan(OPEN, 0.9, """swarm:second swarm:second,plain snipers:second elite:second lull:brisk ambush:second
                       snipers:plain elite:brisk flood:second siege:second boss:2"""),
    Plan(CORRIDOR, 0.95, """swarm:plain swarm:brisk wall:plain,down elite:brisk rush:second boss:1 lull
                            wall:brisk,up,down swarm:fast,plain elite:second flood:brisk siege:brisk rush:plain
                            boss:2"""),
    Plan(CLOSED, 0.95, """swarm:plain ambush:plain swarm:second,brisk elite:plain siege:second snipers:brisk boss:2
                          lull:second wall:plain,left,right flood:plain elite:brisk ambush:second swarm:fast,sturdy
                          boss:1"""),
    # Murkwater Marsh: puddles and swarms of flies.
    Plan(OPEN, 1.1, """swarm:plain swarm:second rush:plain elite:second swarm:brisk,plain flood:fast lull
                       snipers:second elite:plain siege:brisk flood:plain swarm:fast,second boss:1"""),
    Plan(STRIP, 1.05, """swarm:second wall:plain,left swarm:brisk elite:plain snipers:second ambush:plain boss:1
                         lull:brisk wall:second,right,left rush:brisk elite:second flood:second siege:plain boss:2"""),
    Plan(OPEN, 1.15, """swarm:brisk swarm:plain,fast elite:brisk siege:plain siege:second lull:fast ambush:brisk
                        boss:2 swarm:second snipers:brisk elite:plain rush:second flood:brisk swarm:sturdy,fast
                        ambush:plain boss:1"""),
    Plan(CLOSED, 1.05, """swarm:plain swarm:second,brisk elite:plain rush:second flood:fast wall:plain,down
                          siege:brisk boss:2 lull snipers:plain elite:brisk ambush:second flood:plain
                          wall:fast,left,up swarm:fast,sturdy boss:3"""),
    # Candle Crypt: narrow halls.
    Plan(CORRIDOR, 1.15, """swarm:plain swarm:brisk elite:plain wall:second,down snipers:plain flood:brisk
                            lull:second siege:plain elite:brisk wall:plain,up,down rush:second swarm:fast,second
                            flood:plain siege:brisk boss:2"""),
    Plan(OPEN, 1.15, """swarm:second ambush:plain swarm:plain,brisk elite:second ambush:second snipers:brisk
                        siege:plain boss:2 lull:brisk rush:plain ambush:brisk elite:plain flood:second snipers:fast
                        ambush:second boss:1"""),
    Plan(CLOSED, 1.1, """swarm:brisk swarm:plain snipers:second elite:plain wall:brisk,left,right siege:second
                         flood:plain boss:1 lull swarm:fast elite:second wall:plain,up,down ambush:brisk
                         snipers:plain siege:fast flood:brisk boss:3"""),
    Plan(OPEN, 1.2, """swarm:plain,second swarm:brisk rush:plain elite:second flood:plain boss:3 lull:second
                       siege:brisk snipers:plain elite:brisk ambush:plain swarm:fast,second boss:2 lull rush:second
                       elite:plain flood:fast siege:second boss:1"""),
    # Moonlit Dunes: wide sands, crossed at a run.
    Plan(OPEN, 1.1, """swarm:plain rush:plain swarm:second,brisk elite:plain rush:second lull:brisk snipers:plain
                       siege:second elite:brisk rush:brisk flood:fast swarm:second lull ambush:plain rush:second
                       flood:brisk boss:1"""),
    Plan(STRIP, 1, """swarm:second swarm:plain,brisk elite:second wall:plain,right snipers:brisk siege:plain
                      flood:second wall:brisk,left,right boss:1 lull elite:plain rush:second snipers:fast
                      wall:second,left,right elite:brisk siege:fast flood:plain boss:2"""),
    Plan(OPEN, 1.2, """swarm:brisk ambush:plain snipers:second elite:brisk snipers:plain flood:fast lull:second
                       siege:brisk boss:2 swarm:plain,fast elite:second ambush:brisk snipers:second siege:plain
                       elite:fast flood:second ambush:plain swarm:sturdy,brisk boss:1"""),
    Plan(CLOSED, 0.85, """swarm:plain swarm:second elite:brisk siege:plain wall:second,down,left flood:brisk boss:1
                          lull snipers:second rush:plain elite:second ambush:brisk siege:second boss:2 lull:fast
                          elite:plain wall:brisk,up,right flood:plain swarm:fast,sturdy boss:2"""),
    # Frostfang Peaks: heavy, slow and relentless.
    Plan(OPEN, 1.15, """swarm:plain swarm:second siege:plain elite:second swarm:brisk,fast siege:second lull
                        snipers:plain elite:brisk flood:second siege:brisk rush:plain lull:fast elite:plain
                        ambush:second siege:fast flood:plain siege:second boss:1"""),
    Plan(CORRIDOR, 1.1, """swarm:second wall:plain,down swarm:brisk elite:plain wall:second,down,down rush:brisk
                           siege:plain snipers:second flood:brisk boss:1 lull elite:second wall:fast,down,up
                           siege:brisk snipers:plain elite:fast wall:second,down,down flood:plain rush:second boss:1"""),
    Plan(CLOSED, 1.1, """swarm:brisk swarm:plain,second rush:plain elite:second ambush:plain snipers:brisk
                         flood:second lull:brisk siege:plain boss:1 swarm:fast elite:plain rush:second
                         wall:brisk,left,right ambush:second elite:brisk snipers:fast flood:plain siege:second
                         boss:2"""),
    Plan(CLOSED, 1, """swarm:plain ambush:second elite:plain siege:brisk wall:second,up,down flood:fast boss:2 lull
                       snipers:plain elite:second siege:second rush:brisk ambush:plain boss:1 lull:brisk elite:fast
                       wall:plain,right,left flood:brisk siege:fast swarm:fast,sturdy boss:2"""),
    # Ember Deep: fast, and everything explodes.
    Plan(OPEN, 1.25, """swarm:plain swarm:second,fast snipers:plain elite:second flood:plain lull:brisk rush:second
                        snipers:brisk elite:plain swarm:fast siege:second flood:second lull snipers:fast elite:brisk
                        ambush:plain rush:brisk flood:fast siege:plain boss:1"""),
    Plan(STRIP, 1.2, """swarm:second swarm:brisk,fast elite:plain wall:second,left,right rush:plain snipers:second
                        flood:brisk siege:plain elite:fast boss:1 lull wall:brisk,right,left ambush:second
                        snipers:plain elite:second swarm:fast,sturdy rush:brisk wall:fast,left,left flood:plain
                        siege:brisk boss:1"""),
    Plan(CLOSED, 1.2, """swarm:brisk swarm:plain elite:second snipers:plain ambush:brisk siege:second flood:fast
                         lull:second rush:plain boss:1 swarm:second,fast elite:brisk wall:plain,up,left
                         snipers:second flood:second lull elite:plain siege:fast ambush:plain snipers:brisk
                         flood:brisk boss:2"""),
    Plan(CLOSED, 1.1, """swarm:plain,second rush:brisk elite:plain flood:second snipers:brisk siege:plain
                         ambush:fast boss:2 lull:brisk elite:second wall:plain,down,right swarm:fast flood:plain
                         snipers:second siege:brisk boss:1 lull elite:fast ambush:second rush:plain flood:brisk
                         swarm:sturdy,fast boss:2"""),
    # Starless Void: all of it at once.
    Plan(OPEN, 1.25, """swarm:plain ambush:second swarm:brisk,fast elite:plain snipers:second ambush:brisk
                        flood:plain lull:second siege:brisk elite:second rush:plain ambush:fast snipers:brisk
                        flood:second lull elite:brisk siege:fast ambush:plain snipers:second flood:fast boss:1"""),
    Plan(CORRIDOR, 1.25, """swarm:second swarm:plain,brisk elite:second wall:plain,up,down snipers:brisk
                            siege:second rush:plain flood:brisk elite:fast ambush:second boss:1 lull
                            wall:second,down,up snipers:plain elite:brisk siege:plain swarm:fast
                            wall:brisk,down,down flood:second rush:brisk siege:fast boss:1"""),
    Plan(CLOSED, 1.15, """swarm:brisk swarm:second,fast elite:plain ambush:plain wall:second,left,up snipers:plain
                          flood:brisk siege:second lull:fast elite:second boss:1 swarm:plain rush:brisk
                          snipers:second ambush:brisk elite:plain wall:fast,right,down flood:plain siege:brisk
                          ambush:second flood:fast boss:2"""),
    Plan(OPEN, 1.3, """swarm:plain,second rush:plain elite:brisk snipers:second flood:plain siege:brisk
                       ambush:second boss:1 lull elite:plain swarm:fast,sturdy snipers:brisk rush:second flood:brisk
                       elite:second boss:2 lull:brisk ambush:plain siege:fast elite:fast flood:second
                       swarm:plain,second,fast,sturdy,brisk boss:3"""),
)

RANKING_SCORE = """swarm:plain swarm:second,brisk elite:plain rush:second ambush:brisk snipers:plain elite:second siege:fast
                   flood:brisk swarm:fast,sturdy boss:1"""


def base_values(number, difficulty=1):
    """Health and damage of a plain monster at the start: it falls to one hit of par gear, and takes 20 to kill."""
    gear = par.gear(number)
    return round(gear.attack * 0.9 * difficulty), round(gear.health / 20 * difficulty)


def background_id(theme, shape):
    # The battle drops no scrolls where the id has "S-" in it.
    return f"{'' if theme in THEMES else 'S-'}{theme.name}-{shape.lower()}"


def theme_of(number):
    return THEMES[(number - 1) // rewards.STAGES_PER_THEME]


def main_stage(number):
    shape, difficulty, score = CAMPAIGN[number - 1]
    night = Night(theme_of(number).first_id, pressure=min(0.6 + 0.1 * number, 1 + 0.012 * number)).play(score)
    return Stage(background_id(theme_of(number), shape), night.clock, *base_values(number, difficulty), night.spawns)


def gold_floor(floor, as_hard_as):
    """Three minutes of coins, ever thicker, and the king of the hoard. Each floor deeper sends one more rush, from other
    sides; from the second a ring of coins closes in, from the fourth a pack of sacks dashes across."""
    spawns = [Spawn(COINLING, 30 * bar, 30 * bar + 30, 3 + 2 * bar, health=1 + 0.3 * bar) for bar in range(6)]
    spawns += [Spawn(LOOT_SACK, 30, 180, delay=3, health=6, speed=0.8), boss(MIMIC_KING, 178, health=300)]
    rushes = floor + 2
    for index in range(rushes):
        at, angle = 40 + 120 * index // (rushes - 1), (75 * floor + 137 * index) % 360 or 360
        spawns.append(rush(COINLING, at, angle, 16, warning="Enemy"))
    if floor >= 2:
        ring = 30 * (7 - floor)
        spawns.append(Spawn(COINLING, ring + 1, ring + 30, 8 + 3 * floor, 10, health=1 + 0.3 * ring / 30, surround=1))
    if floor >= 4:
        spawns.append(rush(LOOT_SACK, 135, (200 + 90 * floor) % 360, 2 * floor - 4, health=3, speed=2.4,
                           warning="Enemy"))
    return Stage(background_id(GOLD_DUNGEON, CLOSED), 180, *base_values(as_hard_as), spawns)


def ranking_stage():
    """One sheet serves every floor; the battle raises its base values."""
    night = Night(ARENA.first_id, pressure=1.3).play(RANKING_SCORE)
    return Stage(background_id(ARENA, OPEN), night.clock, *base_values(3), night.spawns)


def battlefields():
    """A template and a table entry for each pairing of theme and shape that is played on."""
    used = dict.fromkeys([(theme_of(number), plan.shape) for number, plan in enumerate(CAMPAIGN, 1)]
                         + [(GOLD_DUNGEON, CLOSED), (ARENA, OPEN)])
    named = [(background_id(theme, shape), theme, shape) for theme, shape in used]
    yield formats.xml("templates/battle/fields.xml", "templates", (
        f'<use template="battle/tiles:{shape}" name="{name}" theme="{theme.name}" color="{theme.ground}"/>'
        for name, theme, shape in named))
    yield formats.xml("settings/backgrounds.xml", "backgrounds", (
        f'<background id="{name}" tile="battle/fields:{name}" size="36"/>' for name, _, _ in named))


def portals():
    """Each stage shows its theme's portal. The lobby numbers the first twelve from the fifth stage's."""
    for index in range(rewards.STAGE_COUNT):
        theme = THEMES[index // rewards.STAGES_PER_THEME]
        number = (index + 8) % 12 if index < 12 else index
        yield {"name": f"stage_portal_{number}", "sprite": f"portal/{theme.name}"}


def files():
    yield from battlefields()
    yield formats.setting("SpriteLabels", atlas=[{"folder": "icons"}, *portals()])

    main_stages = [main_stage(number) for number in range(1, rewards.STAGE_COUNT + 1)]
    for number, stage in enumerate(main_stages, 1):
        yield stage.file(f"Stage00{number:03}")
    yield formats.setting("StageSetting", stageTimeList=(stage.seconds for stage in main_stages))

    floors = []
    for number, (as_hard_as, reward) in enumerate(rewards.GOLD_FLOORS, 1):
        stage = gold_floor(number, as_hard_as)
        yield stage.file(f"Stage10{number:03}")
        floors.append({"stageIndex": number, "baseHp": stage.health, "baseDamage": stage.damage,
                       "rewardInfo": formats.reward_text(reward)})
    yield formats.chart("GoldDungeonChart", floors)

    yield ranking_stage().file("Stage20001")
