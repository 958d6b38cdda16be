#pragma once

#include <string>
#include <vector>

#include "backend/online/ranking_setting.h"
#include "engine/async/container.h"
#include "engine/async/promise.h"

namespace ww {

class BackEndClient;
class BackEndTableManager;
class RankingModel;

/// What the ranks from `startRank` to `endRank` win; an `endRank` of 0 stands for everyone.
struct RankingRewardInfo {
    int startRank = 0;
    int endRank = 0;
    std::string itemId;
    int rewardItemCount = 0;
};

/// Submits the player's score, and fetches the leaders and the player's own place into the `RankingSetting`.
class BackEndRankingManager final : public Service {
public:
    /// Finds this platform's ranking and updates it. The tables must be loaded.
    Promise<> InitRankingService();
    /// Submits, then fetches the own place when asked to, then the leaders.
    Promise<> UpdateRanking(UserRankingType type, bool isUpdatingMyRank, bool isPassEvenError);
    Promise<> SubmitUserScore(UserRankingType type);
    /// Having no entry is no failure; with `isPassEvenError` nothing is.
    Promise<> GetMyRanking(UserRankingType type, bool isPassEvenError);
    Promise<std::vector<RankingRewardInfo>> GetRankingRewardList(UserRankingType type);

private:
    struct UserRankingTableInfo {
        std::string rankingUuid;
        std::string tableInDate;
    };

    Promise<> LoadRankingList();
    Promise<> GetTopRanking(UserRankingType type);
    /// Empty for a ranking that the server does not have.
    std::string UuidOf(UserRankingType type) const { return _rankingTableInfoDic.ValueOr(type).rankingUuid; }

    Inject<BackEndClient> _client;
    Inject<BackEndTableManager> _tables;
    Inject<RankingModel> _ranking;
    Inject<RankingSetting> _setting;
    OrderedMap<UserRankingType, UserRankingTableInfo> _rankingTableInfoDic;
};

}  // namespace ww
