#!/usr/bin/env python3
"""The gear that a player who pays nothing plausibly holds on reaching each stage, worked out from the shipped rewards
and costs. The stages scale with it. Run this file to see the table."""

from collections import Counter, namedtuple

import equipment
import formats
import items
import rewards
from equipment import PARTS, RANKS
from items import COMMON_BOX, DIA, GOLD, HOUR_OF_GOLD, SCROLLS

BARE_ATTACK, BARE_HEALTH = 50, 200

# The player's habits. They leave out the shops, attendance, achievements and every video, so par errs on the low side.
BATTLES_PER_DAY = 6
GENERATOR_HOURS_PER_DAY = 20
GOLD_SHARE_FOR_EQUIPMENT = 0.7
# Merging needs pieces of one design, so only part of what a slot receives ends up in the piece that is worn.
MERGED_SHARE = 0.4

# Fixed by the game's rules.
GENERATOR_BOXES_PER_HOUR = {SCROLLS: 3.0, COMMON_BOX: 0.9}
DIAMONDS_PER_DRAW = 250

Gear = namedtuple("Gear", "day rank level slots attack health")


def days_on(number):
    """How long a stage holds the player up: the first few fall in one sitting, the last take two days each."""
    return 0.08 * max(number - 2, 0)


def battle_gold(number, won):
    rates = rewards.BATTLE
    return rates["goldStartValue"] + rates["goldAddValue"] * number + won * rates["clearBonusGold"]


def daily_income(number):
    income = Counter({box: rate * GENERATOR_HOURS_PER_DAY for box, rate in GENERATOR_BOXES_PER_HOUR.items()})
    for box in rewards.DAILY_BOXES:
        income.update(box)
    hourly = rewards.GENERATOR["goldStartValue"] + rewards.GENERATOR["goldAddValue"] * (number - 1)
    income[GOLD] += hourly * (GENERATOR_HOURS_PER_DAY + income.pop(HOUR_OF_GOLD, 0))
    income[GOLD] += BATTLES_PER_DAY * battle_gold(number, won=False)
    return income


def equipment_in(purse):
    """How many pieces the boxes and diamonds bring, and their worth in common pieces."""
    draws = purse[DIA] / DIAMONDS_PER_DRAW
    lots = [(purse[item.id], item.rank) for item in items.NAMED if item.type == "Random" and item.id != SCROLLS]
    lots += [(draws * percent / 100, rank) for rank, _, percent in equipment.DRAW_ODDS]
    return sum(count for count, _ in lots), sum(count * rank.worth for count, rank in lots)


def gear_from(purse, day):
    count, worth = equipment_in(purse)
    # The starting weapon, and as many of the other slots as that many random pieces are expected to fill.
    slots = 1 + round((len(PARTS) - 1) * (1 - (1 - 1 / len(PARTS)) ** count))
    rank = [rank for rank in RANKS if rank.worth <= max(worth * MERGED_SHARE / len(PARTS), 1)][-1]

    level, gold, scrolls = 1, purse[GOLD] * GOLD_SHARE_FOR_EQUIPMENT / slots, purse[SCROLLS] / len(PARTS)
    while level < rank.max_level:
        gold_cost, scroll_cost = equipment.upgrade_cost(level)
        gold, scrolls = gold - gold_cost, scrolls - scroll_cost
        if gold < 0 or scrolls < 0:
            break
        level += 1

    def total(is_attack):
        worn = (equipment.values(part, rank) for part in PARTS[:slots] if part.is_attack == is_attack)
        return sum(first + per_level * (level - 1) for first, per_level in worn)

    return Gear(day, rank, level, slots, BARE_ATTACK + total(True), BARE_HEALTH + total(False))


def gear(number):
    """At the first attempt on the stage of this number, counted from 1. The worn slots are the first of `PARTS`."""
    purse, day = Counter(), 0
    for cleared in range(1, number):
        purse.update({item: amount * days_on(cleared) for item, amount in daily_income(cleared).items()})
        purse.update(rewards.first_clear(cleared))
        purse[GOLD] += battle_gold(cleared, won=True)
        day += days_on(cleared)
    return gear_from(purse, day)


def files():
    """The same table for `wickward-sim`, whose pilot wears it."""
    rows = []
    for stage in range(1, rewards.STAGE_COUNT + 1):
        worn = gear(stage)
        parts = " ".join(part.name for part in PARTS[:worn.slots])
        rows.append(f'  <stage rank="{worn.rank.name}" level="{worn.level}" parts="{parts}"/>')
    yield formats.xml("settings/par_gear.xml", "stages", rows)


if __name__ == "__main__":
    print("stage   day  rank      level  slots  attack  health")
    for stage in range(1, rewards.STAGE_COUNT + 1):
        day, rank, level, slots, attack, health = gear(stage)
        print(f"{stage:5} {day:5.1f}  {rank.name:9} {level:5} {slots:6} {attack:7} {health:7}")
