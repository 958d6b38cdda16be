/*
 * Turns fetched JSON rows into ranking data and stores them per ranking type, the top list and the
 * player's own row side by side in one entry.
 */
#include "backend/online/ranking_setting.h"

#include "data/config/names.h"
#include "services/client/back_end_extensions.h"

namespace ww {

void RankingSetting::JsonToTopRankingData(UserRankingType userRankingType, const Json& json) {
    // The list is built apart and moved in at the end, so a row that throws leaves the previous
    // top list in place.
    std::vector<RankingData> top;
    for (const Json& row : json.at("rows")) top.push_back(GetRankingData(userRankingType, row));
    rankingDataDic.GetOrAdd(userRankingType).topRankingList = std::move(top);
}

void RankingSetting::JsonToMyRankingData(UserRankingType userRankingType, const Json& json) {
    rankingDataDic.GetOrAdd(userRankingType).myRankingData = GetRankingData(userRankingType, json);
}

RankingData RankingSetting::GetRankingData(UserRankingType userRankingType, const Json& json) {
    if (userRankingType != UserRankingType::Ranking) Fail("userRankingType: {} has no rows", ToString(userRankingType));
    return {BackEndExtensions::GetInt(json, "rank", -1),
            BackEndExtensions::GetString(json, "nickname", CommonTexts::unknown),
            BackEndExtensions::GetInt(json, "score", 0)};
}

}  // namespace ww
