/*
 * Stores one JSON object of columns for each player and table name, and lets requests read, insert
 * and merge into it. `UpdateRow` and `Transaction` both end in `ApplyUpdate`, so the same checks
 * hold for single and grouped writes. A refusal halfway through a group relies on the surrounding
 * request transaction to undo the updates before it.
 */
#include "services/embedded/handlers.h"

namespace ww::embedded {
namespace {

constexpr size_t kMostUpdatesInTransaction = 8;

// Rejects anything but a map before it reaches the merge or the insert. The result refers into
// `write`, which must outlive it.
const Json& ColumnsOf(const Json& write) {
    const Json& columns = write.at("columns");
    if (!columns.is_object()) Refuse(status::kBadRequest, "the columns are not a map");
    return columns;
}

// The signed-in player is always part of the search, so a request cannot name another player's
// row.
std::optional<Json> FindRow(const Call& call, const std::string& table) {
    return call.db.QueryOne("SELECT inDate, body FROM playerRows WHERE player = ? AND name = ?", call.player, table);
}

void ApplyUpdate(const Call& call, const Json& update) {
    const std::string table = update.at("table");
    auto row = FindRow(call, table);
    // The caller must quote the `inDate` it was given for the row. A missing row and a wrong
    // `inDate` get the same answer.
    if (!row || row->at("inDate") != update.at("inDate"))
        Refuse(status::kNotFound, fmt::format("the player has no such row in \"{}\"", table));
    Json& body = row->at("body");
    // Merges at the top level only: {a: 1, b: 2} updated with {b: 3} becomes {a: 1, b: 3}, while a
    // nested object is replaced whole.
    body.update(ColumnsOf(update));
    call.db.Execute("UPDATE playerRows SET body = ? WHERE player = ? AND name = ?", body, call.player, table);
}

}  // namespace

BackEndAnswer GetRow(const Call& call) {
    Json rows = Json::array();
    // A player without a row gets an empty list, not a failure. `inDate` is set after the body is
    // copied, so it wins over a column of that name.
    if (const auto row = FindRow(call, call.Text("table")))
        rows.emplace_back(row->at("body"))["inDate"] = row->at("inDate");
    return RowsAnswer(rows);
}

BackEndAnswer InsertRow(const Call& call) {
    const std::string table = call.Text("table");
    if (FindRow(call, table)) Refuse(status::kConflict, fmt::format("the player already has a row in \"{}\"", table));
    const std::string inDate = call.db.NewId();
    call.db.Execute("INSERT INTO playerRows VALUES (?, ?, ?, ?)", call.player, table, inDate,
                    ColumnsOf(call.request.arguments));
    return BackEndAnswer::Success({{"inDate", inDate}});
}

BackEndAnswer UpdateRow(const Call& call) {
    ApplyUpdate(call, call.request.arguments);
    return BackEndAnswer::Success();
}

void ApplyUpdates(const Call& call, const Json& updates, size_t fewest) {
    if (!updates.is_array() || updates.size() < fewest || updates.size() > kMostUpdatesInTransaction)
        Refuse(status::kBadRequest,
               fmt::format("a transaction holds {} to {} updates", fewest, kMostUpdatesInTransaction));
    // Each update reads its row afresh, so two updates to one row in the same request build on
    // each other in order.
    for (const Json& update : updates) ApplyUpdate(call, update);
}

BackEndAnswer Transaction(const Call& call) {
    ApplyUpdates(call, call.Argument("updates"), 1);
    return BackEndAnswer::Success();
}

}  // namespace ww::embedded
