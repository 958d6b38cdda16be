#include "driver/write_journal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "driver/temp_folder.h"
#include "services/embedded/service_database.h"

namespace ww {
namespace {

using Op = BackEndOperation;

bool IsWriting(Op operation) {
    switch (operation) {
        case Op::InsertRow:
        case Op::UpdateRow:
        case Op::Transaction:
        case Op::SubmitScore:
        case Op::ReceivePost:
        case Op::UpdateNickname:
        case Op::InsertLog:
        case Op::Withdraw:
            return true;
        default:
            return false;
    }
}

/// Objects compared whatever the order of their members.
std::string Canonical(const Json& value) {
    return nlohmann::json::parse(value.dump()).dump();
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Table, row id and column.
using Cell = std::tuple<std::string, std::string, std::string>;

struct Part {
    Cell cell;
    std::string value;
};

std::vector<Part> PartsOf(const JournalWrite& write) {
    std::vector<Part> parts;
    const auto add = [&](const Json& update, const std::string& inDate) {
        if (inDate.empty()) return;
        for (const auto& [column, value] : update.at("columns").items())
            parts.push_back({{update.at("table").get<std::string>(), inDate, column}, Canonical(value)});
    };
    const Json& arguments = write.arguments;
    switch (write.operation) {
        case Op::InsertRow:
            add(arguments, write.insertedInDate);
            break;
        case Op::UpdateRow:
        case Op::SubmitScore:
            add(arguments, arguments.at("inDate").get<std::string>());
            break;
        default:
            // A transaction, or any other request that carries row updates.
            if (arguments.contains("updates"))
                for (const Json& update : arguments["updates"]) add(update, update.at("inDate").get<std::string>());
    }
    return parts;
}

class Checker {
public:
    Checker(const std::vector<JournalWrite>& journal, const ServiceState& before, const ServiceState& after)
        : _journal(journal), _before(before), _after(after) {
        for (size_t index = 0; index < journal.size(); ++index) {
            _parts.push_back(PartsOf(journal[index]));
            if (journal[index].outcome == JournalWrite::Failed) continue;
            for (const Part& part : _parts.back()) _history[part.cell].push_back({index, part.value});
        }
    }

    JournalCheck Run() {
        std::map<std::pair<std::string, std::string>, int> logged;
        for (size_t index = 0; index < _journal.size(); ++index) {
            const JournalWrite& write = _journal[index];
            if (write.outcome == JournalWrite::Failed) {
                CheckNoneShows(index);
                continue;
            }
            if (write.outcome == JournalWrite::Succeeded) {
                ++_check.acknowledged;
                ++_check.acknowledgedBy[ToString(write.operation)];
                CheckKept(index);
                if (write.operation == Op::InsertLog)
                    ++logged[{write.arguments.at("kind").get<std::string>(), Canonical(write.arguments.at("columns"))}];
            }
            CheckWhole(index);
        }
        for (const auto& [entry, count] : logged) {
            const auto held = [&](const ServiceState& state) {
                const auto found = state.log.find(entry);
                return found == state.log.end() ? 0 : found->second;
            };
            if (const int missing = count - (held(_after) - held(_before)); missing > 0) {
                _check.lost += missing;
                _check.findings.push_back(
                    fmt::format("{} acknowledged {} entries are not in the event log", missing, entry.first));
            }
        }
        return std::move(_check);
    }

private:
    struct Written {
        size_t index;
        std::string value;
    };

    const Json* RowAfter(const Cell& cell) const {
        const auto found = _after.rows.find({std::get<0>(cell), std::get<1>(cell)});
        return found == _after.rows.end() ? nullptr : &found->second;
    }
    /// Null when the row has no such column.
    static std::optional<std::string> ValueIn(const Json& row, const Cell& cell) {
        const auto found = row.find(std::get<2>(cell));
        return found == row.end() ? std::nullopt : std::optional(Canonical(*found));
    }

    bool WrittenLater(size_t index, const Cell& cell, const std::optional<std::string>& value) const {
        const auto found = _history.find(cell);
        if (found == _history.end() || !value) return false;
        return std::ranges::any_of(found->second,
                                   [&](const Written& other) { return other.index > index && other.value == *value; });
    }
    bool HeldBefore(size_t index, const Cell& cell, const std::string& value) const {
        const auto row = _before.rows.find({std::get<0>(cell), std::get<1>(cell)});
        if (row != _before.rows.end() && ValueIn(row->second, cell) == value) return true;
        const auto found = _history.find(cell);
        return found != _history.end() && std::ranges::any_of(found->second, [&](const Written& other) {
                   return other.index < index && other.value == value;
               });
    }
    bool SentLater(size_t index, std::initializer_list<Op> operations) const {
        for (size_t later = index + 1; later < _journal.size(); ++later)
            if (_journal[later].outcome != JournalWrite::Failed &&
                std::ranges::find(operations, _journal[later].operation) != operations.end())
                return true;
        return false;
    }

    /// The mail that a claim names, when no other claim of it may have taken it.
    std::optional<std::string> SoleClaim(size_t index) const {
        if (_journal[index].operation != Op::ReceivePost) return std::nullopt;
        const Json& mail = _journal[index].arguments.at("inDate");
        for (size_t other = 0; other < _journal.size(); ++other)
            if (other != index && _journal[other].operation == Op::ReceivePost &&
                _journal[other].outcome != JournalWrite::Failed && _journal[other].arguments.at("inDate") == mail)
                return std::nullopt;
        return mail.get<std::string>();
    }

    void Lose(size_t index, const std::string& what) {
        ++_check.lost;
        const JournalWrite& write = _journal[index];
        _check.findings.push_back(fmt::format("lost: {} {}: {}", ToString(write.operation), write.sent, what));
    }

    /// Everything that an acknowledged write changed is there, or was changed again later.
    void CheckKept(size_t index) {
        const JournalWrite& write = _journal[index];
        const bool withdrawn = SentLater(index, {Op::Withdraw});
        for (const Part& part : _parts[index]) {
            const auto& [table, inDate, column] = part.cell;
            const Json* row = RowAfter(part.cell);
            if (!row) {
                if (!withdrawn) return Lose(index, fmt::format("the row {} of \"{}\" is gone", inDate, table));
                continue;
            }
            const auto value = ValueIn(*row, part.cell);
            if (value != part.value && !WrittenLater(index, part.cell, value))
                return Lose(
                    index, fmt::format("{}.{} holds {}, not {}", table, column, value.value_or("nothing"), part.value));
        }
        if (write.operation == Op::ReceivePost && _after.mail.contains(write.arguments.value("inDate", "")))
            return Lose(index, "the claimed mail can be claimed again");
        if (write.operation == Op::UpdateNickname &&
            !_after.nicknames.contains(Lower(write.arguments.value("nickname", ""))) &&
            !SentLater(index, {Op::UpdateNickname, Op::Withdraw}))
            return Lose(index, "no player has the nickname");
    }

    struct Shown {
        /// The columns that hold the write's values, and those that hold neither them nor those of a later write.
        std::vector<std::string> applied, missing;
    };

    /// A claim's mail counts as one of its columns, which it applied when the mail is gone.
    Shown ShownOf(size_t index) const {
        Shown shown;
        for (const Part& part : _parts[index]) {
            const Json* row = RowAfter(part.cell);
            if (!row) continue;
            const auto value = ValueIn(*row, part.cell);
            if (WrittenLater(index, part.cell, value)) continue;
            const auto& [table, inDate, column] = part.cell;
            if (value != part.value)
                shown.missing.push_back(fmt::format("{}.{}", table, column));
            else if (!HeldBefore(index, part.cell, part.value))
                shown.applied.push_back(fmt::format("{}.{}", table, column));
        }
        // A withdrawal takes the player's mail with it.
        if (const auto mail = SoleClaim(index); mail && !SentLater(index, {Op::Withdraw}))
            (_after.mail.contains(*mail) ? shown.missing : shown.applied).push_back("the mail");
        return shown;
    }

    void Tear(size_t index, const std::string& how) {
        ++_check.torn;
        const JournalWrite& write = _journal[index];
        _check.findings.push_back(fmt::format("torn: {} {}: {}", ToString(write.operation), write.sent, how));
    }

    /// A write that may have been served shows either all of its values or none, where no later write hides them.
    void CheckWhole(size_t index) {
        const auto [applied, missing] = ShownOf(index);
        if (!applied.empty() && !missing.empty())
            Tear(index, fmt::format("{} written, {} not", fmt::join(applied, ", "), fmt::join(missing, ", ")));
    }

    /// Nothing of a refused write shows, where no later write hides it.
    void CheckNoneShows(size_t index) {
        if (const auto applied = ShownOf(index).applied; !applied.empty())
            Tear(index, fmt::format("refused, but {} written", fmt::join(applied, ", ")));
    }

    const std::vector<JournalWrite>& _journal;
    const ServiceState& _before;
    const ServiceState& _after;
    std::vector<std::vector<Part>> _parts;
    std::map<Cell, std::vector<Written>> _history;
    JournalCheck _check;
};

}  // namespace

WriteJournal::WriteJournal(const std::filesystem::path& file)
    : _file(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {
    if (_file < 0) Fail("cannot write {}: {}", file.string(), std::strerror(errno));
}

WriteJournal::~WriteJournal() {
    close(_file);
}

uint64_t WriteJournal::Sent(BackEndOperation operation, const Json& arguments) {
    if (!IsWriting(operation)) return 0;
    _open.insert(++_lastSent);
    Append({{"sent", _lastSent}, {"operation", ToString(operation)}, {"arguments", arguments}});
    return _lastSent;
}

void WriteJournal::Answered(uint64_t sent, const BackEndAnswer& answer) {
    if (!_open.erase(sent)) return;
    Json line = {{"answered", sent}, {"ok", answer.IsSuccess()}};
    if (answer.IsSuccess() && answer.value.is_object() && answer.value.contains("inDate"))
        line["inDate"] = answer.value["inDate"];
    Append(line);
}

void WriteJournal::Append(const Json& line) {
    const std::string text = line.dump() + "\n";
    for (size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(_file, text.data() + done, text.size() - done);
        if (wrote < 0 && errno != EINTR) Fail("cannot write the journal: {}", std::strerror(errno));
        if (wrote > 0) done += static_cast<size_t>(wrote);
    }
    if (fdatasync(_file) != 0) Fail("cannot write the journal through: {}", std::strerror(errno));
}

std::vector<JournalWrite> ReadJournal(const std::filesystem::path& file) {
    const std::string text = ContentOf(file);
    std::vector<JournalWrite> writes;
    std::map<uint64_t, size_t> bySent;
    // Only whole lines: the last one may have been cut short.
    for (size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        const Json line = Json::parse(text.substr(begin, end - begin));
        if (line.contains("sent")) {
            bySent[line["sent"].get<uint64_t>()] = writes.size();
            writes.push_back({.sent = line["sent"].get<uint64_t>(),
                              .operation = ParseEnum<BackEndOperation>(line["operation"].get<std::string>()),
                              .arguments = line["arguments"]});
        } else {
            JournalWrite& write = writes.at(bySent.at(line.at("answered").get<uint64_t>()));
            write.outcome = line.at("ok").get<bool>() ? JournalWrite::Succeeded : JournalWrite::Failed;
            write.insertedInDate = line.value("inDate", "");
        }
    }
    return writes;
}

ServiceState ReadServiceState(const std::filesystem::path& serviceFile) {
    ServiceDatabase db(serviceFile);
    ServiceState state;
    for (const Json& row : db.Query("SELECT name, inDate, body FROM playerRows"))
        state.rows[{row["name"].get<std::string>(), row["inDate"].get<std::string>()}] = row["body"];
    for (const Json& mail : db.Query("SELECT inDate FROM mail")) state.mail.insert(mail["inDate"].get<std::string>());
    for (const Json& player : db.Query("SELECT nickname FROM players WHERE nickname IS NOT NULL"))
        state.nicknames.insert(Lower(player["nickname"].get<std::string>()));
    for (const Json& entry : db.Query("SELECT kind, body FROM eventLog"))
        ++state.log[{entry["kind"].get<std::string>(), Canonical(entry["body"])}];
    return state;
}

JournalCheck CheckJournal(const std::vector<JournalWrite>& journal, const ServiceState& before,
                          const ServiceState& after) {
    return Checker(journal, before, after).Run();
}

}  // namespace ww
