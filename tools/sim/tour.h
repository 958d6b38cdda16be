#pragma once

#include "driver/game_driver.h"

namespace ww::sim {

/// The game as one stop of `wickward-sim tour` finds it: not yet started, with an empty save that is kept in memory.
class Tour : public GameDriver {
public:
    Tour(std::filesystem::path folder, Vec2 screenSize, const std::string& locale);

    /// Lets what moves come to rest, saves "<name>.png", and notes every visible label or picture that is at fault.
    void Shot(std::string_view name, float settleSeconds = 0.5f);
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    std::filesystem::path _folder;
    std::vector<std::string> _faults;
};

bool AddTourStop(const char* name, void (*walk)(Tour&));

/// Adds a stop, in a file of its feature under tour/: `WW_TOUR(Mail) { tour.EnterLobby(); ...; tour.Shot("mail"); }`.
#define WW_TOUR(Name)                                                                    \
    static void WalkStop##Name(::ww::sim::Tour& tour);                                   \
    static const bool kAddedStop##Name = ::ww::sim::AddTourStop(#Name, &WalkStop##Name); \
    static void WalkStop##Name(::ww::sim::Tour& tour)

}  // namespace ww::sim
