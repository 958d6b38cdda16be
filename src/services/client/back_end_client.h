#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/client/back_end_server.h"

namespace ww {

class DeviceStore;
class RequestQueue;

/// A column map: a JSON object from column name to plain value.
using Param = Json;

/// One row's share of a transaction.
struct TransactionValue {
    std::string table;
    std::string inDate;
    Param param;
};

WW_ENUM(FederationType, Google, Apple);

/// Sees the requests that a client makes, how the service serves them, and their answers, and what the client forgets
/// of the device's keys without the service. `Sent` and `Answered` are called on the main thread, the others where the
/// service is called.
class BackEndWatcher {
public:
    virtual ~BackEndWatcher() = default;

    /// Before the service can see the request. Returns the number by which the others name it, or 0 to see no more of
    /// it.
    virtual uint64_t Sent(BackEndOperation operation, const Json& arguments) = 0;
    /// Just before the service is called, with what it is called with; a sign-in's arguments are known only now.
    virtual void Serving(uint64_t sent, const BackEndRequest& request) = 0;
    /// As soon as the service has answered, before the client acts on the answer.
    virtual void Served(uint64_t sent, const BackEndAnswer& answer) = 0;
    /// Before the request's completion runs.
    virtual void Answered(uint64_t sent, const BackEndAnswer& answer) = 0;
    /// Just before the client removes the guest credential from the device.
    virtual void ForgettingGuest() = 0;
};

/// The game's only way to the back end. Requests are served in the order they were made. A call with a completion
/// returns at once and completes in a later `Poll`; a call that returns its answer blocks, and sees what every earlier
/// request did. Main thread only.
class BackEndClient {
public:
    using Completion = std::function<void(const BackEndAnswer&)>;

    struct Options {
        /// Where this device keeps its token, guest credential and chart copies. Empty keeps them in memory.
        std::filesystem::path deviceFile;
        /// Serves requests on a thread of its own. Without it they are served inside `Poll`, on a fixed later frame.
        bool threaded = false;
    };

    BackEndClient(std::unique_ptr<BackEndServer> server, const Options& options);
    /// Serves what is still queued.
    ~BackEndClient();

    /// The newest client that exists, for code that has no container; null when there is none.
    static BackEndClient* Instance();
    /// The device file holds the token or the guest credential of an account. Makes no file that is not there.
    static bool HoldsAccountKeys(const std::filesystem::path& deviceFile);

    // The request queue.
    void Poll();
    /// Serves what is queued, and holds all completions back until `Resume`.
    void Pause();
    void Resume();
    /// A request completes no sooner than this many polls after it was made; at least 1.
    void SetLatency(int polls);
    /// No request waits for its completion.
    bool IsIdle() const;
    /// Null stops watching. A watcher hears of the requests it saw sent until they are answered, so it must outlive
    /// them.
    void Watch(BackEndWatcher* watcher) { _watcher = watcher; }
    /// Looks whether the service can be reached, without blocking.
    void CheckReachable(std::function<void(bool)> done);

    // Account. Every other request fails until the client is initialised.
    BackEndAnswer Initialize();
    bool IsInitialized() const { return _initialized; }
    void LoginWithStoredToken(Completion done);
    /// Signs in to the guest account whose credential this device holds, else to a new one.
    void GuestLogin(const std::string& note, Completion done);
    void FederatedLogin(const std::string& idToken, FederationType type, Completion done);
    void ChangeCustomToFederation(const std::string& idToken, FederationType type, Completion done);
    void WithdrawAccount(Completion done);
    /// Ends the token; the guest credential stays.
    BackEndAnswer Logout();
    void DeleteGuestInfo();
    /// The answer holds "row"."gamerId".
    BackEndAnswer GetUserInfo();
    void GetUserInfo(Completion done);
    void UpdateCountryCode(const std::string& country, Completion done);
    /// Empty until the signed-in player has chosen one.
    const std::string& UserNickName() const { return _nickname; }
    /// Writes the rows with the new nickname, in one step: the service does both or neither.
    void UpdateNickname(const std::string& nickname, const std::vector<TransactionValue>& values, Completion done);

    // These two need no sign-in.
    void GetServerTime(Completion done);
    void GetLatestVersion(Completion done);

    // The player's tables.
    void GetMyRow(const std::string& table, Completion done);
    void InsertRow(const std::string& table, const Param& param, Completion done);
    void UpdateRow(const std::string& table, const std::string& inDate, const Param& param, Completion done);
    void TransactionWrite(const std::vector<TransactionValue>& values, Completion done);

    // Charts and probability cards. The list's rows hold "chartName" and "selectedChartFileId".
    BackEndAnswer GetChartList();
    void GetChartList(Completion done);
    BackEndAnswer GetChartContents(const std::string& fileId);
    void GetChartAndSave(const std::string& fileId, Completion done);
    /// The JSON text that `GetChartAndSave` kept on the device.
    std::optional<std::string> GetLocalChartData(const std::string& fileId);
    void GetProbabilityCardList(Completion done);
    void DrawFromCard(const std::string& fileId, int count, Completion done);

    // Mail and notices.
    void GetPostList(int limit, Completion done);
    /// Claims the mail and writes the rows with it, in one step: the service does both or neither.
    void ReceivePostItem(const std::string& inDate, const std::vector<TransactionValue>& values, Completion done);
    void GetNoticeList(Completion done);

    // Rankings.
    void GetRankTableList(Completion done);
    void UpdateUserScore(const std::string& rankingUuid, const TransactionValue& score, Completion done);
    void GetRankList(const std::string& rankingUuid, int limit, int offset, Completion done);
    void GetMyRank(const std::string& rankingUuid, Completion done);
    void GetRankRewardList(const std::string& rankingUuid, Completion done);

    void InsertLog(const std::string& kind, const Param& columns, Completion done);

private:
    using Work = std::function<BackEndAnswer()>;
    /// A request as the watcher knows it.
    struct Watched {
        BackEndWatcher* watcher = nullptr;
        uint64_t sent = 0;
    };
    /// What reaches the service through `Exchange`.
    using Exchanging = std::function<BackEndAnswer(const Watched&)>;

    void Enqueue(Work work, Completion done);
    /// Queues a request, which the watcher sees.
    void Enqueue(BackEndOperation operation, const Json& arguments, Exchanging work, Completion done);
    void Send(BackEndOperation operation, Json arguments, Completion done);
    BackEndAnswer SendBlocking(BackEndOperation operation, Json arguments);
    BackEndAnswer RunBlocking(BackEndOperation operation, const Json& arguments, const Exchanging& work);
    Watched Announce(BackEndOperation operation, const Json& arguments);
    Completion KeepingNickname(Completion done);

    // These run behind the queue, as does every use of `_server`, `_device` and `_token`.
    BackEndAnswer Exchange(BackEndOperation operation, Json arguments, const Watched& watched);
    BackEndAnswer SignIn(BackEndOperation operation, Json arguments, const Watched& watched);
    void ForgetToken();

    std::unique_ptr<BackEndServer> _server;
    std::unique_ptr<DeviceStore> _device;
    std::string _token;
    /// Changes only while the main thread waits for `Initialize`.
    bool _initialized = false;
    std::string _nickname;
    std::unique_ptr<RequestQueue> _queue;
    BackEndWatcher* _watcher = nullptr;
};

}  // namespace ww
