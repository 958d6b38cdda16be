/*
 * Checks that preferences survive from one run to the next and that a damaged file is refused
 * without being changed. EndRun stands for the end of the program, after which the same file is
 * opened again.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/device/preferences.h"

namespace ww {
namespace {

struct PreferencesTest : testing::Test {
    ~PreferencesTest() override {
        EndRun();
        std::filesystem::remove(file);
    }
    // The process id keeps test processes that run at the same time out of each other's file.
    std::filesystem::path file = testing::TempDir() + fmt::format("preferences-{}.db", getpid());
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeIntoTheNextRun) {
    Preferences::Open(file);
    Preferences::SetInt("count", -3);
    // The apostrophe tests the quoting of keys. The value looks like a number but stays a string,
    // so GetInt returns its fallback, 7, further down.
    Preferences::SetString("it's", "12");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    EndRun();

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("it's"), "12");
    EXPECT_EQ(Preferences::GetInt("it's", 7), 7);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedStoreIsNamedAndLeftAlone) {
    const std::string junk(4096, 'x');
    std::ofstream(file) << junk;
    EXPECT_THAT([&] { Preferences::Open(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr(file.string())));
    std::string after;
    // The junk holds no white space, so one extraction reads the whole file back.
    std::ifstream(file) >> after;
    EXPECT_EQ(after, junk);
}

}  // namespace
}  // namespace ww
