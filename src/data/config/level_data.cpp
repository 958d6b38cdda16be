/*
 * Reads the two experience curves, keeping the account's in the shared `ExpList` and returning the
 * battle's to the caller.
 */
#include "data/config/level_data.h"

#include <algorithm>

#include "data/config/names.h"
#include "data/sheet/rows.h"
#include "data/sheet/sheet_downloader.h"

namespace ww {

void LevelData::LoadExpInfo(const Json& jsonData) {
    auto& list = Get().ExpList;
    // Clearing first lets a reload replace the curve instead of appending to it.
    list.clear();
    ForEachRow<ChartRow>(ChartNames::LevelExpChart, jsonData,
                         [&](const ChartRow& row) { list.push_back(row.Int("exp")); });
}

// Counts the thresholds reached. With 0, 100 and 250, an exp of 99 gives 0 and 100 gives 1. An
// empty list would give -1, which is raised to 0.
int LevelData::ExpToLevel(int exp) {
    const auto& list = Get().ExpList;
    return std::max(static_cast<int>(std::ranges::upper_bound(list, exp) - list.begin()) - 1, 0);
}

std::vector<float> LevelData::DownloadInGameExp() {
    constexpr const char* kSheet = "InGameExp";
    std::vector<float> targets;
    SheetDownloader::DownloadData(kSheet, [&](const Json& rows) {
        ForEachRow<SheetRow>(kSheet, rows, [&](const SheetRow& row) { targets.push_back(row.Number("EXP")); });
    });
    return targets;
}

}  // namespace ww
