#pragma once

#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace ww::sim {

/// Binds a command's fields to its options. Keeps the slow header of the option parser out of the commands.
class Options {
public:
    enum Need { kOptional, kRequired };

    explicit Options(CLI::App& app) : _app(app) {}

    /// `T` is `std::string`, `int`, `float`, or a vector of strings or ints for an option that may be repeated.
    /// The field's present value is the default.
    template <class T>
    void Add(const std::string& name, T& field, const std::string& help, Need need = kOptional);
    void Flag(const std::string& name, bool& field, const std::string& help);

private:
    CLI::App& _app;
};

/// One sub-command of `wickward-sim`. Put it in a file of its own and name it with `WW_COMMAND`.
class Command {
public:
    virtual ~Command() = default;

    virtual void Declare(Options&) {}
    /// Returns the exit status. What it throws is printed as one line.
    virtual int Run() = 0;
};

bool AddCommand(const char* name, const char* summary, std::unique_ptr<Command> command);

#define WW_COMMAND(Class, name, summary) \
    static const bool kAdded##Class = ::ww::sim::AddCommand(name, summary, std::make_unique<Class>())

}  // namespace ww::sim
