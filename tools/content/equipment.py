"""The 36 equipment designs at their 11 ranks: stats, the price of levels, and the odds of the draw."""

from collections import namedtuple

import formats

# `stat` is health or attack per point of a rank's values. `scroll` is the number of the scroll that upgrades the part.
Part = namedtuple("Part", "name stat is_attack scroll en ko")
PARTS = (
    Part("Weapon", 1.0, True, 0, "Weapon", "무기"),
    Part("Armor", 5.0, False, 2, "Armor", "갑옷"),
    Part("Necklace", 0.7, True, 4, "Necklace", "목걸이"),
    Part("Belt", 3.5, False, 1, "Belt", "허리띠"),
    Part("Gloves", 0.7, True, 5, "Gloves", "장갑"),
    Part("Shoes", 3.5, False, 3, "Shoes", "신발"),
)

# `worth` is the number of common pieces that merging up to the rank uses.
Rank = namedtuple("Rank", "name max_level first_value level_value worth")
RANKS = (
    Rank("Common", 10, 10, 2, 1),
    Rank("Uncommon", 20, 16, 3, 3),
    Rank("Rare", 30, 26, 4, 9),
    Rank("Epic1", 40, 44, 5, 27),
    Rank("Epic2", 45, 56, 5.5, 54),
    Rank("Epic3", 50, 70, 6, 108),
    Rank("Unique1", 60, 100, 7, 216),
    Rank("Unique2", 65, 120, 7.5, 432),
    Rank("Unique3", 70, 140, 8, 648),
    Rank("Unique4", 75, 160, 8.5, 864),
    Rank("Legend", 80, 220, 10, 2592),
)
COMMON, UNCOMMON, RARE, EPIC, UNIQUE = RANKS[0], RANKS[1], RANKS[2], RANKS[3], RANKS[6]

ORDINARY_DESIGNS = range(5)
S_DESIGNS = range(5, 6)
S_BONUS = 1.25

# Percent of all draws, shared evenly among the pieces. The guaranteed epic comes from the epic lines of this table.
DRAW_ODDS = (
    (COMMON, ORDINARY_DESIGNS, 39),
    (UNCOMMON, ORDINARY_DESIGNS, 33),
    (RARE, ORDINARY_DESIGNS, 20.5),
    (EPIC, ORDINARY_DESIGNS, 6),
    (EPIC, S_DESIGNS, 1.5),
)


def upgrade_cost(level):
    """The gold and scrolls that leaving this level takes."""
    steps = level - 1
    return round(1000 + 250 * steps + 20 * steps**2, -2), 1 + steps // 3


def values(part, rank, design=0):
    """The stat at level 1, and what each level adds."""
    scale = part.stat * (S_BONUS if design in S_DESIGNS else 1)
    return round(rank.first_value * scale), round(rank.level_value * scale)


def item_id(part, design, rank):
    return f"item_{part.name.lower()}_{design * len(RANKS) + RANKS.index(rank)}"


def pieces(ranks=RANKS, designs=(*ORDINARY_DESIGNS, *S_DESIGNS)):
    return [(part, design, rank) for part in PARTS for design in designs for rank in ranks]


def draw_table(odds):
    """Item ids with their percent of these odds."""
    total = sum(percent for _, _, percent in odds)
    for rank, designs, percent in odds:
        pool = pieces([rank], designs)
        for piece in pool:
            yield item_id(*piece), round(100 * percent / total / len(pool), 4)


def catalogue_row(part, design, rank):
    first, per_level = values(part, rank, design)
    return {"itemId": item_id(part, design, rank), "equipmentId": f"item_{part.name}_{design}", "itemRank": rank.name,
            "part": part.name, "defaultValue": first, "upgradeValue": per_level}


def files():
    # The popup also shows the cost row of a piece that stands at its highest level.
    costs = map(upgrade_cost, range(1, RANKS[-1].max_level + 1))
    yield formats.setting(
        "EquipmentSetting",
        EquipmentDataDic=(catalogue_row(*piece) for piece in pieces()),
        EquipmentUpgradeCostList=({"goldCost": gold, "scrollCost": scrolls} for gold, scrolls in costs),
        EquipmentMaxLevelDic=({"itemRank": rank.name, "maxLevel": rank.max_level} for rank in RANKS))

    # The back end draws from this very list, so the odds that the store shows are true.
    yield formats.sheet("Gacha/EquipmentGacha", draw_table(DRAW_ODDS))
    epics = draw_table([line for line in DRAW_ODDS if line[0].worth >= EPIC.worth])
    yield formats.chart("EpicEquipmentGacha", ({"itemId": item, "percent": percent} for item, percent in epics))
