"""What the store sells. No money is ever taken: the prices are only shown."""

import struct
from collections import namedtuple

import equipment
import formats
import items
from items import DIA, ENERGY, EPIC_BOX, EPIC_PARTS, HOUR_OF_GOLD, RARE_BOX, S_BOX, SCROLLS, UNCOMMON_BOX
from rewards import GENERATOR

FREE = "0"

DIAMOND_PACKS = ((80, "$0.99"), (500, "$4.99"), (1200, "$9.99"), (2600, "$19.99"), (7000, "$49.99"), (15000, "$99.99"))
GOLD_PACKS = (4800, 24000, 100000)

# The store reads the ids: the period or "pass" is the kind, and a final 0 is the free one.
Package = namedtuple("Package", "id price limit items en ko")
PACKAGES = (
    Package("qv_daily_0", FREE, 1, {DIA: 20, ENERGY: 5}, "Evening Gift", "저녁 선물"),
    Package("qv_daily_1", "$0.99", 1, {DIA: 100, ENERGY: 15, HOUR_OF_GOLD: 3}, "Flask of Oil", "등유 한 병"),
    Package("qv_daily_2", "$2.99", 2, {DIA: 300, SCROLLS: 30, HOUR_OF_GOLD: 6}, "Night Rations", "야식 꾸러미"),
    Package("qv_daily_3", "$4.99", 3, {DIA: 500, RARE_BOX: 2, HOUR_OF_GOLD: 10}, "Watchman's Kit", "야경꾼의 짐"),
    Package("qv_weekly_0", FREE, 1, {DIA: 100, UNCOMMON_BOX: 2}, "Keeper's Wages", "등지기의 주급"),
    Package("qv_weekly_1", "$4.99", 1, {DIA: 600, SCROLLS: 60, RARE_BOX: 2}, "Scribe's Satchel", "필경사의 가방"),
    Package("qv_weekly_2", "$9.99", 2, {DIA: 1200, EPIC_PARTS: 1, HOUR_OF_GOLD: 24}, "Smith's Crate", "대장장이의 상자"),
    Package("qv_weekly_3", "$19.99", 3, {DIA: 2600, EPIC_BOX: 2, SCROLLS: 120}, "Beacon Supplies", "봉화대 보급품"),
    Package("qv_monthly_0", FREE, 1, {DIA: 300, RARE_BOX: 1}, "Full Moon Gift", "보름달 선물"),
    Package("qv_monthly_1", "$9.99", 1, {DIA: 1500, EPIC_BOX: 1, SCROLLS: 100}, "Moonlit Chest", "달빛 궤짝"),
    Package("qv_monthly_2", "$29.99", 2, {DIA: 4000, S_BOX: 1, HOUR_OF_GOLD: 48}, "Starlit Hoard", "별빛 보물"),
    Package("qv_monthly_3", "$49.99", 3, {DIA: 7000, S_BOX: 2, EPIC_PARTS: 3}, "Treasury of Dawn", "여명의 보고"),
    Package("qv_pass_silver", "$2.99", 1, {DIA: 300}, "Silver Pass", "실버 패스"),
    Package("qv_pass_gold", "$5.99", 1, {DIA: 600}, "Gold Pass", "골드 패스"),
    Package("qv_pass_platinum", "$19.99", 1, {DIA: 2400}, "Platinum Pass", "플래티넘 패스"),
)

# The daily shop sells scrolls for gold, by the piece, and ordinary equipment for diamonds.
SHOP_SLOTS = ("Scroll",) * 3 + ("Equipment",) * 3
SCROLL_PRICE = 400
EQUIPMENT_PRICES = {equipment.UNCOMMON: 100, equipment.RARE: 300, equipment.EPIC: 1000}
SCROLL_COUNT_ODDS = {5: 45, 10: 35, 20: 20}
DISCOUNT_ODDS = {10: 35, 20: 30, 30: 22, 50: 13}


def stays_whole(price, discount):
    """The shop discounts in single precision and cuts the rest off, which makes 35 % off 1500 come to 974."""
    def single(value):
        return struct.unpack("f", struct.pack("f", value))[0]

    return single(single((100 - discount) / 100) * price) == price * (100 - discount) // 100


def gold_multiplier(gold):
    """A gold pack holds what the generator would yield in an hour at this stage."""
    return (gold - GENERATOR["goldStartValue"]) // GENERATOR["goldAddValue"]


def files():
    prices = [*EQUIPMENT_PRICES.values(), *(SCROLL_PRICE * count for count in SCROLL_COUNT_ODDS)]
    assert all(stays_whole(price, discount) for price in prices for discount in DISCOUNT_ODDS)

    yield formats.setting(
        "StoreSetting",
        dailyShopItemTypeList=SHOP_SLOTS,
        dailyShopEquipmentList=(
            {"itemId": equipment.item_id(part, design, rank), "price": EQUIPMENT_PRICES[rank]}
            for part, design, rank in equipment.pieces(EQUIPMENT_PRICES, equipment.ORDINARY_DESIGNS)),
        dailyShopScrollList=({"itemId": items.scroll_id(part), "price": SCROLL_PRICE} for part in equipment.PARTS),
        goldMultiply=map(gold_multiplier, GOLD_PACKS))
    yield formats.chart("DailyShopScrollChart", (
        {"count": count, "percent": percent} for count, percent in SCROLL_COUNT_ODDS.items()))
    yield formats.chart("DailyShopDiscountChart", (
        {"discountRate": rate, "percent": percent} for rate, percent in DISCOUNT_ODDS.items()))
    yield formats.chart("StoreChart", (
        {"packageId": f"qv_dia_{index}", "item": formats.product_text({DIA: count}), "purchaseMaxCount": "0",
         "price": price} for index, (count, price) in enumerate(DIAMOND_PACKS)))
    yield formats.chart("PackageChart", (
        {"packageId": package.id, "purchaseMaxCount": package.limit, "price": package.price,
         "item": formats.product_text(package.items)} for package in PACKAGES))
    yield formats.strings("Store Item", "packages", ((package.id, package.en, package.ko) for package in PACKAGES))
