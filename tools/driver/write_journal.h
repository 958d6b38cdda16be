#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/client/back_end_client.h"

namespace ww {

/// Keeps, in a file that outlives the process, each writing request as it is sent and each answer before the game
/// acts on it. A kill at any moment therefore leaves no acknowledged write unrecorded; a line cut short by the kill
/// was never acted upon.
class WriteJournal final : public BackEndWatcher {
public:
    /// Starts the file anew.
    explicit WriteJournal(const std::filesystem::path& file);
    ~WriteJournal() override;
    WriteJournal(const WriteJournal&) = delete;

    uint64_t Sent(BackEndOperation operation, const Json& arguments) override;
    void Answered(uint64_t sent, const BackEndAnswer& answer) override;

private:
    void Append(const Json& line);

    int _file = -1;
    uint64_t _lastSent = 0;
    /// The writing requests whose answers are awaited.
    std::set<uint64_t> _open;
};

/// One writing request of a journal, in the order of sending, which is the order in which the service served them.
struct JournalWrite {
    enum Outcome { InFlight, Succeeded, Failed };

    uint64_t sent = 0;
    BackEndOperation operation{};
    Json arguments;
    Outcome outcome = InFlight;
    /// The row that a successful insert made.
    std::string insertedInDate;
};

/// What a journal says has happened; a last line cut short counts as not written.
std::vector<JournalWrite> ReadJournal(const std::filesystem::path& file);

/// What the service holds of what the game writes.
struct ServiceState {
    /// By table and row id, the row's columns.
    std::map<std::pair<std::string, std::string>, Json> rows;
    /// The mail that can still be claimed.
    std::set<std::string> mail;
    /// In lower case.
    std::set<std::string> nicknames;
    /// By kind and columns, how many entries the event log holds.
    std::map<std::pair<std::string, std::string>, int> log;
};

/// Opens the service file as the service does, so that damage throws.
ServiceState ReadServiceState(const std::filesystem::path& serviceFile);

struct JournalCheck {
    /// Acknowledged writes of which something is missing.
    int lost = 0;
    /// Writes that show otherwise than all or nothing of what their answers said: of one that may have been served,
    /// some columns hold their values while others hold neither theirs nor those of a later write; of a refused one,
    /// anything at all. The mail of a claim counts as a column, which is gone when the claim was served.
    int torn = 0;
    int acknowledged = 0;
    /// By the name of the request.
    std::map<std::string, int> acknowledgedBy;
    std::vector<std::string> findings;
};

/// Compares a journal with what the service held before its first write and holds after its last. A column may also
/// hold the value of a later write that may have been served: one acknowledged, or one without an answer.
JournalCheck CheckJournal(const std::vector<JournalWrite>& journal, const ServiceState& before,
                          const ServiceState& after);

}  // namespace ww
