/*
 * Finds the ranking that serves this platform, submits the player's score to it and passes the
 * fetched standings on to _setting. LoadRankingList must have filled the map first, since the
 * other calls take the ranking's uuid from it. The steps are chained promises: the score goes in
 * before the standings are read back, and a rejected step skips those after it.
 */
#include "backend/online/back_end_ranking_manager.h"

#include <algorithm>

#include "backend/models/ranking_model.h"
#include "backend/reply.h"
#include "backend/tables/back_end_table_manager.h"
#include "engine/device/device.h"
#include "engine/text/strings.h"
#include "services/client/back_end_extensions.h"

namespace ww {
namespace {

constexpr int kTopCount = 100;

/// "Ranking" serves every platform, "Ranking_Phone" and "Ranking_Editor" only theirs.
bool ServesThisPlatform(const std::string& title) {
    // "Ranking_Phone" splits into "Ranking" and "Phone", which a phone accepts; any other device
    // compares the second word with "Editor" and refuses it.
    const std::vector<std::string> words = Split(title, "_");
    return words[0] == ToString(UserRankingType::Ranking) &&
           (words.size() == 1 || words[1] == (Device::Get().IsPhone() ? "Phone" : "Editor"));
}

const char* RewardFailure(int code) {
    if (code == status::kBadRequest) return "UUID 가 Null임";
    return code == status::kNotFound ? "보상이 존재하지 않음" : "랭킹 보상 오류";
}

}  // namespace

Promise<> BackEndRankingManager::InitRankingService() {
    // Raises the value to the score of record but never lowers it: 120 against a record of 150
    // becomes 150, while 200 stays 200. This has to precede the update below, which submits the
    // value from the model.
    _ranking->rankingValue = std::max(_ranking->rankingValue, _ranking->ScoreOfRecord());
    return LoadRankingList().Then(this, [this] {
        // Nothing waits for this fetch, so the leaders are requested even if the submission below
        // fails. UpdateRanking fetches them again once the score is in.
        GetTopRanking(UserRankingType::Ranking);
        return UpdateRanking(UserRankingType::Ranking, true, true);
    });
}

Promise<> BackEndRankingManager::LoadRankingList() {
    // From here until the answer arrives the map is empty, and a score submitted in between is
    // rejected.
    _rankingTableInfoDic.Clear();
    const Reply reply("랭킹 초기화 실패");
    _client->GetRankTableList(reply);
    return reply.Then(this, [this](const BackEndAnswer& answer) {
        for (const Json& row : answer.Rows())
            if (ServesThisPlatform(BackEndExtensions::GetString(row, "title", "")))
                _rankingTableInfoDic.TryAdd(UserRankingType::Ranking, {BackEndExtensions::GetString(row, "uuid", ""),
                                                                       _tables->GetTableInDate(TableNames::ranking)});
    });
}

Promise<> BackEndRankingManager::UpdateRanking(UserRankingType type, bool isUpdatingMyRank, bool isPassEvenError) {
    // A rejected submission skips both fetches; isPassEvenError applies only to fetching the
    // player's own place.
    return SubmitUserScore(type)
        .Then(this,
              [=, this] { return isUpdatingMyRank ? GetMyRanking(type, isPassEvenError) : Promise<>::Resolved(); })
        .Then(this, [this] { return GetTopRanking(UserRankingType::Ranking); });
}

Promise<> BackEndRankingManager::SubmitUserScore(UserRankingType type) {
    const UserRankingTableInfo* info = _rankingTableInfoDic.Find(type);
    if (!info) return Promise<>::Rejected(Error("Can't SubmitScore..!"));
    const Reply reply("랭킹 점수 업데이트 실패");
    // Sends whatever rankingValue the model holds now, so a new score must be stored there before
    // this call.
    _client->UpdateUserScore(info->rankingUuid,
                             {TableNames::ranking, info->tableInDate, _ranking->GetParam({RankingParam::rankingValue})},
                             reply);
    return reply.Done(this);
}

Promise<> BackEndRankingManager::GetMyRanking(UserRankingType type, bool isPassEvenError) {
    // Made without a failure text, this reply lets failed answers reach the callback, which has to
    // tell a missing entry from a real error.
    const Reply reply;
    _client->GetMyRank(UuidOf(type), reply);
    return reply.Then(this, [=, this](const BackEndAnswer& answer) {
        if (!answer.IsSuccess() && answer.status != status::kNotFound && !isPassEvenError)
            return Promise<>::Rejected(BackEndException("랭킹 업데이트 실패", answer));
        // A player without an entry, or a failure that the caller chose to pass over, arrives here
        // as null JSON instead of a row.
        _setting->JsonToMyRankingData(type, answer.IsSuccess() ? answer.Rows().at(0) : Json());
        return Promise<>::Resolved();
    });
}

Promise<> BackEndRankingManager::GetTopRanking(UserRankingType type) {
    // Stops an unlisted type before the request, because UuidOf would give an empty uuid for it.
    if (!_rankingTableInfoDic.Contains(type))
        return Promise<>::Rejected(Error("Not Exist Ranking Type, type: " + ToString(type)));
    const Reply reply("랭킹 리스트 불러오기 실패");
    _client->GetRankList(UuidOf(type), kTopCount, 0, reply);
    return reply.Then(this,
                      [=, this](const BackEndAnswer& answer) { _setting->JsonToTopRankingData(type, answer.value); });
}

Promise<std::vector<RankingRewardInfo>> BackEndRankingManager::GetRankingRewardList(UserRankingType type) {
    using Brackets = std::vector<RankingRewardInfo>;
    // Failed answers reach the callback here too, so that RewardFailure can choose the message by
    // status.
    const Reply reply;
    _client->GetRankRewardList(UuidOf(type), reply);
    return reply.Then(this, [](const BackEndAnswer& answer) {
        if (!answer.IsSuccess())
            return Promise<Brackets>::Rejected(BackEndException(RewardFailure(answer.status), answer));
        Brackets brackets;
        for (const Json& row : answer.Rows())
            brackets.push_back({BackEndExtensions::GetInt(row, "startRank", 0),
                                BackEndExtensions::GetInt(row, "endRank", 0),
                                BackEndExtensions::GetStringInObject(row.at("rewardItems"), "itemId", ""),
                                BackEndExtensions::GetInt(row, "rewardItemCount", 0)});
        return Promise<Brackets>::Resolved(std::move(brackets));
    });
}

}  // namespace ww
