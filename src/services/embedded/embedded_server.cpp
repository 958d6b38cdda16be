/*
 * Answers back-end requests inside the game's own process. `Handle` calls `Answer`, which checks
 * that the service is reachable, reads the operator's latency, uses up a planned fault if there is
 * one, and otherwise runs `Serve` inside a database transaction. `Serve` finds the operation's
 * route, applies the maintenance and sign-in rules, and calls the handler with a `Call`. A handler
 * refuses by throwing a `Refusal` through the transaction, and `Answer` turns it back into a plain
 * failure answer.
 */
#include "services/embedded/embedded_server.h"

#include <map>
#include <thread>

#include "services/client/typed_value.h"
#include "services/embedded/handlers.h"

namespace ww {
namespace embedded {
namespace {

BackEndAnswer Initialize(const Call&) {
    return BackEndAnswer::Success();
}

BackEndAnswer ServerTime(const Call& call) {
    return BackEndAnswer::Success({{"utcTime", ServiceDatabase::IsoTime(call.db.Now())}});
}

// A setting that was never stored reads as null, which is answered as not found rather than as an
// empty success.
BackEndAnswer LatestVersion(const Call& call) {
    Json version = call.db.Setting(service_setting::kLatestVersion);
    if (version.is_null()) Refuse(status::kNotFound, "no version is published");
    return BackEndAnswer::Success(std::move(version));
}

// The columns are stored as their JSON text, whatever their shape. A request without `kind` or
// `columns` makes `at` throw, so it ends as a server error and not as a refusal.
BackEndAnswer InsertLog(const Call& call) {
    call.db.Execute("INSERT INTO eventLog (time, player, kind, body) VALUES (?, ?, ?, ?)", call.db.Now(), call.player,
                    call.Text("kind"), call.Argument("columns").dump());
    return BackEndAnswer::Success();
}

enum class Access {
    Always,    ///< Also during maintenance.
    Anyone,    ///< Without a sign-in.
    SignedIn,  ///< With the token of a player who is not blocked.
};

struct Route {
    BackEndAnswer (*handle)(const Call&);
    // A route that names no access falls back to the strictest one, so a forgotten entry demands a
    // token instead of opening the operation.
    Access access = Access::SignedIn;
};

// The map is built on the first call and shared afterwards. An operation without an entry makes
// `at` throw, which `Answer` reports as a server error, so a new operation needs its row here as
// well as its handler.
const Route& RouteOf(BackEndOperation operation) {
    using Op = BackEndOperation;
    static const std::map<Op, Route> routes = {
        {Op::Initialize, {Initialize, Access::Always}},
        {Op::ServerTime, {ServerTime, Access::Always}},
        {Op::LatestVersion, {LatestVersion, Access::Always}},
        {Op::SignOut, {SignOut, Access::Always}},
        {Op::TokenSignIn, {TokenSignIn, Access::Anyone}},
        {Op::GuestSignIn, {GuestSignIn, Access::Anyone}},
        {Op::FederatedSignIn, {FederatedSignIn, Access::Anyone}},
        {Op::ChartList, {ChartList, Access::Anyone}},
        {Op::ChartContents, {ChartContents, Access::Anyone}},
        {Op::Link, {Link}},
        {Op::Withdraw, {Withdraw}},
        {Op::UserInfo, {UserInfo}},
        {Op::UpdateCountry, {UpdateCountry}},
        {Op::UpdateNickname, {UpdateNickname}},
        {Op::GetRow, {GetRow}},
        {Op::InsertRow, {InsertRow}},
        {Op::UpdateRow, {UpdateRow}},
        {Op::Transaction, {Transaction}},
        {Op::CardList, {CardList}},
        {Op::Draw, {Draw}},
        {Op::PostList, {PostList}},
        {Op::ReceivePost, {ReceivePost}},
        {Op::NoticeList, {NoticeList}},
        {Op::RankingList, {RankingList}},
        {Op::SubmitScore, {SubmitScore}},
        {Op::RankingRows, {RankingRows}},
        {Op::MyRank, {MyRank}},
        {Op::RankingRewards, {RankingRewards}},
        {Op::InsertLog, {InsertLog}},
    };
    return routes.at(operation);
}

}  // namespace

BackEndAnswer RowsAnswer(const Json& rows) {
    return BackEndAnswer::Success({{"rows", TypedRows(rows)}});
}

}  // namespace embedded

EmbeddedServer::EmbeddedServer(std::shared_ptr<ServiceDatabase> database, uint64_t seed, Waiting waiting)
    : _db(std::move(database)), _random(seed), _waiting(waiting) {}

// `latency` is handed over by reference so that its value survives when `Answer` returns early or
// catches a refusal: failures are delayed like successes. It stays zero when the service is
// unreachable, because the setting is not read then.
BackEndAnswer EmbeddedServer::Handle(const BackEndRequest& request) {
    std::chrono::milliseconds latency{0};
    BackEndAnswer answer = Answer(request, latency);
    if (_waiting == Waiting::GameClock) answer.delay = latency;
    return answer;
}

// The try block spans the whole function, so errors from reading the settings or the planned
// faults also become answers.
BackEndAnswer EmbeddedServer::Answer(const BackEndRequest& request, std::chrono::milliseconds& latency) try {
    if (!IsReachable()) return BackEndAnswer::Failure(status::kUnreachable, "the service cannot be reached");
    latency = std::chrono::milliseconds(_db->Setting(service_setting::kLatency, 0).get<int>());
    // The wait comes before any transaction of this request begins, so the service file is not
    // held while the thread sleeps.
    if (_waiting == Waiting::Sleep) std::this_thread::sleep_for(latency);
    BackEndAnswer answer;
    // A planned fault is used up in a transaction of its own, which a refusal does not undo.
    if (auto fault = TakePlannedFault(request.operation)) return std::move(*fault);
    // `answer` is assigned only when `Serve` returns. A refusal leaves through `Atomically`, which
    // undoes the writes, and reaches the handler below.
    _db->Atomically([&] { answer = Serve(request); });
    return answer;
} catch (const embedded::Refusal& refusal) {
    return refusal.answer;
} catch (const std::exception& error) {
    return BackEndAnswer::Failure(status::kServerError, error.what());
}

// Only a stored `true` takes the service offline. A missing setting is null, which differs from
// `true`, so a new service file counts as reachable.
bool EmbeddedServer::IsReachable() {
    return _db->Setting(service_setting::kOffline) != true;
}

std::optional<BackEndAnswer> EmbeddedServer::TakePlannedFault(BackEndOperation operation) {
    const std::string name = ToString(operation);
    // Looks before opening a transaction, so an operation without planned faults costs one read
    // and no write.
    if (!_db->QueryOne("SELECT id FROM faults WHERE operation = ?", name)) return std::nullopt;
    std::optional<BackEndAnswer> answer;
    _db->Atomically([&] {
        // `skip` is how many requests still pass before the fault is due, and `times` how many
        // then fail. With skip 2 and times 1, two requests find skip at 2 and 1 and are served
        // normally; the third finds 0, fails, and brings `times` to 0, which removes the row.
        if (const auto due = _db->QueryOne("SELECT status FROM faults WHERE operation = ? AND skip = 0", name))
            answer = BackEndAnswer::Failure(due->at("status"), "the operator made this request fail");
        // SQL evaluates both expressions on the old row, so the request that lowers `skip` from 1
        // to 0 does not also use up one of `times`. The due check has to run before this update
        // for the same reason.
        _db->Execute("UPDATE faults SET skip = max(skip - 1, 0), times = times - (skip = 0) WHERE operation = ?", name);
        _db->Execute("DELETE FROM faults WHERE times <= 0");
    });
    return answer;
}

BackEndAnswer EmbeddedServer::Serve(const BackEndRequest& request) {
    using embedded::Access;
    const auto& [handle, access] = embedded::RouteOf(request.operation);
    // Maintenance is checked before the token, so a signed-in player gets the maintenance message
    // even when the token is no longer valid.
    if (access != Access::Always && _db->Setting(service_setting::kMaintenance) == true)
        embedded::Refuse(status::kUnauthorized, "serverStatus: the service is under maintenance");
    const std::string player = access == Access::SignedIn ? embedded::Authenticate(*_db, request.token) : "";
    // The `Call` refers to the database, the random stream and the request without owning them. It
    // lives only until the handler returns, so a handler must not keep it.
    return handle({*_db, _random, request, player});
}

}  // namespace ww
