/*
 * Turns the game's calls into requests to the back-end server and passes them through one queue,
 * which keeps them in order. The usual path is `Send`: it announces the request to the watcher,
 * queues an `Exchange` with the server and hands the answer to the completion, while blocking
 * calls take the same steps but wait. Sign-ins, withdrawal and sign-out wrap `Exchange` in work of
 * their own, so that the token and the device's keys change within the same queued step.
 * `Initialize` has to succeed first, because `Exchange` refuses requests until then.
 */
#include "services/client/back_end_client.h"

#include "services/client/device_store.h"
#include "services/client/request_queue.h"

namespace ww {
namespace {

using Op = BackEndOperation;

const std::string kTokenKey = "token";
const std::string kGuestKey = "guest";
// Keeps chart copies apart from the keys above: a chart with the file id "token" is stored as
// "chart/token" and cannot overwrite the token.
const std::string kChartKeyPrefix = "chart/";

// Not owned, and in order of construction, so the newest is last. Each client adds itself and its
// destructor takes it out.
std::vector<BackEndClient*> clients;

Json Arguments(const TransactionValue& value) {
    return {{"table", value.table}, {"inDate", value.inDate}, {"columns", value.param}};
}

Json Updates(const std::vector<TransactionValue>& values) {
    // Starts as an array, so that no values give an empty list and not a JSON null.
    Json updates = Json::array();
    for (const TransactionValue& value : values) updates.push_back(Arguments(value));
    return updates;
}

}  // namespace

BackEndClient::BackEndClient(std::unique_ptr<BackEndServer> server, const Options& options)
    : _server(std::move(server)),
      _device(std::make_unique<DeviceStore>(options.deviceFile)),
      _queue(std::make_unique<RequestQueue>(options.threaded)) {
    // Comes after all members are built, so a constructor that throws leaves no dead pointer in
    // the list.
    clients.push_back(this);
}

// Members are destroyed in reverse order of declaration, so `_queue` goes before `_server`,
// `_device` and `_token`, which its remaining work still uses. Declaring it above them would let
// that work run on destroyed members.
BackEndClient::~BackEndClient() {
    std::erase(clients, this);
}

// With two clients alive this gives the second, and the first again once the second is destroyed.
BackEndClient* BackEndClient::Instance() {
    return clients.empty() ? nullptr : clients.back();
}

bool BackEndClient::HoldsAccountKeys(const std::filesystem::path& deviceFile) {
    if (deviceFile.empty() || !std::filesystem::exists(deviceFile)) return false;
    DeviceStore device(deviceFile);
    // Either key is enough: after `Logout` the token is gone, but a guest credential still counts.
    return device.Get(kTokenKey) || device.Get(kGuestKey);
}

void BackEndClient::Poll() {
    _queue->Poll();
}

void BackEndClient::Pause() {
    _queue->Pause();
}

void BackEndClient::Resume() {
    _queue->Resume();
}

void BackEndClient::SetLatency(int polls) {
    _queue->SetLatency(polls);
}

bool BackEndClient::IsIdle() const {
    return _queue->IsIdle();
}

// Goes round `Exchange`, so it works before `Initialize` and the watcher does not hear of it. The
// result travels as the value of an answer that is itself a success, which is why `done` gets the
// value and not `IsSuccess`.
void BackEndClient::CheckReachable(std::function<void(bool)> done) {
    Enqueue([this] { return BackEndAnswer::Success(_server->IsReachable()); },
            [done = std::move(done)](const BackEndAnswer& answer) { done(answer.value != false); });
}

BackEndAnswer BackEndClient::Initialize() {
    return _queue->RunBlocking([this] {
        // Calls the server directly, because `Exchange` would refuse while `_initialized` is
        // false. A repeated call that fails clears the flag again.
        BackEndAnswer answer = _server->Handle({Op::Initialize});
        _initialized = answer.IsSuccess();
        return answer;
    });
}

void BackEndClient::LoginWithStoredToken(Completion done) {
    const auto signIn = [this](const Watched& watched) {
        // Read when the work runs and not when the call is made, so it finds the token that an
        // earlier queued sign-in stored. That is also why the request is announced without
        // arguments.
        const auto token = _device->Get(kTokenKey);
        // Ends here without reaching the service, so the watcher hears `Sent` and `Answered` but
        // neither call in between.
        if (!token) return BackEndAnswer::Failure(status::kBadRequest, "no token is stored on this device");
        return SignIn(Op::TokenSignIn, {{"token", *token}}, watched);
    };
    Enqueue(Op::TokenSignIn, Json::object(), signIn, KeepingNickname(std::move(done)));
}

void BackEndClient::GuestLogin(const std::string& note, Completion done) {
    const auto signIn = [this, note](const Watched& watched) {
        // The credential is looked up behind the queue, so a `GuestLogin` made right after
        // `DeleteGuestInfo` no longer sends the old one.
        return SignIn(Op::GuestSignIn, {{"credential", _device->Get(kGuestKey).value_or("")}, {"note", note}}, watched);
    };
    Enqueue(Op::GuestSignIn, {{"note", note}}, signIn, KeepingNickname(std::move(done)));
}

void BackEndClient::FederatedLogin(const std::string& idToken, FederationType type, Completion done) {
    const Json arguments = {{"idToken", idToken}, {"type", ToString(type)}};
    const auto signIn = [this, arguments](const Watched& watched) {
        return SignIn(Op::FederatedSignIn, arguments, watched);
    };
    Enqueue(Op::FederatedSignIn, arguments, signIn, KeepingNickname(std::move(done)));
}

// A plain `Send`, so the session's token and the stored guest credential stay as they are.
void BackEndClient::ChangeCustomToFederation(const std::string& idToken, FederationType type, Completion done) {
    Send(Op::Link, {{"idToken", idToken}, {"type", ToString(type)}}, std::move(done));
}

void BackEndClient::WithdrawAccount(Completion done) {
    const auto withdraw = [this](const Watched& watched) {
        BackEndAnswer answer = Exchange(Op::Withdraw, Json::object(), watched);
        // A refused withdrawal keeps the token, so the session goes on. The guest credential is
        // not touched here; `DeleteGuestInfo` removes it.
        if (answer.IsSuccess()) ForgetToken();
        return answer;
    };
    Enqueue(Op::Withdraw, Json::object(), withdraw, KeepingNickname(std::move(done)));
}

BackEndAnswer BackEndClient::Logout() {
    _nickname.clear();
    return RunBlocking(Op::SignOut, Json::object(), [this](const Watched& watched) {
        BackEndAnswer answer = Exchange(Op::SignOut, Json::object(), watched);
        // Unlike in a withdrawal, the token goes whatever the service answers, so this device is
        // signed out even when it cannot be reached.
        ForgetToken();
        return answer;
    });
}

// Queued although it needs no service, because the device store is used only behind the queue and
// sign-ins made earlier have to finish first. The watcher is the one set at the time of the call.
void BackEndClient::DeleteGuestInfo() {
    const auto remove = [this, watcher = _watcher] {
        if (watcher) watcher->ForgettingGuest();
        _device->Remove(kGuestKey);
        return BackEndAnswer::Success();
    };
    Enqueue(remove, {});
}

BackEndAnswer BackEndClient::GetUserInfo() {
    return SendBlocking(Op::UserInfo, Json::object());
}

void BackEndClient::GetUserInfo(Completion done) {
    Send(Op::UserInfo, Json::object(), std::move(done));
}

void BackEndClient::UpdateCountryCode(const std::string& country, Completion done) {
    Send(Op::UpdateCountry, {{"country", country}}, std::move(done));
}

void BackEndClient::UpdateNickname(const std::string& nickname, const std::vector<TransactionValue>& values,
                                   Completion done) {
    // `KeepingNickname` takes the name from the answer and not from the argument, so what the
    // service returns is what `UserNickName` shows.
    Send(Op::UpdateNickname, {{"nickname", nickname}, {"updates", Updates(values)}}, KeepingNickname(std::move(done)));
}

void BackEndClient::GetServerTime(Completion done) {
    Send(Op::ServerTime, Json::object(), std::move(done));
}

void BackEndClient::GetLatestVersion(Completion done) {
    Send(Op::LatestVersion, Json::object(), std::move(done));
}

void BackEndClient::GetMyRow(const std::string& table, Completion done) {
    Send(Op::GetRow, {{"table", table}}, std::move(done));
}

void BackEndClient::InsertRow(const std::string& table, const Param& param, Completion done) {
    Send(Op::InsertRow, {{"table", table}, {"columns", param}}, std::move(done));
}

void BackEndClient::UpdateRow(const std::string& table, const std::string& inDate, const Param& param,
                              Completion done) {
    Send(Op::UpdateRow, Arguments({table, inDate, param}), std::move(done));
}

void BackEndClient::TransactionWrite(const std::vector<TransactionValue>& values, Completion done) {
    Send(Op::Transaction, {{"updates", Updates(values)}}, std::move(done));
}

BackEndAnswer BackEndClient::GetChartList() {
    return SendBlocking(Op::ChartList, Json::object());
}

void BackEndClient::GetChartList(Completion done) {
    Send(Op::ChartList, Json::object(), std::move(done));
}

BackEndAnswer BackEndClient::GetChartContents(const std::string& fileId) {
    return SendBlocking(Op::ChartContents, {{"fileId", fileId}});
}

void BackEndClient::GetChartAndSave(const std::string& fileId, Completion done) {
    const Json arguments = {{"fileId", fileId}};
    const auto fetch = [this, fileId, arguments](const Watched& watched) {
        BackEndAnswer answer = Exchange(Op::ChartContents, arguments, watched);
        // Saved within the queued work, so the copy is there before the completion runs. A failed
        // request leaves an older copy in place.
        if (answer.IsSuccess()) _device->Set(kChartKeyPrefix + fileId, answer.value.dump());
        return answer;
    };
    Enqueue(Op::ChartContents, arguments, fetch, std::move(done));
}

// Waits for the requests made before it, so it finds the copy of a `GetChartAndSave` that was only
// just queued. The text leaves through the captured variable, and is null when the device has no
// copy.
std::optional<std::string> BackEndClient::GetLocalChartData(const std::string& fileId) {
    std::optional<std::string> text;
    _queue->RunBlocking([&] {
        text = _device->Get(kChartKeyPrefix + fileId);
        return BackEndAnswer::Success();
    });
    return text;
}

void BackEndClient::GetProbabilityCardList(Completion done) {
    Send(Op::CardList, Json::object(), std::move(done));
}

void BackEndClient::DrawFromCard(const std::string& fileId, int count, Completion done) {
    Send(Op::Draw, {{"fileId", fileId}, {"count", count}}, std::move(done));
}

void BackEndClient::GetPostList(int limit, Completion done) {
    Send(Op::PostList, {{"limit", limit}}, std::move(done));
}

void BackEndClient::ReceivePostItem(const std::string& inDate, const std::vector<TransactionValue>& values,
                                    Completion done) {
    Send(Op::ReceivePost, {{"inDate", inDate}, {"updates", Updates(values)}}, std::move(done));
}

void BackEndClient::GetNoticeList(Completion done) {
    Send(Op::NoticeList, Json::object(), std::move(done));
}

void BackEndClient::GetRankTableList(Completion done) {
    Send(Op::RankingList, Json::object(), std::move(done));
}

void BackEndClient::UpdateUserScore(const std::string& rankingUuid, const TransactionValue& score, Completion done) {
    Json arguments = Arguments(score);
    // The ranking's id joins "table", "inDate" and "columns" in one flat object.
    arguments["uuid"] = rankingUuid;
    Send(Op::SubmitScore, std::move(arguments), std::move(done));
}

void BackEndClient::GetRankList(const std::string& rankingUuid, int limit, int offset, Completion done) {
    Send(Op::RankingRows, {{"uuid", rankingUuid}, {"limit", limit}, {"offset", offset}}, std::move(done));
}

void BackEndClient::GetMyRank(const std::string& rankingUuid, Completion done) {
    Send(Op::MyRank, {{"uuid", rankingUuid}}, std::move(done));
}

void BackEndClient::GetRankRewardList(const std::string& rankingUuid, Completion done) {
    Send(Op::RankingRewards, {{"uuid", rankingUuid}}, std::move(done));
}

void BackEndClient::InsertLog(const std::string& kind, const Param& columns, Completion done) {
    Send(Op::InsertLog, {{"kind", kind}, {"columns", columns}}, std::move(done));
}

void BackEndClient::Enqueue(Work work, Completion done) {
    _queue->Enqueue(std::move(work), std::move(done));
}

void BackEndClient::Enqueue(Op operation, const Json& arguments, Exchanging work, Completion done) {
    // Fixed when the call is made and copied into both lambdas, so the watcher that saw `Sent`
    // also gets the later calls, even if `Watch` has set another one since.
    const Watched watched = Announce(operation, arguments);
    Enqueue([work = std::move(work), watched] { return work(watched); },
            [watched, done = std::move(done)](const BackEndAnswer& answer) {
                // A number of 0 means no watcher or one that declined, so this test also covers
                // the null pointer. It comes before `done`, so requests that the completion makes
                // are announced after this answer.
                if (watched.sent) watched.watcher->Answered(watched.sent, answer);
                if (done) done(answer);
            });
}

void BackEndClient::Send(Op operation, Json arguments, Completion done) {
    // Captures copies, because the work runs after this call has returned.
    const auto exchange = [this, operation, arguments](const Watched& watched) {
        return Exchange(operation, arguments, watched);
    };
    Enqueue(operation, arguments, exchange, std::move(done));
}

BackEndAnswer BackEndClient::SendBlocking(Op operation, Json arguments) {
    return RunBlocking(operation, arguments,
                       [&](const Watched& watched) { return Exchange(operation, arguments, watched); });
}

// Takes the steps of a queued request, but waits, and calls `Answered` itself before the caller
// gets the answer.
BackEndAnswer BackEndClient::RunBlocking(Op operation, const Json& arguments, const Exchanging& work) {
    const Watched watched = Announce(operation, arguments);
    BackEndAnswer answer = _queue->RunBlocking([&] { return work(watched); });
    if (watched.sent) watched.watcher->Answered(watched.sent, answer);
    return answer;
}

BackEndClient::Watched BackEndClient::Announce(Op operation, const Json& arguments) {
    if (!_watcher) return {};
    return {_watcher, _watcher->Sent(operation, arguments)};
}

// Sets the nickname before `done` runs, so the completion can already read it. It runs with the
// completion and not behind the queue, so `_nickname` stays on the main thread. A failure keeps
// the old name; a success without a "nickname" clears it.
BackEndClient::Completion BackEndClient::KeepingNickname(Completion done) {
    return [this, done = std::move(done)](const BackEndAnswer& answer) {
        if (answer.IsSuccess()) _nickname = answer.value.value("nickname", "");
        if (done) done(answer);
    };
}

BackEndAnswer BackEndClient::Exchange(Op operation, Json arguments, const Watched& watched) {
    // Comes before the watcher is told, as nothing is served.
    if (!_initialized) return BackEndAnswer::Failure(status::kUnreachable, "the client is not initialised");
    // The token is read when the request is served, so one queued right behind a sign-in already
    // carries the new token.
    const BackEndRequest request{operation, std::move(arguments), _token};
    if (watched.sent) watched.watcher->Serving(watched.sent, request);
    BackEndAnswer answer = _server->Handle(request);
    if (watched.sent) watched.watcher->Served(watched.sent, answer);
    return answer;
}

// Stores the secrets of a successful sign-in and takes them out of the answer. An answer without a
// credential leaves the stored one as it is.
BackEndAnswer BackEndClient::SignIn(Op operation, Json arguments, const Watched& watched) {
    BackEndAnswer answer = Exchange(operation, std::move(arguments), watched);
    if (!answer.IsSuccess()) return answer;
    // The secrets stop here: the game never sees them.
    if (answer.value.contains("credential")) _device->Set(kGuestKey, answer.value["credential"]);
    // Kept twice: in memory for the requests of this session, and on the device for a later
    // `LoginWithStoredToken`.
    _token = answer.value.at("token");
    _device->Set(kTokenKey, _token);
    // Removed before the answer leaves the queue, so neither the completion nor `Answered` sees
    // them. `Served` has already run with both still in it.
    answer.value.erase("credential");
    answer.value.erase("token");
    return answer;
}

// Both copies have to go: with the one on the device left, `LoginWithStoredToken` would send it
// again.
void BackEndClient::ForgetToken() {
    _token.clear();
    _device->Remove(kTokenKey);
}

}  // namespace ww
