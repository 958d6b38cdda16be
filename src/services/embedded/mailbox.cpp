/*
 * Delivers mail to players, lists it, hands over its contents on a claim, and lists the notices. A
 * letter is stored as JSON beside its expiry time; `PostList` and `ReceivePost` apply the same
 * expiry test, and the `inDate` that the first sends out is the key the second claims by. Titles
 * and contents are chosen by the player's country as they are read, so the stored letter keeps all
 * its translations.
 */
#include <algorithm>

#include "services/embedded/handlers.h"
#include "services/embedded/service_content.h"

namespace ww::embedded {
namespace {

constexpr int kMostListed = 10;

// `value` throws when the player has no row, which ends the request as a server error.
std::string CountryOf(const Call& call) {
    return call.db.QueryOne("SELECT country FROM players WHERE id = ?", call.player).value().at("country");
}

// The answer's form differs from the stored one: a package goes out under `PackageChart` with a
// `packageId`, other items under `ItemChart` with an `itemId`, and the count becomes text, so 3 is
// sent as "3".
Json ItemsOf(const ServiceMail& mail) {
    Json items = Json::array();
    for (const ServiceMail::Item& item : mail.items)
        items.push_back({{"chartName", item.isPackage ? "PackageChart" : "ItemChart"},
                         {"item", {{item.isPackage ? "packageId" : "itemId", item.id}}},
                         {"itemCount", std::to_string(item.count)}});
    return items;
}

}  // namespace

void DeliverMail(ServiceDatabase& db, const std::string& player, const Json& letter) {
    // Reading the letter as a `ServiceMail` also checks it: one that lacks a required field throws
    // here, before anything is inserted. A life of 7 days becomes 604,800,000 milliseconds, the
    // unit that is added to `Now`.
    const std::chrono::milliseconds life = std::chrono::days(letter.get<ServiceMail>().days);
    db.Execute("INSERT INTO mail (inDate, player, expires, body) VALUES (?, ?, ?, ?)", db.NewId(), player,
               db.Now() + life.count(), letter);
}

BackEndAnswer PostList(const Call& call) {
    const std::string country = CountryOf(call);
    // A request for 50 gets at most 10. The lower bound matters too, since SQLite takes a negative
    // LIMIT as no limit at all.
    const int limit = std::clamp(call.Number("limit"), 0, kMostListed);
    Json posts = Json::array();
    for (const Json& row : call.db.Query("SELECT * FROM mail WHERE player = ? AND expires > ? ORDER BY serial LIMIT ?",
                                         call.player, call.db.Now(), limit)) {
        const auto mail = row["body"].get<ServiceMail>();
        posts.push_back({{"title", mail.title.For(country)},
                         {"content", mail.content.For(country)},
                         {"expirationDate", ServiceDatabase::IsoTime(row["expires"])},
                         {"inDate", row["inDate"]},
                         {"items", ItemsOf(mail)}});
    }
    return BackEndAnswer::Success({{"postList", std::move(posts)}});
}

BackEndAnswer ReceivePost(const Call& call) {
    // One statement checks the owner, the id and the expiry and removes the mail, so a repeated
    // claim finds no row and is refused.
    const auto row = call.db.QueryOne("DELETE FROM mail WHERE player = ? AND inDate = ? AND expires > ? RETURNING body",
                                      call.player, call.Text("inDate"), call.db.Now());
    if (!row) Refuse(status::kNotFound, "the mail is claimed, expired or unknown");
    // What the mail holds is written with the claim, so that the player gets both or, when either fails, neither. A
    // game of an earlier version sends no rows and writes them after the claim.
    ApplyUpdates(call, call.request.arguments.value("updates", Json::array()), 0);
    // The items come from the body that the DELETE returned, as the row itself is gone by now.
    return BackEndAnswer::Success({{"postItems", ItemsOf(row->at("body").get<ServiceMail>())}});
}

BackEndAnswer NoticeList(const Call& call) {
    const std::string country = CountryOf(call);
    Json rows = Json::array();
    // `rowid` gives notices posted at the same moment a fixed order.
    for (const Json& row : call.db.Query("SELECT * FROM notices ORDER BY posted DESC, rowid")) {
        const auto notice = row["body"].get<ServiceNotice>();
        rows.push_back({{"title", notice.title.For(country)},
                        {"content", notice.content.For(country)},
                        {"postingDate", ServiceDatabase::IsoTime(row["posted"])},
                        {"imageKey", notice.imageKey},
                        {"uuid", row["uuid"]},
                        {"linkUrl", notice.linkUrl}});
    }
    return RowsAnswer(rows);
}

}  // namespace ww::embedded
