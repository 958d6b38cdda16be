#pragma once

#include "driver/sandbox.h"
#include "support/game_test.h"

namespace ww {

class BattleTest : public GameTest {
protected:
    static Player& Hero() { return *Battle().player; }

    /// A shipped stage, counted from 0, up to the moment at which play begins.
    void StartBattle(int stage = 0, StageType type = StageType::Default) {
        EnterBattle(stage, type);
        WaitUntil([] { return Battle().CanPlay; }, "the opening");
    }
    /// What the label shows, or nothing while there is none.
    std::string ReadIfShown(std::string_view path) const { return TryFind(path) ? Read(path) : ""; }
    /// Waits for the result to be counted up, and presses its exit.
    void LeaveTheResult() {
        Object& exit = WaitFor("Result/Exit");
        WaitUntil([&] { return Reachable(exit); }, "the result to be counted up");
        Tap(exit);
    }
};

/// Begins in an empty battle; see `Sandbox`.
class SandboxTest : public BattleTest {
protected:
    Sandbox sandbox{*this};
};

}  // namespace ww
