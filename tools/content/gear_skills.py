"""What each design of equipment does in battle: the sheet "Equipment", and the texts that the lobby shows for it.

A design lists its lines by tier, from 1 (common) to 6 (legend). The lobby's stat preview assumes the lines of
`STAT_BONUS`, so no other line may raise attack or health from the start. Lines for moving and standing share one
clock, so only shoes have them.
"""

import equipment
import formats
from gear_line import *  # noqa: F403

PARTS = [part.name for part in equipment.PARTS]
S_DESIGN = 5

# The effect, and its size by tier for the plain designs and for the S design.
STAT_BONUS = {
    "Weapon": (attack, {5: 10}, {5: 10}),
    "Armor": (health, {3: 10, 6: 20}, {3: 15, 6: 25}),
    "Necklace": (attack, {3: 5, 6: 10}, {3: 5, 6: 10}),
    "Belt": (health, {3: 5, 6: 15}, {3: 10, 6: 20}),
    "Gloves": (attack, {3: 10, 6: 10}, {3: 15, 6: 15}),
    "Shoes": (health, {3: 5, 6: 15}, {3: 10, 6: 20}),
}


def always(*effects):
    return [Line(ALWAYS, effect) for effect in effects]


def weapon(skill, legendary, tiers):
    return {1: always(weapon_level(skill)), 3: always(weapon_damage(25)), 6: always(legendary)} | tiers


SPEAR_LEGEND = legend("each thrust ends in a burst", "찌르기가 폭발로 끝남")

DESIGNS = {
    "Weapon": {
        "Wick Knife": weapon(101, legend("knives pierce two enemies", "단검이 적 둘을 관통"), {
            2: always(crit_chance(8)),
            4: always(weapon_level(101))}),
        "Starburst Pistol": weapon(102, legend("twice as many shots", "발사 횟수 두 배"), {
            2: always(haste(5)),
            4: [Line(HIT, BLAST, chance=5)]}),
        "Lamplighter's Pike": weapon(103, SPEAR_LEGEND, {
            2: always(boss_damage(15)),
            4: always(skill_size(15))}),
        "Moth Swatter": weapon(104, legend("swings all the way round", "사방으로 휘두름"), {
            2: always(swarm_damage(12)),
            4: [Line(HIT, execute(30), chance=15)]}),
        "Crescent Blade": weapon(105, legend("two more waves per slash", "검기 두 개 추가"), {
            2: always(crit_chance(4), crit_damage(40)),
            4: [Line(LEVEL_UP, weapon_damage(4), count=15)]}),
        "Dawnbringer": weapon(103, SPEAR_LEGEND, {
            2: always(weapon_level(103)),
            3: always(weapon_damage(40), skill_size(15)),
            4: [Line(STRONG_KILL, attack(5), count=6)]}),
    },
    "Armor": {
        "Keeper's Cloak": {
            2: always(healing(20)),
            4: [Line(FOOD, regenerate(20))],
            5: [Line(LEVEL_UP, heal(10))]},
        "Bark Jerkin": {
            2: [Line(every(40), regenerate(10))],
            4: [Line(below(50), healing(50))],
            5: [Line(kills(100), health(2), count=15)]},
        "Watchman's Plate": {
            2: always(defense(5)),
            4: [Line(every(40), shield(15))],
            5: [Line(shield_breaks(At(4)), PUSH)]},
        "Mothwing Mantle": {
            2: always(speed(5)),
            4: [Line(hit_below(50), speed(25))],
            5: [Line(HURT, shield(5), chance=15)]},
        "Frostfur Coat": {
            2: [Line(HURT, CHILL, chance=30)],
            4: [new_chance(At(2), 100, "The chance to slow becomes {}%", "둔화 확률이 {}%로 증가")],
            5: [Line(above(60), defense(15))]},
        "Phoenix Raiment": {
            2: [Line(below(40), defense(15))],
            4: [Line(ALWAYS, revival(At(4))), Line(revived(At(4)), heal(50))],
            5: [Line(revived(At(4)), attack(25))],
            6: always(second_revival(At(4)))},
    },
    "Necklace": {
        "Firefly Locket": {
            2: always(experience(8)),
            4: [Line(kills(40), BIG_GEM)],
            5: [Line(GEM, heal(2), chance=3)]},
        "Wolf-Fang Charm": {
            2: always(swarm_damage(10)),
            4: [Line(kills(60), heal_up_to(5))],
            5: [Line(hit_below(50), attack(25))]},
        "Moondrop Pendant": {
            2: always(weapon_cards(25)),
            4: [Line(every(20), heal(6), chance=50)],
            5: [Line(failing(At(4), "When that heal fails", "그 회복이 실패하면"), shield(8))]},
        "Curfew Bell": {
            2: [Line(every(12), PUSH)],
            4: always(RINGS),
            5: [Line(along_with(At(2), "With each push", "밀쳐낼 때마다"), CHILL)]},
        "Owl's Eye": {
            2: always(crit_chance(6)),
            4: always(crit_damage(50)),
            5: [Line(LEVEL_UP, crit_chance(1)), Line(ALWAYS, OVERDRIVE)]},
        "Heart of the Sun": {
            2: always(RINGS),
            4: [Line(UPGRADE, HEALING_RINGS)],
            5: [Line(UPGRADE, RETURNING_RINGS), Line(ALWAYS, boss_damage(20))],
            6: always(skill_size(10))},
    },
    "Belt": {
        "Braided Wick": {
            2: always(haste(3)),
            4: [Line(LEVEL_UP, haste(1), count=5)],
            5: [new_count(At(4), 12, "That bonus is given up to {n} times", "그 효과가 최대 {n}회까지 적용")]},
        "Oil-Flask Belt": {
            2: [Line(kills(300), SNACK)],
            4: [Line(FOOD, attack(3), count=8)],
            5: [Line(kills(12), BLAST)]},
        "Gatekeeper's Girdle": {
            2: always(gold(10)),
            4: [Line(COIN, shield(10), chance=50)],
            5: [Line(BOSS_KILL, CHEST)]},
        "Bramble Sash": {
            2: [Line(HURT, BLAST, chance=40)],
            4: [new_chance(At(2), 80, "The chance of the blast becomes {}%", "폭발 확률이 {}%로 증가")],
            5: [Line(HURT, defense(1), count=12)]},
        "Mistweave Sash": {
            2: [Line(AT_START, start_shield(30))],
            4: [Line(every(15), CHILL)],
            5: [Line(MAGNET, shield(25))]},
        "Girdle of Stars": {
            2: [Line(every(14), STAR_FIELD)],
            4: [Line(STRONG_KILL, experience(5), count=8), Line(ALWAYS, RANDOM_STAT)],
            5: always(skill_size(15)),
            6: always(haste(6))},
    },
    "Gloves": {
        "Woollen Mittens": {
            2: always(reach(50)),
            4: [Line(MAGNET, heal(20))],
            5: [Line(ELITE_KILL, LODESTONE)]},
        "Chandler's Gloves": {
            2: [Line(kills(30), FIRE_AT_KILL)],
            4: [Line(UPGRADE, LASTING_FIELDS)],
            5: [Line(every(8), FIRE_UNDERFOOT)]},
        "Iron Snuffers": {
            2: always(boss_damage(12)),
            4: [Line(HIT, execute(20), chance=20)],
            5: [Line(kills(10), SLAY)]},
        "Nightcat Claws": {
            2: always(crit_chance(5)),
            4: [Line(hit_below(50), crit_chance(20))],
            5: [Line(ALWAYS, revival(At(5))), Line(revived(At(5)), heal_up_to(60))]},
        "Ember Grips": {
            2: [Line(kills(20), BLAST)],
            4: [Line(kills(25), FIRE_AT_KILL)],
            5: [Line(UPGRADE, BURSTING_FIELDS)]},
        "Stormcaller's Hand": {
            2: [Line(HIT, BLAST, chance=4)],
            4: always(haste(8)),
            5: [new_chance(At(2), 8, "The chance of the blast becomes {}%", "폭발 확률이 {}%로 증가")],
            6: always(crit_chance(10))},
    },
    "Shoes": {
        "Night-Round Boots": {
            2: always(speed(5)),
            4: [Line(moving(8), heal(2))],
            5: [Line(along_with(At(4), "With each such heal", "그 회복마다"), gold(1), count=25)]},
        "Marsh Waders": {
            2: [Line(moving(2), FROST_UNDERFOOT)],
            4: always(defense(5)),
            5: [Line(standing(2), CHILL)]},
        "Hushed Slippers": {
            2: [Line(standing(3), heal(2))],
            4: [Line(along_with(At(2), "With each such heal", "그 회복마다"), shield(4))],
            5: always(reach(80))},
        "Iron Sabatons": {
            2: [Line(standing(2), PUSH)],
            4: [Line(above(50), defense(10))],
            5: [Line(along_with(At(2), "Standing still also gives", "멈춰 있으면 추가로"), FIRE_UNDERFOOT)]},
        "Snowdrift Boots": {
            2: [Line(moving(6), CHILL)],
            4: always(speed(8)),
            5: [Line(kills(20), FROST_UNDERFOOT)]},
        "Comet Striders": {
            2: [Line(moving(1), FIRE_UNDERFOOT)],
            4: always(speed(12)),
            5: [Line(standing(1), PUSH)],
            6: [Line(BOSS_KILL, speed(5))]},
    },
}


def designs(part):
    """The key, the title and the lines by tier of each design, with its stat bonus first."""
    bonus, plain, special = STAT_BONUS[part]
    for number, (title, tiers) in enumerate(DESIGNS[part].items()):
        sizes = special if number == S_DESIGN else plain
        stats = {tier: always(bonus(size)) for tier, size in sizes.items()}
        lines = {tier: stats.get(tier, []) + tiers.get(tier, []) for tier in range(1, 7)}
        yield PARTS.index(part) * 100 + 101 + number, title, lines


def sheet_rows(key, title, tiers):
    def cell(value):
        if isinstance(value, At):
            return key * 100 + value.tier * 10 + value.index
        return "" if value is None else value

    opening = True
    for tier, lines in tiers.items():
        for index, (trigger, effect, chance, count) in enumerate(lines):
            if effect is OF_THAT_LINE:
                effect = tiers[trigger.variable.tier][trigger.variable.index].effect
            yield [title, key if opening else "", "" if index else tier, trigger.cell, f"{chance}%" if chance else "",
                   cell(trigger.variable), cell(count), effect.cell, cell(effect.argument)]
            opening = False


def tier_text(lines, language):
    sentences = []
    for index, line in enumerate(lines):
        text = line.text(language)
        for short, name in (("v", "executeVariable"), ("x", "functionVariable"), ("n", "executeCount")):
            text = text.replace(f"{{{short}}}", f"{{{name}{index}}}")
        sentences.append(text)
    return ". ".join(filter(None, sentences))


def texts(part):
    """A key ends in one "1" per tier above the first. A text that all plain designs share is the part's default."""
    for tier in range(2, 7):
        suffix = "1" * (tier - 1)
        told = [(tier_text(lines[tier], "en"), tier_text(lines[tier], "ko")) for _, _, lines in designs(part)]
        shared = len(set(told[:S_DESIGN])) == 1
        if shared:
            yield f"Equipment_Default_{part}_{suffix}", *told[0]
        for number in range(S_DESIGN if shared else 0, len(told)):
            yield f"Equipment_item_{part}_{number}_{suffix}", *told[number]


def files():
    rows = [row for part in PARTS for design in designs(part) for row in sheet_rows(*design)]
    yield formats.sheet("Equipment", ["title dataID rank trigger acc variable count skill skillVar".split()] + rows)
    yield formats.strings("Equipment", "skill_lines", [entry for part in PARTS for entry in texts(part)])
