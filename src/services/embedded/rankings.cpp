/*
 * Keeps the players' scores for each ranking and works out ranks when they are read, so no stored
 * rank needs updating. `SubmitScore` records a score and then passes the same request to
 * `UpdateRow`, which changes the player's row in the same transaction. `RankingRows` and `MyRank`
 * compute the rank in different ways but must agree on the order: higher score first, then lower
 * serial.
 */
#include <algorithm>

#include "services/embedded/handlers.h"
#include "services/embedded/service_content.h"

namespace ww::embedded {
namespace {

constexpr int kMostListed = 100;

ServiceRanking RequestedRanking(const Call& call) {
    if (call.Text("uuid").empty()) Refuse(status::kBadRequest, "the ranking id is empty");
    const auto row = call.db.QueryOne("SELECT body FROM rankings WHERE uuid = ?", call.Text("uuid"));
    if (!row) Refuse(status::kNotFound, "there is no such ranking");
    return row->at("body").get<ServiceRanking>();
}

}  // namespace

// The serial number breaks ties, so a score that is submitted again keeps its place.
void RecordScore(ServiceDatabase& db, const std::string& ranking, const std::string& player, int score) {
    // Removes the entry only when the score differs. An equal score keeps its row and the insert
    // below is ignored; a changed one gets a new row, which lines up behind players who already
    // hold that score.
    db.Execute("DELETE FROM scores WHERE ranking = ? AND player = ? AND score <> ?", ranking, player, score);
    // A score of zero or less takes the player off the ranking, as the old entry is deleted and
    // none is added.
    if (score > 0)
        db.Execute("INSERT OR IGNORE INTO scores (ranking, player, score) VALUES (?, ?, ?)", ranking, player, score);
}

BackEndAnswer RankingList(const Call& call) {
    return RowsAnswer(call.db.Query("SELECT title, uuid FROM rankings ORDER BY rowid"));
}

BackEndAnswer SubmitScore(const Call& call) {
    const ServiceRanking ranking = RequestedRanking(call);
    // A missing column gives null, which fails the integer test below and is refused like a score
    // of the wrong type.
    const Json score = call.Argument("columns").value(ranking.column, Json());
    if (call.Text("table") != ranking.table || !score.is_number_integer())
        Refuse(status::kBadRequest, fmt::format("this ranking counts {}.{}", ranking.table, ranking.column));
    RecordScore(call.db, call.Text("uuid"), call.player, score);
    // If the row update is refused, for instance over a wrong `inDate`, the score recorded above
    // is undone with it.
    return UpdateRow(call);
}

BackEndAnswer RankingRows(const Call& call) {
    // Called for its refusals alone: without it an unknown ranking would look like an empty one.
    RequestedRanking(call);
    // Ranks are numbered before the offset is applied, so offset 100 starts at rank 101.
    return RowsAnswer(call.db.Query(
        "SELECT nickname, row_number() OVER (ORDER BY score DESC, serial) AS rank, score "
        "FROM scores JOIN players ON players.id = player WHERE ranking = ? ORDER BY rank LIMIT ? OFFSET ?",
        call.Text("uuid"), std::clamp(call.Number("limit"), 0, kMostListed), call.Number("offset")));
}

BackEndAnswer MyRank(const Call& call) {
    RequestedRanking(call);
    // Counts the entries that are ahead plus the player's own, so the leader gets 1. With scores
    // 90, 70 and 70 and serials 5, 2 and 8, the entry with serial 8 counts all three and is third.
    const Json rows = call.db.Query(
        "SELECT nickname, (SELECT count(*) FROM scores other WHERE other.ranking = mine.ranking AND "
        "  (other.score > mine.score OR (other.score = mine.score AND other.serial <= mine.serial))) AS rank, score "
        "FROM scores mine JOIN players ON players.id = player WHERE ranking = ? AND player = ?",
        call.Text("uuid"), call.player);
    if (rows.empty()) Refuse(status::kNotFound, "the player has no entry");
    return RowsAnswer(rows);
}

BackEndAnswer RankingRewards(const Call& call) {
    Json rows = Json::array();
    // Binding the loop to a member of the returned ranking keeps the whole temporary alive until
    // the loop ends.
    for (const ServiceRanking::Reward& reward : RequestedRanking(call).rewards)
        rows.push_back({{"startRank", reward.startRank},
                        {"endRank", reward.endRank},
                        {"rewardItems", {{"itemId", reward.itemId}}},
                        {"rewardItemCount", reward.count}});
    if (rows.empty()) Refuse(status::kNotFound, "the ranking has no rewards");
    return RowsAnswer(rows);
}

}  // namespace ww::embedded
