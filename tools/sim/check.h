#pragma once

#include <functional>
#include <set>
#include <string>

namespace ww::sim {

/// The faults that the checks have found. One that is reached in several ways counts once.
class Findings {
public:
    /// The text begins with "file:line: " wherever that is known.
    void Add(std::string fault) { _faults.insert(std::move(fault)); }
    /// Loads one asset. What it throws or reports is a finding, and the check goes on.
    void Try(const std::function<void()>& load);

    const std::set<std::string>& Faults() const { return _faults; }

private:
    std::set<std::string> _faults;
};

bool AddCheck(const char* name, void (*check)(Findings&));

/// Adds a check to `wickward-sim check`: `WW_CHECK(Sounds) { findings.Try(...); }`. Each runs in a program of its own
/// that has loaded no scene.
#define WW_CHECK(Name)                                                                 \
    static void RunCheck##Name(::ww::sim::Findings& findings);                         \
    static const bool kAddedCheck##Name = ::ww::sim::AddCheck(#Name, &RunCheck##Name); \
    static void RunCheck##Name(::ww::sim::Findings& findings)

}  // namespace ww::sim
