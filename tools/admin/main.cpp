/*
 * Runs one administrative command against the service kept in a file. The constructor registers
 * the subcommands, and parsing the command line then fills their options and calls the chosen
 * one's action. An action opens the database through Service() and works on it through the
 * ServiceOperator it gets back. Whatever goes wrong, from a bad argument to a refused chart,
 * travels as an exception to main, which prints it and returns 1.
 */
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>

#include "admin/content_checks.h"
#include "admin/sample_entrants.h"
#include "backend/back_end_installer.h"
#include "backend/shipped_service_content.h"
#include "engine/device/device.h"
#include "engine/device/save_error.h"
#include "engine/device/window.h"
#include "engine/text/number_text.h"
#include "services/embedded/service_database.h"
#include "services/embedded/service_operator.h"

namespace ww::admin {
namespace {

// CLI11 takes the returned text as the error message, and an empty one as approval. The other
// checks written as lambdas follow the same convention.
std::string NonEmpty(const std::string& text) {
    return text.empty() ? "must not be empty" : "";
}

/// Says which numbers it takes, where the library's own check would give the limits of a double.
const CLI::Range kCount(1, std::numeric_limits<int>::max());

/// The command line. Each subcommand's options live as long as its action.
class Admin {
public:
    Admin() {
        // The path stays empty when the option is left out, and Service() fills in the default
        // only once a command needs it.
        _app.add_option("--service-db", _file, "The service file (default: the one in the user's data folder)")
            ->type_name("FILE");
        _app.add_flag("--create", _create,
                      "Makes the service file if there is none; without this, a missing one is refused");
        // Exactly one subcommand must be given. Subcommands inherit fallthrough when they are
        // created, so it is set before the Add calls below; it lets --create and --service-db also
        // stand after the subcommand's name.
        _app.require_subcommand(1)->fallthrough();
        AddPublishing();
        AddPlayerCommands();
        AddSwitches();
        AddTestAids();
    }

    // The actions run inside parse, after the whole line has been read, so 0 is returned only when
    // the chosen action came to its end without throwing.
    int Run(int argc, char** argv) try {
        _app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& request) {
        // CLI11 reports a request for help as an exception too; exit prints the text and gives the
        // exit code. Other parse errors are not caught here and go on to main.
        return _app.exit(request);
    }

private:
    /// Opens the service as the game's first start would, so that it may be prepared before anyone has played. A file
    /// that is not there is made only when asked for: a mistyped name would otherwise send mail where no game looks.
    ServiceOperator Service() {
        if (_file.empty()) _file = DefaultServiceFile(Window::UserDataFolder("wickward"));
        if (!_create && !std::filesystem::exists(_file))
            Fail("there is no service file {} (--create makes a new one)", _file.string());
        // An empty file is as likely a copy that failed as a place meant for a new service.
        try {
            // The database lives in the member so that it outlasts this function, since the
            // returned operator works on it. Calling Service() again destroys the old database
            // before opening the new one, so an action should keep to one operator.
            _database.emplace(_file, Clock::SystemUtcNow, ServiceDraws{},
                              _create ? ServiceDatabase::EmptyFile::NewService : ServiceDatabase::EmptyFile::Refused);
        } catch (const SaveError& error) {
            // Only the complaint about an empty file is reworded to mention --create; other errors
            // keep their own message.
            if (error.details != ServiceDatabase::kEmptyFile) throw;
            Fail("the service file {} is empty (--create makes a new service in it)", _file.string());
        }
        ServiceOperator service(*_database);
        // This runs at every opening, so the shipped content is published before the command's own
        // call.
        service.PublishShipped(ShippedServiceContent());
        return service;
    }

    /// Adds a subcommand that runs `action` with an `Options`, which `declare` binds to its arguments.
    template <class Options>
    void Add(const char* name, const char* help, const std::function<void(CLI::App&, Options&)>& declare,
             std::function<void(Options&)> action) {
        // CLI11 keeps references to the fields that declare binds, so the options need a fixed
        // address. The callback's copy of the shared pointer keeps them alive until parsing fills
        // them and the action reads them. Options must be named at each call, because it cannot be
        // deduced from a lambda passed as a std::function.
        const auto options = std::make_shared<Options>();
        CLI::App& command = *_app.add_subcommand(name, help);
        declare(command, *options);
        command.callback([=] { action(*options); });
    }

    // For commands with a single required argument. The type of Value is the only check on what is
    // typed.
    template <class Value>
    void AddWithValue(const char* name, const char* help, const char* argument, std::function<void(Value&)> action) {
        Add<Value>(
            name, help, [=](CLI::App& command, Value& value) { command.add_option(argument, value)->required(); },
            action);
    }

    void AddPublishing() {
        // The items stay text here, since reading them needs the game's settings and is left to
        // the action.
        struct Mail {
            ServiceMail mail;
            std::vector<std::string> items;
            std::string player;
        };
        Add<Mail>(
            "mail", "Sends mail to every player, or to one",
            [](CLI::App& command, Mail& options) {
                command.add_option("title", options.mail.title.text)->required()->check(NonEmpty);
                command.add_option("text", options.mail.content.text)->required()->check(NonEmpty);
                // An option bound to a vector would otherwise swallow the words after it: in
                // "--item a:2 Hello", the title Hello would be taken for a second item. Now each
                // --item takes one value, and repeating it adds to the list.
                command.add_option("--item", options.items, "An item or package; may be repeated")
                    ->type_name("ID:COUNT")
                    ->allow_extra_args(false);
                // Leaving --to out passes an empty player, which means everyone. An explicit empty
                // text, as from an unset shell variable, is therefore refused rather than mailed
                // to all.
                command.add_option("--to", options.player, "A nickname or player id")
                    ->check([](const std::string& text) { return text.empty() ? "must name a player" : ""; });
                command.add_option("--days", options.mail.days, "Until it expires (default 7)")
                    ->check(CLI::Range(1, 3650));
            },
            [this](Mail& options) {
                // The items are read before Service() is called, so a bad one stops the command
                // before the service file is opened or created.
                options.mail.items = ReadMailItems(options.items);
                fmt::print("recipients: {}\n", Service().SendMail(options.mail, options.player));
            });

        Add<ServiceNotice>(
            "notice", "Posts a notice; \\n in its text breaks the line",
            [](CLI::App& command, ServiceNotice& notice) {
                command.add_option("title", notice.title.text)->required()->check(NonEmpty);
                command.add_option("text", notice.content.text)->required()->check(NonEmpty);
                command.add_option("--link", notice.linkUrl)->type_name("URL")->check([](const std::string& url) {
                    return Device::IsOpenableAddress(url) ? "" : "the game opens only http, https and mailto addresses";
                });
            },
            [this](ServiceNotice& notice) { Service().PostNotice(notice); });

        using Chart = std::pair<std::string, std::filesystem::path>;
        Add<Chart>(
            "chart", "Publishes a chart or design sheet, which players get at their next start",
            [](CLI::App& command, Chart& chart) {
                command.add_option("name", chart.first, "Such as StoreChart or Stage00001")->required();
                command.add_option("file", chart.second, "JSON or CSV, like the shipped one")->required();
            },
            [this](Chart& chart) {
                // The chart is tried before the service is opened, so a refused file leaves the
                // service untouched.
                const Json rows = ReadChart(chart.first, chart.second);
                Service().PublishChart(chart.first, rows);
            });

        using Version = std::pair<std::string, bool>;
        Add<Version>(
            "version", "Sets the latest version of the app",
            [](CLI::App& command, Version& version) {
                command.add_option("version", version.first, "major.minor.patch")->required();
                // The flag reaches SetLatestVersion as a number: 2 when it is given, 1 when it is
                // not.
                command.add_flag("--required", version.second, "Older apps may not sign in");
            },
            [this](Version& version) { Service().SetLatestVersion(version.first, version.second ? 2 : 1); });

        // The optional tells a missing count from a typed one: "entrants 5" asks for 5 sample
        // entrants, plain "entrants" for kMostSampleEntrants. The number printed is what
        // AddEntrants returns.
        Add<std::optional<int>>(
            "entrants", "Adds made-up rivals to the ranking",
            [](CLI::App& command, std::optional<int>& count) {
                command.add_option("count", count, "Default: all of them")->check(CLI::Range(1, kMostSampleEntrants));
            },
            [this](std::optional<int>& count) {
                fmt::print("added: {}\n",
                           Service().AddEntrants("Ranking", SampleEntrants(count.value_or(kMostSampleEntrants))));
            });
    }

    void AddPlayerCommands() {
        _app.add_subcommand("players", "Lists the players")->callback([this] {
            // The last column is empty for a player who is not blocked, but its tab is still
            // printed, so scripts can rely on four columns.
            for (const auto& [id, nickname, country, blockedFor] : Service().Players())
                fmt::print("{}\t{}\t{}\t{}\n", id, nickname, country, blockedFor ? "blocked: " + *blockedFor : "");
        });

        using Block = std::pair<std::string, std::string>;
        Add<Block>(
            "block", "Locks a player out",
            [](CLI::App& command, Block& block) {
                command.add_option("player", block.first, "A nickname or player id")->required();
                command.add_option("reason", block.second, "What the player is told")->required();
            },
            [this](Block& block) { Service().Block(block.first, block.second); });
        AddWithValue<std::string>("unblock", "Lets a blocked player in again", "player",
                                  [this](std::string& player) { Service().Unblock(player); });

        struct Filter {
            std::string kind;
            // The help text of --limit repeats this number, so change both together.
            int limit = 100;
        };
        Add<Filter>(
            "log", "Prints the newest entries of the event log",
            [](CLI::App& command, Filter& filter) {
                command.add_option("--kind", filter.kind, "Such as GachaLog");
                command.add_option("--limit", filter.limit, "Default 100")->check(kCount);
            },
            [this](Filter& filter) {
                for (const auto& [time, player, kind, columns] : Service().ReadLog(filter.kind, filter.limit))
                    fmt::print("{}\t{}\t{}\t{}\n", time, player, kind, columns.dump());
            });
    }

    void AddSwitches() {
        // Both switches differ only in the setter they call, which is passed as a pointer to a
        // member function. The action copies that pointer, because it runs long after this helper
        // has returned.
        const auto add = [this](const char* name, const char* help, void (ServiceOperator::*set)(bool)) {
            Add<std::string>(
                name, help,
                [](CLI::App& command, std::string& state) {
                    // Only these two words get through, so the action may take whatever is not
                    // "on" as "off".
                    command.add_option("state", state)->required()->check(CLI::IsMember({"on", "off"}));
                },
                [this, set](std::string& state) { (Service().*set)(state == "on"); });
        };
        add("maintenance", "Closes the service for maintenance, or opens it", &ServiceOperator::SetMaintenance);
        add("offline", "Makes the service unreachable, or reachable", &ServiceOperator::SetOffline);
    }

    void AddTestAids() {
        // Fractions of an hour are allowed and rounded to whole seconds: 1.5 becomes 5400.
        Add<double>(
            "clock", "Sets how many hours the service's clock is ahead",
            [](CLI::App& command, double& hours) {
                command.add_option("hours", hours)->required()->check([](const std::string& text) {
                    constexpr double kMost = 1e5;
                    const std::optional<double> value = TryParseDouble(text);
                    // The limits themselves are allowed. Not-a-number fails the comparison and is
                    // refused like text that does not parse, so the later rounding to seconds gets
                    // at most 360,000,000 either way.
                    return value && std::abs(*value) <= kMost
                               ? ""
                               : fmt::format("not a number from {} to {}", -kMost, kMost);
                });
            },
            [this](double& hours) { Service().SetClockOffset(std::chrono::seconds(std::llround(hours * 3600))); });
        // The 16-bit type sets the range: 0 to 65535 milliseconds, and CLI11 refuses a larger or
        // negative number.
        AddWithValue<uint16_t>("latency", "Delays every answer", "milliseconds",
                               [this](uint16_t& delay) { Service().SetLatency(std::chrono::milliseconds(delay)); });
        _app.add_subcommand("expire-tokens", "Ends every sign-in")->callback([this] { Service().ExpireTokens(); });

        struct Fault {
            std::string operation;
            int status = 500, nth = 1, times = 1;
        };
        Add<Fault>(
            "fail", "Makes coming calls of an operation fail",
            [](CLI::App& command, Fault& fault) {
                // The names come from the enum, so a new operation is accepted here without an
                // edit, and ParseEnum later sees only names that ToString produced. The check
                // keeps its own copy of the list.
                std::vector<std::string> names;
                for (const BackEndOperation operation : EnumValues<BackEndOperation>())
                    names.push_back(ToString(operation));
                command.add_option("operation", fault.operation)->required()->check(CLI::IsMember(names));
                command.add_option("--status", fault.status, "Default 500")->check(CLI::Range(400, 599));
                // Together with --times this picks a run of calls: --nth 3 --times 2 lets two
                // calls through and fails the third and fourth.
                command.add_option("--nth", fault.nth, "The first call that fails, from 1")->check(kCount);
                command.add_option("--times", fault.times, "How many fail in a row")->check(kCount);
            },
            [this](Fault& fault) {
                Service().FailCall(ParseEnum<BackEndOperation>(fault.operation), fault.status, fault.nth, fault.times);
            });
    }

    // The callbacks hold this object's address and the options refer to its members, so an Admin
    // must stay where it was built.
    CLI::App _app{"Operates Wickward's back-end service, also while the game is running.", "wickward-admin"};
    std::filesystem::path _file;
    bool _create = false;
    // Empty until an action calls Service(), so asking for help or mistyping an argument opens no
    // file.
    std::optional<ServiceDatabase> _database;
};

}  // namespace
}  // namespace ww::admin

// The handler covers building the command line as well as running it. The Admin, and any database
// it opened, is already destroyed when the message is printed.
int main(int argc, char** argv) try { return ww::admin::Admin().Run(argc, argv); } catch (const std::exception& error) {
    std::cerr << "wickward-admin: " << error.what() << '\n';
    return 1;
}
