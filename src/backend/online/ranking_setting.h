#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace ww {

WW_ENUM(UserRankingType, None, Ranking);

struct RankingData {
    /// From 1; -1 for a player without an entry.
    int rank = -1;
    std::string nickname;
    /// Floor x 10000 + seconds.
    int score = 0;
};

struct RankingDataSet {
    std::vector<RankingData> topRankingList;
    std::optional<RankingData> myRankingData;
};

/// The ranking rows that were fetched last.
struct RankingSetting {
    /// Takes an answer's value, with its typed "rows".
    void JsonToTopRankingData(UserRankingType userRankingType, const Json& json);
    /// Takes one typed row, or null.
    void JsonToMyRankingData(UserRankingType userRankingType, const Json& json);
    static RankingData GetRankingData(UserRankingType userRankingType, const Json& json);

    OrderedMap<UserRankingType, RankingDataSet> rankingDataDic;
};

}  // namespace ww
