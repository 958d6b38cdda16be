/*
 * Turns the operators' controls into rows of the service file. Switches such as maintenance,
 * latency and the clock offset are settings, while faults, notices, rankings and blocks go to
 * their own tables. Shipped content takes the same publishing methods as the operators' own, but
 * passes through IfShippedAnew first, which skips what was shipped before. Methods that take a
 * player find the row through IdOf, and work of several steps runs in ServiceDatabase::Atomically.
 */
#include "services/embedded/service_operator.h"

#include <algorithm>

#include "services/client/app_version.h"
#include "services/client/typed_value.h"
#include "services/embedded/handlers.h"
#include "services/embedded/secrets.h"

namespace ww {
namespace {

constexpr int kUpdateOffered = 1;
constexpr int kUpdateRequired = 2;

}  // namespace

// One transaction holds all the pieces and their digests, so a piece that throws, such as a card
// without positive weights or an empty version, takes back the others too, and the next call tries
// them all again.
void ServiceOperator::PublishShipped(const ServiceContent& content) {
    _db.Atomically([&] {
        for (const auto& chart : content.charts)
            IfShippedAnew("chart/" + chart.first, chart.second, [&] { PublishChart(chart.first, chart.second); });
        for (const auto& card : content.cards)
            IfShippedAnew("card/" + card.first, card.second, [&] { PublishCard(card.first, card.second); });
        for (const ServiceRanking& ranking : content.rankings)
            IfShippedAnew("ranking/" + ranking.title, ranking, [&] { PublishRanking(ranking); });
        // The welcome mail is compared as one piece, so a change to one mail replaces the whole
        // list.
        IfShippedAnew("welcomeMail", content.welcomeMail,
                      [&] { _db.SetSetting(service_setting::kWelcomeMail, content.welcomeMail); });
        IfShippedAnew("notices", content.notices, [&] { ReplaceShippedNotices(content.notices); });
        IfShippedAnew("version", content.version, [&] { SetLatestVersion(content.version, kUpdateOffered); });
    });
}

void ServiceOperator::PublishChart(const std::string& name, const Json& plainRows) {
    if (!plainRows.is_array() || !std::ranges::all_of(plainRows, &Json::is_object))
        Fail("the chart \"{}\" is not a list of rows", name);
    _db.Atomically([&] { embedded::PublishFile(_db, embedded::kChartKind, name, plainRows); });
}

void ServiceOperator::PublishCard(const std::string& name, ProbabilityCard card) {
    // Written as a negation so that NaN goes too, along with zero and negative weights. Weights of
    // 2, 0 and -1 leave only the first item.
    std::erase_if(card, [](const auto& entry) { return !(entry.second > 0); });
    if (card.empty()) Fail("the card \"{}\" has no item with a positive weight", name);
    _db.Atomically([&] { embedded::PublishFile(_db, embedded::kCardKind, name, card); });
}

void ServiceOperator::PublishRanking(const ServiceRanking& ranking) {
    // On a known title only the body changes. The row keeps its uuid, to which the scores refer,
    // and the newly drawn id is dropped.
    _db.Execute("INSERT INTO rankings VALUES (?, ?, ?) ON CONFLICT (title) DO UPDATE SET body = excluded.body",
                _db.NewId(), ranking.title, ranking);
}

void ServiceOperator::PostNotice(const ServiceNotice& notice) {
    _db.Execute("INSERT INTO notices VALUES (?, ?, FALSE, ?)", _db.NewId(), _db.Now(), notice);
}

int ServiceOperator::SendMail(const ServiceMail& mail, const std::string& player) {
    Json recipients;
    _db.Atomically([&] {
        // Players with neither a guest digest nor an identity are entrants, who are left out here
        // but can still be named one by one.
        recipients = player.empty() ? _db.Query("SELECT id FROM players WHERE coalesce(guestDigest, identity) NOTNULL")
                                    : _db.Query("SELECT id FROM players WHERE id = ?", IdOf(player));
        for (const Json& recipient : recipients) embedded::DeliverMail(_db, recipient["id"], mail);
    });
    return static_cast<int>(recipients.size());
}

void ServiceOperator::SetLatestVersion(const std::string& version, int type) {
    // The game compares only versions that it can read, and lets any player in past one that it cannot.
    if (std::ranges::count(version, '.') != 2 || !ReadAppVersion(version))
        Fail(
            "\"{}\" is not a version of the form major.minor.patch, with a major of 0 to 2000 and the others of 0 to "
            "999",
            version);
    if (type != kUpdateOffered && type != kUpdateRequired) Fail("the update type is 1 or 2, not {}", type);
    // The type is stored as text, so a reader gets "2" and not the number 2.
    _db.SetSetting(service_setting::kLatestVersion, {{"version", version}, {"type", std::to_string(type)}});
}

int ServiceOperator::AddEntrants(const std::string& rankingTitle, const std::vector<Entrant>& entrants) {
    int added = 0;
    _db.Atomically([&] {
        const auto ranking = _db.QueryOne("SELECT uuid FROM rankings WHERE title = ?", rankingTitle);
        if (!ranking) Fail("there is no ranking titled \"{}\"", rankingTitle);
        for (const auto& [nickname, score] : entrants) {
            // A bad nickname throws and so also undoes the entrants added before it in this call.
            if (!embedded::IsValidNickname(nickname)) Fail("\"{}\" is not a valid nickname", nickname);
            const std::string id = _db.NewId();
            // Nicknames are unique without regard to ASCII case. With Ann at 5 and ann at 9 in one
            // list, the second insert changes no row, so one entrant is added, with a score of 5.
            if (!_db.Execute("INSERT OR IGNORE INTO players (id, created, nickname) VALUES (?, ?, ?)", id, _db.Now(),
                             nickname))
                continue;
            embedded::RecordScore(_db, ranking->at("uuid"), id, score);
            ++added;
        }
    });
    return added;
}

void ServiceOperator::SetMaintenance(bool on) {
    _db.SetSetting(service_setting::kMaintenance, on);
}

void ServiceOperator::Block(const std::string& player, const std::string& reason) {
    _db.Execute("UPDATE players SET blockedFor = ? WHERE id = ?", reason, IdOf(player));
}

void ServiceOperator::Unblock(const std::string& player) {
    // NULL is what stands for not blocked; Players reports even an empty reason as a block.
    _db.Execute("UPDATE players SET blockedFor = NULL WHERE id = ?", IdOf(player));
}

void ServiceOperator::ExpireTokens() {
    _db.Execute("UPDATE sessions SET expires = 0");
}

void ServiceOperator::SetClockOffset(std::chrono::milliseconds offset) {
    // Replaces the former offset and does not add to it.
    _db.SetSetting(service_setting::kClockOffset, offset.count());
}

void ServiceOperator::SetLatency(std::chrono::milliseconds latency) {
    _db.SetSetting(service_setting::kLatency, latency.count());
}

void ServiceOperator::SetOffline(bool offline) {
    _db.SetSetting(service_setting::kOffline, offline);
}

void ServiceOperator::FailCall(BackEndOperation operation, int status, int nth, int times) {
    // The row stores how many calls to let pass first: an nth of 3 with 2 times becomes skip 2,
    // times 2, for the third and fourth calls.
    if (nth < 1 || times < 1) Fail("calls are counted from 1");
    _db.Execute("INSERT INTO faults (operation, skip, times, status) VALUES (?, ?, ?, ?)", ToString(operation), nth - 1,
                times, status);
}

std::vector<ServiceOperator::Player> ServiceOperator::Players() {
    std::vector<Player> players;
    for (const Json& row : _db.Query("SELECT * FROM players WHERE coalesce(guestDigest, identity) NOTNULL")) {
        players.push_back({row["id"], PlainText(row["nickname"]), row["country"]});
        if (!row["blockedFor"].is_null()) players.back().blockedFor = PlainText(row["blockedFor"]);
    }
    return players;
}

// An empty kind equals the '' in the list and so matches every row. The limit has to cut from the
// newest end, hence the descending order and the reversal: of 150 entries with a limit of 100, the
// last 100 come back, oldest first.
std::vector<ServiceOperator::LogEntry> ServiceOperator::ReadLog(const std::string& kind, int limit) {
    std::vector<LogEntry> entries;
    for (const Json& row :
         _db.Query("SELECT * FROM eventLog WHERE ? IN ('', kind) ORDER BY serial DESC LIMIT ?", kind, limit))
        entries.push_back({ServiceDatabase::IsoTime(row["time"]), row["player"], row["kind"], row["body"]});
    std::ranges::reverse(entries);
    return entries;
}

std::string ServiceOperator::IdOf(const std::string& player) {
    // The nickname column ignores ASCII case in this comparison, while an id must match exactly.
    const auto row = _db.QueryOne("SELECT id FROM players WHERE id = ?1 OR nickname = ?1", player);
    if (!row) Fail("there is no player \"{}\"", player);
    return row->at("id");
}

// Compares with the digest of what was shipped last, not with what is published now. If A was
// shipped and an operator put B in its place, shipping A again leaves B, and shipping C replaces
// it. Call it inside a transaction, so that the content and its digest are stored together.
void ServiceOperator::IfShippedAnew(const std::string& piece, const Json& content,
                                    const std::function<void()>& publish) {
    const std::string name = "shipped/" + piece;
    const std::string digest = secrets::Digest(content.dump());
    if (_db.Setting(name) == digest) return;
    publish();
    _db.SetSetting(name, digest);
}

// A notice's id comes from its content, so one that has not changed stays marked as read.
void ServiceOperator::ReplaceShippedNotices(const std::vector<ServiceNotice>& notices) {
    const int64_t now = _db.Now();
    Json kept = Json::array();
    for (const Json& notice : Json(notices)) {
        kept.push_back(secrets::Digest(notice.dump()).substr(0, 32));
        // An unchanged notice already has its row, so the insert is ignored and its first posting
        // time stays.
        _db.Execute("INSERT OR IGNORE INTO notices VALUES (?, ?, TRUE, ?)", kept.back(), now, notice);
    }
    // The ids are bound as one JSON array, which json_each spreads into rows. An empty array
    // removes all shipped notices; those from PostNotice are not marked as shipped and stay.
    _db.Execute("DELETE FROM notices WHERE shipped AND uuid NOT IN (SELECT value FROM json_each(?))", kept);
}

}  // namespace ww
