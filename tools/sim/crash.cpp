#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/back_end_installer.h"
#include "backend/shipped_service_content.h"
#include "driver/game_driver.h"
#include "driver/temp_folder.h"
#include "driver/write_journal.h"
#include "engine/core/random.h"
#include "services/client/device_store.h"
#include "services/embedded/secrets.h"
#include "services/embedded/service_database.h"
#include "services/embedded/service_operator.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

/// Seconds of the child's own time from its start; it has signed in after some tenths of a second.
constexpr float kEarliestKill = 0.2f, kLatestKill = 3.f;
/// Of the clock's time, how many times its own time a child may take before its kill.
constexpr int kMostWaitPerRun = 20;
/// More than a child can do before its kill.
constexpr int kChildActions = 100'000'000;
/// Of six rounds, so many are killed a few lines of the journal after a paid pack's delivery, and so many after a
/// sign-in, if the child gets there before its time is up: at random, a kill seldom falls where it hurts most.
constexpr int kRoundsAtADelivery = 2, kRoundsAtASignIn = 1;
constexpr int kMostLinesAfter = 5;
/// Of its own time, what such a child has to get there: a pack is some way from the start.
constexpr float kLongestToAMoment = 3 * kLatestKill;

/// The children's service, with the shipped content that each child would publish at its start.
std::unique_ptr<ServiceDatabase> OpenService(const fs::path& serviceFile) {
    auto database = std::make_unique<ServiceDatabase>(serviceFile, [] { return GameDriver::FirstMoment(); });
    ServiceOperator(*database).PublishShipped(ShippedServiceContent());
    return database;
}

/// As an operator would, sends the player whom the device is signed in as the shipped welcome letters again, dated on
/// the children's calendar, when fewer of them are left to claim: a round is short, and reaches the mailbox only now
/// and then.
void SendMail(const fs::path& serviceFile, const fs::path& deviceFile) {
    if (!fs::exists(deviceFile)) return;
    const auto token = DeviceStore(deviceFile).Get("token");
    if (!token) return;
    const auto database = OpenService(serviceFile);
    const auto session = database->QueryOne("SELECT player FROM sessions WHERE digest = ?", secrets::Digest(*token));
    if (!session) return;
    const std::vector<ServiceMail> letters = ShippedServiceContent().welcomeMail;
    const auto left = database->QueryOne("SELECT count(*) AS left FROM mail WHERE player = ? AND expires > ?",
                                         session->at("player"), database->Now());
    if (left->at("left") >= letters.size()) return;
    for (const ServiceMail& letter : letters) ServiceOperator(*database).SendMail(letter, session->at("player"));
}

/// A child process that plays at random on a data folder, with its output in a file.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const fs::path& output) : _output(output) {
        _pid = fork();
        if (_pid < 0) Fail("cannot start a child: {}", std::strerror(errno));
        if (_pid > 0) return;
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    Child(const Child&) = delete;
    ~Child() {
        if (_pid > 0 && !_ended) Kill();
    }

    /// By a kill: the one that it was told to bring on itself, or ours.
    bool KilledItself() const { return _ended && WIFSIGNALED(_status) && WTERMSIG(_status) == SIGKILL; }

    /// Whether it ended by itself before it had run for that long on the processor. Its own time, not the clock's, so
    /// that a round goes as far on a busy machine as on an idle one.

    bool EndsWithin(Seconds time) {
        // A child that stops running, as one that waits for a lock, is killed all the same.
        const auto deadline = std::chrono::steady_clock::now() + time * kMostWaitPerRun;
        while (std::chrono::steady_clock::now() < deadline && RunFor() < time) {
            if (waitpid(_pid, &_status, WNOHANG) == _pid) return _ended = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void Kill() {
        kill(_pid, SIGKILL);
        waitpid(_pid, &_status, 0);
        _ended = true;
    }
    /// The status, and the end of what it said.
    std::string HowItEnded() const {
        constexpr size_t kShown = 4000;
        const std::string said = ContentOf(_output);
        return fmt::format("status {}:\n{}", WIFEXITED(_status) ? WEXITSTATUS(_status) : -1,
                           said.substr(said.size() > kShown ? said.size() - kShown : 0));
    }

private:
    /// How long it has run on the processor, in user and system time.
    Seconds RunFor() const {
        const std::string stat = ContentOf(fmt::format("/proc/{}/stat", _pid));
        const size_t name = stat.rfind(')');
        if (name == std::string::npos) return Seconds(0);
        // After the name, which is in parentheses and may hold spaces, user and system time are the 12th and 13th.
        std::istringstream fields(stat.substr(name + 1));
        std::string field;
        for (int index = 0; index < 11; ++index) fields >> field;
        long long user = 0, system = 0;
        fields >> user >> system;
        return Seconds(static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
    }

    fs::path _output;
    pid_t _pid = -1;
    int _status = 0;
    bool _ended = false;
};

class CrashCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--rounds", _rounds, "How many times to kill the game");
        options.Add("--seed", _seed, "The seed of the kills and of the games");
        options.Add("--folder", _folder, "The data folder to play on; a new one when none is given");
    }

    int Run() override {
        const TempFolder work;
        const fs::path data = _folder.empty() ? work / "data" : fs::path(_folder);
        const fs::path journal = work / "journal", serviceFile = DefaultServiceFile(data);
        const RoundFiles files{.serviceBefore = work / "before.db",
                               .serviceAfter = serviceFile,
                               .deviceBefore = work / "device-before.db",
                               .device = data / "device.db",
                               .identities = serviceFile.string() + ".identities",
                               .preferences = data / "preferences.db"};
        fs::create_directories(data);
        RandomStream random(static_cast<uint64_t>(_seed));
        int rounds = 0, lost = 0, torn = 0, acknowledged = 0, deviceChecked = 0, roundsWithAClaim = 0, errors = 0,
            signInInFlight = 0, deliveryInFlight = 0;
        std::map<std::string, int> acknowledgedBy;
        try {
            // The first copy holds what the first child publishes, which a replay cannot know.
            OpenService(serviceFile);
            for (; rounds < _rounds && errors == 0; ++rounds) {
                // So that there is always something to claim.
                SendMail(serviceFile, files.device);
                CopyDataFile(serviceFile, files.serviceBefore);
                CopyDataFile(files.device, files.deviceBefore);
                const int seed = random.Range(1, 1'000'000'000);
                Seconds killAfter(random.Range(kEarliestKill, kLatestKill));
                fs::remove(journal);
                std::vector<std::string> arguments = {
                    "wickward-sim",       "monkey",        "--seed",
                    std::to_string(seed), "--actions",     std::to_string(kChildActions),
                    "--faults",           "--folder",      data.string(),
                    "--journal",          journal.string()};
                const int kind = random.Range(0, 6), lines = random.Range(0, kMostLinesAfter);
                std::string when = fmt::format("after {:.2f} s", killAfter.count());
                if (kind < kRoundsAtADelivery + kRoundsAtASignIn) {
                    const char* moment = kind < kRoundsAtADelivery ? "delivery" : "sign-in";
                    arguments.insert(arguments.end(), {"--kill-at", moment, "--kill-lines", std::to_string(lines)});
                    killAfter = Seconds(kLongestToAMoment);
                    when = fmt::format("{} lines after a {}, or after {:.2f} s", lines, moment, killAfter.count());
                }
                Child child(arguments, work / "child.log");
                if (child.EndsWithin(killAfter) && !child.KilledItself()) {
                    ++errors;
                    fmt::print("round {}, seed {}: the game ended by itself, {}\n", rounds + 1, seed,
                               child.HowItEnded());
                    break;
                }
                if (!child.KilledItself()) child.Kill();

                const JournalCheck check = CheckRound(fs::exists(journal) ? ReadJournal(journal) : Journal(), files);
                for (const std::string& finding : check.findings)
                    fmt::print("round {}, seed {}, killed {}: {}\n", rounds + 1, seed, when, finding);
                lost += check.lost;
                torn += check.torn;
                acknowledged += check.acknowledged;
                deviceChecked += check.deviceChecked;
                signInInFlight += check.signInInFlight;
                deliveryInFlight += check.deliveryInFlight;
                roundsWithAClaim += check.acknowledgedBy.contains(ToString(BackEndOperation::ReceivePost));
                for (const auto& [operation, count] : check.acknowledgedBy) acknowledgedBy[operation] += count;
            }
        } catch (const std::exception& error) {
            ++errors;
            fmt::print("round {}: {}\n", rounds + 1, error.what());
        }
        fmt::print("{}\n", Json{{"rounds", rounds},
                                {"lost", lost},
                                {"torn", torn},
                                {"acknowledged", acknowledged},
                                {"acknowledgedBy", acknowledgedBy},
                                {"deviceChecked", deviceChecked},
                                {"roundsWithAClaim", roundsWithAClaim},
                                {"roundsWithASignInInFlight", signInInFlight},
                                {"roundsWithADeliveryInFlight", deliveryInFlight},
                                {"errors", errors}}
                               .dump());
        return lost + torn + errors > 0 ? 1 : 0;
    }

private:
    int _rounds = 10, _seed = 1;
    std::string _folder;
};

WW_COMMAND(CrashCommand, "crash", "Kills random play against a failing service, and looks for lost or torn writes");

}  // namespace
}  // namespace ww::sim
