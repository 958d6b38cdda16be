"""The item catalogue, and the names of all items but equipment."""

from collections import namedtuple

import equipment
import formats
from equipment import COMMON, EPIC, PARTS, RARE, UNCOMMON, UNIQUE

GOLD = "item_gold"
DIA = "item_dia"
ENERGY = "item_energy"
ABILITY_POINT = "item_abilityPoint"
HOUR_OF_GOLD = "item_oneHourGold"

# Granting reads these ids: "scroll", "equipment" or "mergepart" picks the pool, and a final "S" the S designs.
SCROLLS = "item_random_scroll_0"
COMMON_BOX = "item_random_equipment_0"
UNCOMMON_BOX = "item_random_equipment_1"
RARE_BOX = "item_random_equipment_2"
EPIC_BOX = "item_random_equipment_3"
S_BOX = "item_random_equipment_3S"
EPIC_PARTS = "item_random_mergepart_3"

Item = namedtuple("Item", "id type rank en ko")


def scroll_id(part):
    return f"item_scroll_{part.scroll}"


NAMED = (
    Item(GOLD, "Gold", RARE, "Gold", "골드"),
    Item(DIA, "Dia", EPIC, "Diamonds", "다이아"),
    Item(ENERGY, "Energy", RARE, "Energy", "에너지"),
    Item("item_exp", "Exp", RARE, "Experience", "경험치"),
    Item("item_missionPoint", "MissionPoint", UNCOMMON, "Quest Points", "임무 포인트"),
    Item(ABILITY_POINT, "AbilityPoint", EPIC, "Ability Point", "특성 포인트"),
    Item(HOUR_OF_GOLD, "OneHourGold", RARE, "An Hour of Gold", "1시간 골드"),
    Item(SCROLLS, "Random", COMMON, "Random Scroll", "무작위 주문서"),
    Item(COMMON_BOX, "Random", COMMON, "Common Equipment Box", "일반 장비 상자"),
    Item(UNCOMMON_BOX, "Random", UNCOMMON, "Uncommon Equipment Box", "고급 장비 상자"),
    Item(RARE_BOX, "Random", RARE, "Rare Equipment Box", "희귀 장비 상자"),
    Item(EPIC_BOX, "Random", EPIC, "Epic Equipment Box", "에픽 장비 상자"),
    Item(S_BOX, "Random", EPIC, "S Equipment Box", "S급 장비 상자"),
    Item(EPIC_PARTS, "Random", EPIC, "Random Epic Material", "무작위 에픽 재료"),
    *(Item(scroll_id(part), "Scroll", COMMON, f"{part.en} Scroll", f"{part.ko} 주문서")
      for part in sorted(PARTS, key=scroll_id)),
    *(Item(f"item_mergePart_{first + index}", "MergePart", rank, f"{en} {part.en} Material", f"{ko} {part.ko} 재료")
      for first, rank, en, ko in ((0, EPIC, "Epic", "에픽"), (len(PARTS), UNIQUE, "Unique", "유니크"))
      for index, part in enumerate(PARTS)),
)


def files():
    rows = [(item.id, item.type, item.rank) for item in NAMED]
    rows += [(equipment.item_id(part, design, rank), "Equipment", rank) for part, design, rank in equipment.pieces()]
    yield formats.setting("ItemSetting", ItemDataDic=(
        {"itemId": item, "itemType": kind, "itemRank": rank.name, "count": 1} for item, kind, rank in rows))
    yield formats.strings("Items", "names", ((item.id, item.en, item.ko) for item in NAMED))
