/*
 * Plays every planned battle in a process of its own and prints a table with one row per series,
 * which is one stage, gear and pilot over several seeds. PlanTrials lays the seeds of a series
 * side by side, PlayAll forks the players and gathers their results through shared memory, and Run
 * cuts the list into series again by the number of seeds. Series judges each one, and any
 * complaint makes the command return 1.
 */
#include <span>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/battle_plan.h"
#include "driver/pilot.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

/// From this main stage on, a player who has bought nothing must not get through.
constexpr int kFirstStageForGear = 8;
// A share, not a count: with 3 seeds, 1 win is too few (5 < 6) and 2 are enough (10 >= 6).
constexpr int kWinsNeededOfFive = 2;

/// One battle to play, and how it went. Plain data, because it is filled in by another process.
struct Trial {
    BattlePlan plan;
    PilotMode mode = PilotMode::Auto;
    int seed = 0;

    // False until a report is in, so a process that dies in mid-battle leaves its trial marked as
    // failed.
    bool clean = false, won = false;
    float seconds = 0, firstLevelUp = 0, lowestHealth = 0;
    int level = 0, peakEnemies = 0, evolutions = 0;

    void Play() {
        Guarded(fmt::format("{} with seed {}", plan.Name(), seed), [this] {
            GameDriver driver({.seed = static_cast<uint64_t>(seed)});
            plan.Enter(driver);
            const BattleReport report = Pilot(driver, mode).PlayToEnd();
            *this = {plan,
                     mode,
                     seed,
                     true,
                     report.won,
                     report.seconds,
                     report.firstLevelUp,
                     report.lowestHealth,
                     report.level,
                     report.peakEnemies,
                     report.evolutions};
        });
        // The report set this to true; an error counted along the way takes it back.
        clean &= Errors::Count() == 0;
    }
};

/// A process has only one world, so each trial gets a process.
void PlayAll(std::vector<Trial>& trials, int jobs) {
    const size_t bytes = trials.size() * sizeof(Trial);
    // MAP_SHARED lets the parent see what the children write; in a private mapping each child
    // would fill a copy of its own.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) Fail("cannot share the results between processes");
    Trial* shared = static_cast<Trial*>(memory);
    // The mapping is raw memory without objects, so the trials are constructed in it, not
    // assigned.
    std::uninitialized_copy(trials.begin(), trials.end(), shared);

    for (size_t i = 0; i < trials.size(); ++i) {
        // The first children start at once, and from then on each start waits for one to end. With
        // 4 jobs, trials 0 to 3 start freely and trial 4 waits.
        if (std::cmp_greater_equal(i, jobs)) wait(nullptr);
        const pid_t child = fork();
        if (child < 0) Fail("cannot start another process");
        if (child > 0) continue;
        // Each child writes to its own slot alone, so no lock is needed.
        shared[i].Play();
        // Leaves without going on with the parent's loop, and without flushing output buffers
        // inherited from the parent, which would print their text twice.
        _exit(0);
    }
    while (wait(nullptr) > 0) continue;
    std::copy_n(shared, trials.size(), trials.begin());
    munmap(memory, bytes);
}

/// The trials of one stage with one gear and one pilot.
struct Series {
    std::span<const Trial> trials;

    int Wins() const { return static_cast<int>(std::ranges::count(trials, true, &Trial::won)); }
    template <class T>
    double Mean(T Trial::*field) const {
        double sum = 0;
        for (const Trial& trial : trials) sum += trial.*field;
        return sum / static_cast<double>(trials.size());
    }

    /// Empty when the series went as it should.
    std::string_view Complaint() const {
        // Comes first, because the wins of a series with a failed trial say nothing about balance.
        if (!std::ranges::all_of(trials, &Trial::clean)) return "ERRORS";
        const Trial& first = trials.front();
        // These battles are meant to be lost, so a single win is one too many. The first trial
        // speaks for all, since a series shares its plan and mode.
        if (first.mode == PilotMode::Still || first.plan.gear == Gear::Fresh) return Wins() > 0 ? "TOO EASY" : "";
        return Wins() * 5 < kWinsNeededOfFive * std::ssize(trials) ? "TOO HARD" : "";
    }
};

class BalanceCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--stage", _stages, "Only these stages: main:N, gold:N or ranking:N");
        options.Add("--seeds", _seeds, "How many battles of each kind");
        options.Add("--jobs", _jobs, "How many at a time");
        options.Flag("--par-only", _parOnly, "Leave out the battles that are meant to be lost");
    }

    int Run() override {
        // With no seeds the loop below would step by 0 and the series would be empty.
        if (_seeds < 1 || _jobs < 1) Fail("--seeds and --jobs must be at least 1");
        std::vector<Trial> trials = PlanTrials();
        PlayAll(trials, _jobs);

        fmt::print(
            "stage      gear   pilot  wins  seconds  level  evolved  1st level-up  lowest health  peak enemies\n");
        int complaints = 0;
        // Relies on the order from PlanTrials: with 5 seeds, series start at 0, 5, 10 and so on.
        for (size_t first = 0; first < trials.size(); first += _seeds) {
            const Series series{std::span(trials).subspan(first, _seeds)};
            const Trial& trial = trials[first];
            fmt::print("{:10} {:6} {:6} {:2}/{} {:8.0f} {:6.0f} {:8.1f} {:13.0f} {:13.0f}% {:13.0f}  {}\n",
                       trial.plan.Name(), ToString(trial.plan.gear), ToString(trial.mode), series.Wins(), _seeds,
                       series.Mean(&Trial::seconds), series.Mean(&Trial::level), series.Mean(&Trial::evolutions),
                       series.Mean(&Trial::firstLevelUp), 100 * series.Mean(&Trial::lowestHealth),
                       series.Mean(&Trial::peakEnemies), series.Complaint());
            complaints += !series.Complaint().empty();
        }
        return complaints > 0;
    }

private:
    std::vector<Trial> PlanTrials() const {
        std::vector<BattlePlan> plans;
        // Without --stage the list is empty, and all stages are played.
        for (const std::string& stage : _stages) plans.push_back(BattlePlan::ForStage(stage));
        if (plans.empty()) plans = BattlePlan::AllStages();

        std::vector<Trial> trials;
        for (const BattlePlan& plan : plans) {
            const auto add = [&](Gear gear, PilotMode mode) {
                // The seeds of one kind must stay together and number exactly _seeds, or Run would
                // mix different battles in one row.
                for (int seed = 1; seed <= _seeds; ++seed)
                    trials.push_back({{plan.type, plan.stage, gear}, mode, seed});
            };
            add(Gear::Par, PilotMode::Auto);
            // Gold and ranking stages get the par battle alone.
            if (_parOnly || plan.type != StageType::Default) continue;
            if (plan.stage == 0) add(Gear::Fresh, PilotMode::Still);
            // Plans count stages from 0, the constant from 1: plan stage 7 is the first to pass,
            // as 7 + 1 >= 8.
            if (plan.stage + 1 >= kFirstStageForGear) add(Gear::Fresh, PilotMode::Auto);
        }
        return trials;
    }

    std::vector<std::string> _stages;
    int _seeds = 5;
    // The hardware count may be 0 when it is unknown, hence the minimum of 1.
    int _jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool _parOnly = false;
};

WW_COMMAND(BalanceCommand, "balance", "Plays every stage on several seeds, and says which are too hard or too easy");

}  // namespace
}  // namespace ww::sim
