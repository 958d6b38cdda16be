/*
 * Maps the daily row's fields to columns and clears its counters. Columns ties each name to a
 * field of this model, and Cell converts a single shop offer inside the list. ZeroReset changes
 * values in memory only; writing them is left to the caller.
 */
#include "backend/models/daily_model.h"

#include "backend/models/cells.h"

namespace ww {

template <>
struct Cell<DailyShopInfo> {
    static Json Write(const DailyShopInfo& offer) {
        return {{"itemId", offer.itemId},
                {"count", offer.count},
                {"basePrice", offer.basePrice},
                {"discountRate", offer.discountRate},
                {"isSold", offer.isSold}};
    }
    // The values fill DailyShopInfo by position, so their order must match its fields.
    static DailyShopInfo Read(const Json& cell) {
        return {BackEndExtensions::GetStringInObject(cell, "itemId", ""),
                BackEndExtensions::GetIntInObject(cell, "count", 0),
                BackEndExtensions::GetIntInObject(cell, "basePrice", 0),
                BackEndExtensions::GetIntInObject(cell, "discountRate", 0),
                BackEndExtensions::GetBoolInObject(cell, "isSold", false)};
    }
};

void DailyModel::ZeroReset() {
    // The shop list is left as it is. A new daily counter must be added here as well as in
    // Columns, or it will keep yesterday's value.
    for (Observable<int>* counter :
         {&dailyDiaCount, &dailyGoldCount, &dailyQuickGenerateCount, &dailyQuickAdGenerateCount, &dailyAdEnergyCount,
          &dailyDiaEnergyCount, &dailyAdGachaCount, &dailyGoldDungeonCount})
        counter->Set(0);
}

std::vector<Column> DailyModel::Columns() {
    return {
        ColumnOf(dailyParam::dailyDiaCount, dailyDiaCount),
        ColumnOf(dailyParam::dailyGoldCount, dailyGoldCount),
        ColumnOf(dailyParam::dailyQuickGenerateCount, dailyQuickGenerateCount),
        ColumnOf(dailyParam::dailyQuickAdGenerateCount, dailyQuickAdGenerateCount),
        ColumnOf(dailyParam::dailyAdEnergyCount, dailyAdEnergyCount),
        ColumnOf(dailyParam::dailyDiaEnergyCount, dailyDiaEnergyCount),
        ColumnOf(dailyParam::dailyAdGachaCount, dailyAdGachaCount),
        ColumnOf(dailyParam::dailyGoldDungeonCount, dailyGoldDungeonCount),
        ColumnOf(dailyParam::dailyShopItemList, dailyShopItemList),
    };
}

}  // namespace ww
