/*
 * Publishes chart and card files and draws random items from cards. A file's id is derived from
 * its content, while `selectedFiles` maps each name to the id in use. `ChartList` and `CardList`
 * give out those ids, and `ChartContents` and `Draw` take one back to load the file.
 */
#include <limits>

#include "services/client/typed_value.h"
#include "services/embedded/handlers.h"
#include "services/embedded/secrets.h"

namespace ww::embedded {
namespace {

constexpr int kLargestFileId = std::numeric_limits<int32_t>::max();
constexpr int kMostDraws = 100;

// The kind is part of the search, so the id of a card file passed to `ChartContents` is not found.
Json FileBody(const Call& call, const std::string& kind) {
    const std::string id = call.Text("fileId");
    const auto file = call.db.QueryOne("SELECT body FROM files WHERE id = ? AND kind = ?", id, kind);
    if (!file) Refuse(status::kNotFound, fmt::format("there is no {} file {}", kind, id));
    return file->at("body");
}

/// `card` is a list of [item id, positive weight].
const Json& DrawOne(const Json& card, RandomStream& random) {
    double total = 0;
    for (const Json& entry : card) total += entry[1].get<double>();
    // Scales a 32-bit draw to the total weight, then subtracts weights until the rest falls below
    // zero. With weights 1 and 3, a draw of 0x80000000 gives 2: the first leaves 1, the second -2,
    // so the second is chosen.
    double left = total * random.Next() / 0x1p32;
    for (const Json& entry : card)
        if ((left -= entry[1].get<double>()) < 0) return entry[0];
    // Reached only when rounding in the subtractions keeps the rest from falling below zero.
    return card.back()[0];
}

}  // namespace

// The id comes from the content, so a device's stored copy is right whichever service file it was fetched from.
void PublishFile(ServiceDatabase& db, const std::string& kind, const std::string& name, const Json& body) {
    const std::string text = body.dump();
    // Eight hexadecimal digits are 32 bits, folded into 1 to 2147483647: ffffffff leaves the
    // remainder 1 and becomes id 2.
    int64_t id = std::stoll(secrets::Digest(kind + text).substr(0, 8), nullptr, 16) % kLargestFileId + 1;
    // Moves on only while the id belongs to different content, so publishing the same file again
    // finds its old id. After the largest id the search wraps to 1.
    while (db.QueryOne("SELECT id FROM files WHERE id = ? AND (kind <> ? OR body <> ?)", id, kind, text))
        id = id % kLargestFileId + 1;
    db.Execute("INSERT OR IGNORE INTO files VALUES (?, ?, ?)", id, kind, text);
    db.Execute("REPLACE INTO selectedFiles VALUES (?, ?, ?)", kind, name, id);
}

BackEndAnswer ChartList(const Call& call) {
    return RowsAnswer(call.db.Query(
        "SELECT name AS chartName, file AS selectedChartFileId FROM selectedFiles WHERE kind = ? ORDER BY name",
        kChartKind));
}

BackEndAnswer ChartContents(const Call& call) {
    return RowsAnswer(FileBody(call, kChartKind));
}

BackEndAnswer CardList(const Call& call) {
    return RowsAnswer(call.db.Query(
        "SELECT name AS probabilityName, file AS selectedProbabilityFileId FROM selectedFiles WHERE kind = ?",
        kCardKind));
}

BackEndAnswer Draw(const Call& call) {
    const int count = call.Number("count");
    if (count < 1 || count > kMostDraws) Refuse(status::kBadRequest, fmt::format("draw 1 to {} items", kMostDraws));
    // Loaded once and kept for the whole loop, because `DrawOne` returns a reference into it. The
    // card is not changed by a draw, so one item can come up repeatedly.
    const Json card = FileBody(call, kCardKind);
    Json elements = Json::array();
    for (int i = 0; i < count; ++i) elements.push_back(TypedRow({{"itemId", DrawOne(card, call.random)}}));
    return BackEndAnswer::Success({{"elements", std::move(elements)}});
}

}  // namespace ww::embedded
