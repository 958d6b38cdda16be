/*
 * Holds the daily counters and shop offers in memory, together with the column names under which
 * they are stored. Columns, overridden from ParamBase, links the two. ItemDataManager raises five
 * of the counters through AddDailyValue and uses the same names to have them written.
 */
#pragma once

#include "backend/models/param_base.h"
#include "data/setting/store_setting.h"
#include "engine/async/observable.h"

namespace ww {

// These strings name the stored columns, so renaming one cuts off values already saved under it.
struct dailyParam {
    static constexpr const char* dailyDiaCount = "dailyDiaCount";
    static constexpr const char* dailyGoldCount = "dailyGoldCount";
    static constexpr const char* dailyQuickGenerateCount = "dailyQuickGenerateCount";
    static constexpr const char* dailyQuickAdGenerateCount = "dailyQuickAdGenerateCount";
    static constexpr const char* dailyAdEnergyCount = "dailyAdEnergyCount";
    static constexpr const char* dailyDiaEnergyCount = "dailyDiaEnergyCount";
    static constexpr const char* dailyAdGachaCount = "dailyAdGachaCount";
    static constexpr const char* dailyGoldDungeonCount = "dailyGoldDungeonCount";
    static constexpr const char* dailyShopItemList = "dailyShopItemList";
};

/// The table "daily": how often each daily offer was used today, and today's shop.
class DailyModel final : public ParamBase {
public:
    // Replaces the whole model, shop list included, whereas ZeroReset touches only the counters.
    void ReAllocProperties() override { *this = DailyModel(); }

    /// Sets the counters to 0.
    void ZeroReset();

    Observable<int> dailyDiaCount;
    Observable<int> dailyGoldCount;
    Observable<int> dailyQuickGenerateCount;
    Observable<int> dailyQuickAdGenerateCount;
    Observable<int> dailyAdEnergyCount;
    Observable<int> dailyDiaEnergyCount;
    Observable<int> dailyAdGachaCount;
    Observable<int> dailyGoldDungeonCount;
    std::vector<DailyShopInfo> dailyShopItemList;

protected:
    std::vector<Column> Columns() override;
};

}  // namespace ww
