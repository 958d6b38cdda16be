#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/client/back_end_client.h"
#include "services/embedded/service_draws.h"

namespace ww {

class ServiceOperator;

/// Keeps, in a file that outlives the process, each writing request as it is sent, as the service serves it and as it
/// is answered, each of the operator's controls as it is applied, and the client's removal of the guest credential.
/// Each line is written through before anything goes on: a kill at any moment leaves no acknowledged write unrecorded,
/// and no served one without the line that says it began. A line cut short by the kill was never acted upon.
///
/// What the service serves is kept with the game's clock, which the service keeps to in a run without its thread, with
/// the ids that it drew, and with the keys that it gave the device. Secrets are kept only as digests, and a platform's
/// id token only as the identity it proves.
class WriteJournal final : public BackEndWatcher {
public:
    /// Starts the file anew.
    explicit WriteJournal(const std::filesystem::path& file);
    ~WriteJournal() override;
    WriteJournal(const WriteJournal&) = delete;

    uint64_t Sent(BackEndOperation operation, const Json& arguments) override;
    void Serving(uint64_t sent, const BackEndRequest& request) override;
    void Served(uint64_t sent, const BackEndAnswer& answer) override;
    void Answered(uint64_t sent, const BackEndAnswer& answer) override;
    void ForgettingGuest() override;

    /// Random ids and secrets, which the journal keeps with the request that they are drawn for.
    ServiceDraws Draws();
    /// The game is handed a paid purchase to deliver, as it is bought or again at a later start.
    void Delivering(const std::string& transactionId, const std::string& productId);
    enum class Moment { Delivery, SignIn };
    /// Ends the process, as a kill would, so many lines after the first that it writes of the moment: the line that a
    /// paid purchase is handed to the game, or that a sign-in is sent.
    void KillAfter(Moment moment, int lines);
    /// Keeps one of the operator's controls (see `ApplyControl`), and applies it.
    void Operate(ServiceOperator& service, const Json& control);
    /// Whether the game has been told that a write of this request succeeded.
    bool Acknowledged(BackEndOperation operation);

private:
    void Append(const Json& line);
    void Drew(const char* kind, const std::string& value);

    int _file = -1;
    uint64_t _lastSent = 0;
    /// The writing requests whose answers are awaited.
    std::map<uint64_t, BackEndOperation> _open;
    /// The requests of which a write has been acknowledged.
    std::set<BackEndOperation> _acknowledged;
    /// Serving may happen on another thread.
    std::mutex _mutex;
    /// What the service has drawn for the request it is serving.
    Json _drawn = Json::object();
    std::optional<Moment> _killAt;
    /// Lines to write before the kill, once its moment has come.
    int _linesToKill = 0;
    bool _killArmed = false;
};

/// Applies a control of the form {"control": "FailCall", "operation": "Transaction", "status": 500}; the others are
/// "SetLatency" with "ms", "SetMaintenance" and "SetOffline" with "on", "SetLatestVersion" with "version" and "type",
/// and "ExpireTokens".
void ApplyControl(ServiceOperator& service, const Json& control);

/// One writing request of a journal, as the game knows it.
struct JournalWrite {
    enum Outcome { InFlight, Succeeded, Failed };

    uint64_t sent = 0;
    BackEndOperation operation{};
    Json arguments;
    /// What the game was answered.
    Outcome outcome = InFlight;
};

/// A paid purchase that the game was handed to deliver.
struct JournalDelivery {
    std::string transactionId, productId;
    /// The last request sent before it; the write that carries its goods comes later.
    uint64_t after = 0;
};

/// What a journal says has happened; a last line cut short counts as not written.
struct Journal {
    /// In the order of sending.
    std::vector<JournalWrite> writes;
    /// What the service saw, in order: each request that it began to serve, {"serving": sent, "operation", "arguments",
    /// "token" (a digest, or empty), "time" (ticks since 1970)}, with "served": {"ok", "status", "ids", "secrets", and
    /// "keys" with "tokenDigest" and "credentialDigest" where it gave the device those} once it had answered; each of
    /// the operator's controls; and {"forgetting": "guest"} where the client went on to remove the guest credential.
    std::vector<Json> events;
    /// Whether the last line is a control, whose work the kill may have cut short.
    bool endsInControl = false;
    std::vector<JournalDelivery> deliveries;
    /// Lines that no single writer could have written: one that says again what an earlier one said.
    std::vector<std::string> repeated;
};

Journal ReadJournal(const std::filesystem::path& file);

/// The files of one round of play: the service file as it was before, and what the round left behind.
struct RoundFiles {
    /// A copy taken before the round; the replay works on copies of it.
    std::filesystem::path serviceBefore;
    std::filesystem::path serviceAfter;
    /// The device's file, which holds its sign-in, as it was before the round and as the round left it.
    std::filesystem::path deviceBefore, device;
    /// The keys of the practice platform accounts, with which the replay proves the identities that the journal names.
    std::filesystem::path identities;
    /// The device's preferences as the round left them: how the next start signs in, and the purchases still owed.
    std::filesystem::path preferences;
};

struct JournalCheck {
    /// Acknowledged writes that a difference touches, and each other loss: of the device's way to its account, or of an
    /// acknowledged write that the journal shows the service did not serve as it was sent.
    int lost = 0;
    /// The other differences.
    int torn = 0;
    /// Whether the device was to reach an account at the end, by its token or its guest credential.
    bool deviceChecked = false;
    /// Whether, at the kill, a sign-in had been sent and its answer not yet handed to the game; and a paid purchase's
    /// goods had been sent while the device still owed it.
    bool signInInFlight = false, deliveryInFlight = false;
    int acknowledged = 0;
    /// By the name of the request.
    std::map<std::string, int> acknowledgedBy;
    std::vector<std::string> findings;
};

/// Replays the round on a copy of the service file as it was before, through the service's own code: every request
/// that the service served as the journal says it answered, the operator's controls where they came, and the request
/// it had begun to serve, or the control it had begun to apply, at the kill either whole or not at all. The service
/// file after the round must equal one of these replays in every table that holds the players' state (players,
/// sessions, rows, mail, scores, event log); an id or secret that the journal cannot know is bound to what the file
/// holds, one to one. Every acknowledged write must have been served, and every served one as it was sent. The device
/// must reach, by its token and by its guest credential, the accounts that the keys it held before the round reach in
/// that replay, changed only as the client changes them after what the service served, or as it removes the guest
/// credential; a sign-in must take the keys that the device was to hold, and once the game has its answer the device
/// holds the keys it gave. A token whose sign-in has ended reaches no account. The device's preferences must lead the
/// next start to the account that its keys are to reach, both by the token and by the way that outlives the token (the
/// guest credential, or the platform account, that the last login type names), and it must owe no purchase whose goods
/// the service holds. The journal must be one that a single writer wrote: no line twice, requests served in the order
/// they were sent. The findings are the differences of the closest replay.
JournalCheck CheckRound(const Journal& journal, const RoundFiles& files);

/// Copies a service or device file that nothing has open, with its write-ahead log; a missing file copies as none.
void CopyDataFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace ww
