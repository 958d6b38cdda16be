/*
 * Keeps a registry of commands by name and runs the one that the command line asks for. AddCommand
 * fills the registry; main then turns each entry into a subcommand, and parsing writes the options
 * straight into that command's fields before its Run is called.
 */
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "sim/command.h"

namespace ww::sim {
namespace {

struct Entry {
    const char* summary;
    std::unique_ptr<Command> command;
};

std::map<std::string, Entry>& Commands() {
    // Built on first use, so a command can register during static initialisation, whatever the
    // order of the source files.
    static std::map<std::string, Entry> commands;
    return commands;
}

}  // namespace

template <class T>
void Options::Add(const std::string& name, T& field, const std::string& help, Need need) {
    _app.add_option(name, field, help)->required(need == kRequired)->capture_default_str();
}

// The template's body is in this source file, so a field of another type needs its own line here.
template void Options::Add(const std::string&, std::string&, const std::string&, Need);
template void Options::Add(const std::string&, int&, const std::string&, Need);
template void Options::Add(const std::string&, float&, const std::string&, Need);
template void Options::Add(const std::string&, std::vector<std::string>&, const std::string&, Need);
template void Options::Add(const std::string&, std::vector<int>&, const std::string&, Need);

void Options::Flag(const std::string& name, bool& field, const std::string& help) {
    _app.add_flag(name, field, help);
}

bool AddCommand(const char* name, const char* summary, std::unique_ptr<Command> command) {
    // A name that is already taken keeps its first entry, and the result is false.
    return Commands().emplace(name, Entry{summary, std::move(command)}).second;
}

}  // namespace ww::sim

int main(int argc, char** argv) {
    using namespace ww::sim;

    CLI::App app("Runs Wickward without a window.", "wickward-sim");
    app.require_subcommand(1);
    for (const auto& [name, entry] : Commands()) {
        Options options(*app.add_subcommand(name, entry.summary));
        entry.command->Declare(options);
    }

    try {
        app.parse(argc, argv);
        return Commands().at(app.get_subcommands().front()->get_name()).command->Run();
    } catch (const CLI::Success& request) {
        // A request for help ends here; as CLI::Success is also a std::exception, this handler has
        // to come first.
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "wickward-sim: {}\n", error.what());
        return 1;
    }
}
