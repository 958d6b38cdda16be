/*
 * Runs the registered checks as the `check` command and gathers their faults. Registrations fill
 * one table before main starts; Run walks it in name order, gives each check a new Program and an
 * empty Findings, and prints the result. Findings::Try turns both thrown and reported errors into
 * text.
 */
#include "sim/check.h"

#include <map>

#include "app/program.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

// A function-local static exists as soon as the first registration asks for it, whatever order the
// source files' statics are initialised in.
std::map<std::string, void (*)(Findings&)>& Checks() {
    static std::map<std::string, void (*)(Findings&)> checks;
    return checks;
}

class CheckCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--assets", _overlay, "A folder of content that is searched ahead of the shipped one");
    }

    int Run() override {
        if (!_overlay.empty() && !std::filesystem::is_directory(_overlay)) Fail("--assets: no folder '{}'", _overlay);
        size_t faults = 0;
        for (const auto& [name, check] : Checks()) {
            const Program program({});
            if (!_overlay.empty()) Assets::AddRoot(_overlay);
            Findings findings;
            // This outer Try catches what a check throws outside its own Try calls, so the checks
            // after it still run.
            findings.Try([&, check = check] { check(findings); });

            const size_t count = findings.Faults().size();
            for (const std::string& fault : findings.Faults()) fmt::print("{}\n", fault);
            fmt::print("{}: {}\n", name, count ? fmt::format("{} broken", count) : "ok");
            faults += count;
        }
        return faults ? 1 : 0;
    }

private:
    std::string _overlay;
};

WW_COMMAND(CheckCommand, "check", "Loads all content and names whatever is broken");

}  // namespace

void Findings::Try(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        Add(error.what());
    }
    // Drained after a failed load too, so that its reports are not counted against the next one.
    for (std::string& reported : Errors::Take()) Add(std::move(reported));
}

bool AddCheck(const char* name, void (*check)(Findings&)) {
    // A second check of the same name is not added: the first stays and the result is false.
    return Checks().emplace(name, check).second;
}

}  // namespace ww::sim
