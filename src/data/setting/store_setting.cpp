/*
 * Fills the store's tables from four charts, finds a product by its id and draws a number by
 * weight for the daily shop. Each load empties its table before it reads, so a second load
 * replaces the first. Item lists and purchase limits are checked while a row is read, so a bad
 * value stops the load with its chart, row and column in the message.
 */
#include "data/setting/store_setting.h"

#include "data/config/names.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

/// "item_dia^300^item_gold^5000"
ItemCounts ParseProductItems(std::string_view text) {
    const auto fields = Split(text, "^");
    // Ids and counts alternate, so an odd number of fields leaves the last id without a count:
    // item_dia^300^item_gold fails and names item_gold.
    if (fields.size() % 2 != 0) Fail("'{}' has no count", fields.back());
    ItemCounts items;
    for (size_t i = 0; i < fields.size(); i += 2) {
        const int count = ParseInt(fields[i + 1]);
        if (count < 1) Fail("'{}' has the count {}; a product holds at least 1 of each item", fields[i], count);
        items.Add(fields[i], count);
    }
    return items;
}

/// A package may hold nothing.
ItemCounts ParsePackageItems(std::string_view text) {
    // The test is for the separator and not for emptiness: any text without a caret gives no
    // items, whereas ParseProductItems would fail on a single field.
    return Contains(text, "^") ? ParseProductItems(text) : ItemCounts();
}

int PurchaseLimit(int limit) {
    // The column has already been read when the limit is checked, so its name has to be put in
    // front of the message here. A limit of 0 passes.
    return WithinColumn("purchaseMaxCount", [=] {
        if (limit < 0) Fail("a purchase limit of {} is below 0", limit);
        return limit;
    });
}

void ReadRates(std::string_view chart, const Json& rows, const char* column, DailyShopRateDic& rates) {
    rates.Clear();
    ForEachRow<ChartRow>(chart, rows, [&](const ChartRow& row) { rates.Add(row.Int(column), row.Float("percent")); });
}

}  // namespace

void StoreSetting::JsonToDShopDiscountData(const Json& jsonData) {
    ReadRates(ChartNames::DailyShopDiscountChart, jsonData, "discountRate", dailyShopRateDiscountRateDic);
}

void StoreSetting::JsonToDShopScrollData(const Json& jsonData) {
    ReadRates(ChartNames::DailyShopScrollChart, jsonData, "count", dailyShopRateScrollCountDic);
}

void StoreSetting::JsonToPackageData(const Json& jsonData) {
    packageItemDic.Clear();
    ForEachRow<ChartRow>(ChartNames::PackageChart, jsonData, [&](const ChartRow& row) {
        const std::string id = row.Text("packageId");
        packageItemDic.Add(id, {id, row.Read("item", ParsePackageItems), row.Text("price"),
                                PurchaseLimit(row.Int("purchaseMaxCount"))});
    });
}

void StoreSetting::JsonToStoreData(const Json& jsonData) {
    storeInfoDic.Clear();
    ForEachRow<ChartRow>(ChartNames::StoreChart, jsonData, [&](const ChartRow& row) {
        const std::string id = row.Text("packageId");
        storeInfoDic.Add(id, {id, row.Read("item", ParseProductItems), row.Text("price"),
                              PurchaseLimit(row.IntFromText("purchaseMaxCount"))});
    });
}

const StoreCellInfo* StoreSetting::GetStoreCellInfoOrNull(std::string_view productId) const {
    // The comparison is with the product id in the cell, which both loads also use as the key. The
    // pointer leads into the table itself, so it must not be kept across another load of that
    // chart.
    for (const auto* products : {&storeInfoDic, &packageItemDic})
        for (const auto& [key, cell] : *products)
            if (cell.productId == productId) return &cell;
    return nullptr;
}

int StoreSetting::RandomDShopRateDic(const DailyShopRateDic& dic) {
    // DrawIndex works on the weights alone and gives a position, which EntryAt turns back into the
    // number that carries the weight. A negative position means that nothing could be drawn.
    const int index = RogueLikeUtil::DrawIndex(dic.Values());
    if (index < 0) Fail("the daily shop's odds have no positive weight");
    return dic.EntryAt(index).first;
}

}  // namespace ww
