/*
 * Turns the steps of a request into JSON lines in an append-only file, and reads such a file back
 * into an account of what happened. Sent gives a writing request its number, by which Serving,
 * Served and Answered refer to it. What the callbacks of Draws hand out after Serving gathers in
 * _drawn and goes into the served line. The members that write lines hold _mutex around Append,
 * which syncs the line and carries out the planned kill. ReadJournal joins the lines again by
 * number.
 */
#include "driver/write_journal.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "driver/temp_folder.h"
#include "engine/core/date_time.h"
#include "services/embedded/secrets.h"
#include "services/embedded/service_operator.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using Op = BackEndOperation;

bool IsSignIn(Op operation) {
    return operation == Op::TokenSignIn || operation == Op::GuestSignIn || operation == Op::FederatedSignIn;
}

// An operation missing from this list gets neither a number nor a sent line, so a new one that
// writes has to be added; the default passes it over silently.
bool IsWriting(Op operation) {
    switch (operation) {
        case Op::TokenSignIn:
        case Op::GuestSignIn:
        case Op::FederatedSignIn:
        case Op::Link:
        case Op::SignOut:
        case Op::Withdraw:
        case Op::UpdateCountry:
        case Op::UpdateNickname:
        case Op::InsertRow:
        case Op::UpdateRow:
        case Op::Transaction:
        case Op::ReceivePost:
        case Op::SubmitScore:
        case Op::InsertLog:
            return true;
        default:
            return false;
    }
}

/// The arguments, or an answer's value, with each secret as its digest, and an id token as the identity it proves.
Json Disclosable(Json arguments) {
    // This works on a copy, so the caller's request keeps its token while the journal gets
    // "tokenDigest" in place of "token".
    for (const std::string name : {"token", "credential"})
        if (const auto found = arguments.find(name); found != arguments.end()) {
            arguments[name + "Digest"] = secrets::Digest(found->get<std::string>());
            arguments.erase(name);
        }
    if (const auto found = arguments.find("idToken"); found != arguments.end()) {
        const std::string token = *found;
        // The identity is what stands before the first dot: "ann.5f" is kept as "ann".
        arguments["identity"] = token.substr(0, token.find('.'));
        arguments.erase("idToken");
    }
    return arguments;
}

int64_t TicksSince1970(DateTime moment) {
    return (moment - DateTime::UnixEpoch()).ticks;
}

}  // namespace

// O_APPEND puts every write at the end of the emptied file, and O_CLOEXEC keeps the descriptor
// from programs that this process may execute.
WriteJournal::WriteJournal(const fs::path& file)
    : _file(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {
    if (_file < 0) Fail("cannot write {}: {}", file.string(), std::strerror(errno));
}

WriteJournal::~WriteJournal() {
    close(_file);
}

// Drawing the number and writing its line under one lock keeps the sent lines in rising order.
// Numbers start at 1, so the 0 returned for a reading request is never found in _open.
uint64_t WriteJournal::Sent(Op operation, const Json& arguments) {
    if (!IsWriting(operation)) return 0;
    const std::lock_guard lock(_mutex);
    _open.emplace(++_lastSent, operation);
    // Armed before Append, so that the sign-in's own line is the first one that can end the
    // process.
    if (_killAt == Moment::SignIn && IsSignIn(operation)) _killArmed = true;
    Append({{"sent", _lastSent}, {"operation", ToString(operation)}, {"arguments", Disclosable(arguments)}});
    return _lastSent;
}

void WriteJournal::Serving(uint64_t sent, const BackEndRequest& request) {
    const std::lock_guard lock(_mutex);
    // Starts the draws afresh, so that the served line gets those of this request and not of the
    // one before. This holds as long as requests are served one at a time.
    _drawn = {{"ids", Json::array()}, {"secrets", Json::array()}};
    Append({{"serving", sent},
            {"operation", ToString(request.operation)},
            {"arguments", Disclosable(request.arguments)},
            {"token", request.token.empty() ? "" : secrets::Digest(request.token)},
            {"time", TicksSince1970(Clock::UtcNow())}});
}

void WriteJournal::Served(uint64_t sent, const BackEndAnswer& answer) {
    const std::lock_guard lock(_mutex);
    Json line = {{"served", sent}, {"ok", answer.IsSuccess()}, {"status", answer.status}};
    // Adds "ids" and "secrets" as fields of the served line itself.
    line.update(_drawn);
    // What the client goes on to keep on the device, from a sign-in.
    if (answer.value.is_object() && answer.value.contains("token")) {
        Json keys = {{"token", answer.value["token"]}};
        if (answer.value.contains("credential")) keys["credential"] = answer.value["credential"];
        line["keys"] = Disclosable(std::move(keys));
    }
    Append(line);
}

// An answer to a number that is not open, such as 0 or one already answered, writes nothing. The
// line is on disk before the operation counts as acknowledged, so Acknowledged cannot report a
// success that the journal lacks.
void WriteJournal::Answered(uint64_t sent, const BackEndAnswer& answer) {
    const std::lock_guard lock(_mutex);
    const auto open = _open.find(sent);
    if (open == _open.end()) return;
    Append({{"answered", sent}, {"ok", answer.IsSuccess()}});
    if (answer.IsSuccess()) _acknowledged.insert(open->second);
    _open.erase(open);
}

void WriteJournal::ForgettingGuest() {
    const std::lock_guard lock(_mutex);
    Append({{"forgetting", "guest"}});
}

void WriteJournal::Delivering(const std::string& transactionId, const std::string& productId) {
    const std::lock_guard lock(_mutex);
    if (_killAt == Moment::Delivery) _killArmed = true;
    // "after" places the purchase among the requests: with 7 as the last number sent, the write
    // that carries its goods has to be 8 or later.
    Append({{"delivering", transactionId}, {"product", productId}, {"after", _lastSent}});
}

// The line of the moment counts too. With 2 lines, the moment's line lowers the count to 1, the
// next one to 0, and the third line is written and then kills: two lines after the first.
void WriteJournal::KillAfter(Moment moment, int lines) {
    const std::lock_guard lock(_mutex);
    _killAt = moment;
    _linesToKill = lines;
}

// The callbacks hold a pointer to this journal, which must outlive whatever draws through them.
// Ids are kept as they are, secrets as digests.
ServiceDraws WriteJournal::Draws() {
    return {.id =
                [this] {
                    std::string id = secrets::NewId();
                    Drew("ids", id);
                    return id;
                },
            .secret =
                [this] {
                    std::string secret = secrets::NewSecret();
                    Drew("secrets", secrets::Digest(secret));
                    return secret;
                }};
}

void WriteJournal::Drew(const char* kind, const std::string& value) {
    const std::lock_guard lock(_mutex);
    // Before the first Serving, _drawn is an empty object without these lists, and a draw goes
    // unrecorded.
    if (_drawn.contains(kind)) _drawn[kind].push_back(value);
}

// The line comes first, so a kill before or during the work leaves the control as the last line,
// which ReadJournal reports as endsInControl. The lock is let go before the control is applied,
// because _mutex is not recursive and a call back into the journal from there would block.
void WriteJournal::Operate(ServiceOperator& service, const Json& control) {
    {
        const std::lock_guard lock(_mutex);
        Append(control);
    }
    ApplyControl(service, control);
}

// Answers for the kind of request, not for a single one: one success is enough, and later failures
// do not undo it.
bool WriteJournal::Acknowledged(Op operation) {
    const std::lock_guard lock(_mutex);
    return _acknowledged.contains(operation);
}

// The caller must hold _mutex, which guards the kill's counters and keeps the pieces of two lines
// from mixing. The dump escapes line breaks inside strings, so the newline added here is the only
// one and marks the line as whole.
void WriteJournal::Append(const Json& line) {
    const std::string text = line.dump() + "\n";
    // One call may write just a part of the text, so the loop goes on from where it stopped; an
    // interrupted call is tried again.
    for (size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(_file, text.data() + done, text.size() - done);
        if (wrote < 0 && errno != EINTR) Fail("cannot write the journal: {}", std::strerror(errno));
        if (wrote > 0) done += static_cast<size_t>(wrote);
    }
    // A plain write may still sit in the system's cache; this waits until the data has been handed
    // to the storage device.
    if (fdatasync(_file) != 0) Fail("cannot write the journal through: {}", std::strerror(errno));
    // As the kill from outside would, with nothing more done.
    if (_killArmed && _linesToKill-- <= 0) raise(SIGKILL);
}

void ApplyControl(ServiceOperator& service, const Json& control) {
    // A missing field throws here and below; ReadJournal does not check the fields of a control.
    const std::string name = control.at("control");
    if (name == "FailCall")
        service.FailCall(ParseEnum<Op>(control.at("operation").get<std::string>()), control.at("status"));
    else if (name == "SetLatency")
        service.SetLatency(std::chrono::milliseconds(control.at("ms").get<int64_t>()));
    else if (name == "SetMaintenance")
        service.SetMaintenance(control.at("on"));
    else if (name == "SetOffline")
        service.SetOffline(control.at("on"));
    else if (name == "SetLatestVersion")
        service.SetLatestVersion(control.at("version"), control.at("type"));
    else if (name == "ExpireTokens")
        service.ExpireTokens();
    else
        Fail("there is no control \"{}\"", name);
}

Journal ReadJournal(const fs::path& file) {
    const std::string text = ContentOf(file);
    Journal journal;
    // Positions by request number, not pointers, because the vectors move their elements as they
    // grow.
    std::map<uint64_t, size_t> writeOf, eventOf;
    std::set<std::string> seen;
    // Only whole lines: the last one may have been cut short.
    for (size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) try {
            Json line = Json::parse(text.substr(begin, end - begin));
            // Set anew by each line, so the last whole line decides.
            journal.endsInControl = line.contains("control");
            // Each request has one line of each kind; controls, removals and deliveries may come again.
            for (const char* kind : {"sent", "serving", "served", "answered"})
                if (line.contains(kind) && !seen.insert(fmt::format("{} {}", kind, line[kind].dump())).second) {
                    journal.repeated.push_back(line.dump());
                    // A null value contains no key, so the remaining kinds do not match either,
                    // and the repeated line changes nothing below.
                    line = Json();
                }
            if (line.is_null()) continue;
            if (line.contains("delivering")) {
                journal.deliveries.push_back({line["delivering"], line.at("product"), line.at("after")});
            } else if (line.contains("sent")) {
                writeOf[line["sent"]] = journal.writes.size();
                journal.writes.push_back({.sent = line["sent"],
                                          .operation = ParseEnum<Op>(line["operation"].get<std::string>()),
                                          .arguments = line["arguments"]});
            } else if (line.contains("answered")) {
                // An answer without an earlier sent line makes at() throw, which ends in the
                // failure below. A write without an answer stays InFlight.
                journal.writes.at(writeOf.at(line["answered"])).outcome =
                    line.at("ok").get<bool>() ? JournalWrite::Succeeded : JournalWrite::Failed;
            } else if (line.contains("served")) {
                Json& serving = journal.events.at(eventOf.at(line["served"]));
                // The answer goes inside the event that began it, so an event without "served" is
                // a request still being served when the journal ended.
                serving["served"] = std::move(line);
            } else {
                if (line.contains("serving")) eventOf[line["serving"]] = journal.events.size();
                journal.events.push_back(std::move(line));
            }
        } catch (const std::exception& error) {
            Fail("{}: the line \"{}\" makes no sense here: {}", file.string(), text.substr(begin, end - begin),
                 error.what());
        }
    return journal;
}

void CopyDataFile(const fs::path& from, const fs::path& to) {
    for (const std::string suffix : {"", "-wal"}) {
        // The old target goes first, because copy_file refuses to overwrite, and an old log beside
        // a new file would not belong to it.
        fs::remove(to.string() + suffix);
        if (fs::exists(from.string() + suffix)) fs::copy_file(from.string() + suffix, to.string() + suffix);
    }
    // This index of the log is rebuilt when the file is opened; an old one would describe another
    // log.
    fs::remove(to.string() + "-shm");
}

}  // namespace ww
