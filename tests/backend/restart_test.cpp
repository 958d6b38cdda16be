#include <thread>

#include "back_end_test.h"

namespace ww {
namespace {

/// Runs the back end as the game does, behind its thread.
class Restart : public ErrorFreeTest {
protected:
    /// One run of the program, which quits right after `play`.
    void Play(const std::function<void()>& play) {
        World world;
        Device::Get().dataFolder = folder.Path();
        InstallBackEnd(world.ProjectContainer(), {.threaded = true});
        world.ProjectContainer().Start();

        const auto await = [&](const Promise<>& promise) {
            for (; promise.IsPending(); std::this_thread::yield()) world.Advance(0);
            EXPECT_TRUE(promise.IsResolved());
        };
        const Inject<BackEndTableManager> tables;
        await(Inject<BackEndAuthManager>()->TryLogin(LoginType::Guest));
        await(WhenAll(tables->LoadAllTables()));
        await(WhenAll(tables->InsertTablesIfEmpty()));
        play();
    }

    TempFolder folder;
};

TEST_F(Restart, WritesThatWereStillQueuedAtTheEndAreThereInTheNextRun) {
    Play([] {
        for (int i = 0; i < 20; ++i) Inject<ItemDataManager>()->AddItemValueAndUpdate("item_exp", 1);
    });
    Play([] { EXPECT_EQ(Inject<PlayerModel>()->exp.Value(), 20); });
}

}  // namespace
}  // namespace ww
