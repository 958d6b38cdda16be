/*
 * Runs whole program sessions one after another over the same temporary folder, to check what
 * passes from one to the next. Play builds a world, signs in, loads the tables, inserts the rows
 * that are not there yet and ends the session as soon as its callback returns. The second test
 * then starts the back end by hand on an emptied service file and expects an exception.
 */
#include <fstream>
#include <thread>

#include "back_end_test.h"
#include "engine/device/save_error.h"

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
            // The back end answers from its own thread, so steps of zero time let the world
            // deliver the answers. A promise that stayed pending would keep this loop going for
            // good.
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
        // Nothing here waits for the 20 writes, so the end of the session has to finish them. The
        // next run must read 20 x 1.
        for (int i = 0; i < 20; ++i) Inject<ItemDataManager>()->AddItemValueAndUpdate("item_exp", 1);
    });
    Play([] { EXPECT_EQ(Inject<PlayerModel>()->exp.Value(), 20); });
}

TEST_F(Restart, AnEmptyServiceFileIsANewServiceOnlyForADeviceThatHasNeverSignedIn) {
    namespace fs = std::filesystem;
    const fs::path service = folder / "service.db", device = folder / "device.db";
    const auto contents = [](const fs::path& file) {
        return std::string(std::istreambuf_iterator<char>(std::ifstream(file, std::ios::binary).rdbuf()), {});
    };
    std::ofstream(service).close();
    Play([] {});
    EXPECT_GT(fs::file_size(service), 0u) << "a device that has never signed in makes its service there";

    // As a copy that failed would leave it, beside the device's keys to an account in the real file.
    fs::resize_file(service, 0);
    const std::string keys = contents(device);
    ASSERT_FALSE(keys.empty());
    World world;
    Device::Get().dataFolder = folder.Path();
    try {
        InstallBackEnd(world.ProjectContainer(), {.threaded = true});
        ADD_FAILURE() << "the empty file was taken for a service";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.kind, SaveError::Kind::Service);
        EXPECT_EQ(error.details, "it is empty");
    }
    // The refusal must not write to either file, as the device's keys still belong to the account
    // in the real one.
    EXPECT_EQ(fs::file_size(service), 0u);
    EXPECT_EQ(contents(device), keys);
}

}  // namespace
}  // namespace ww
