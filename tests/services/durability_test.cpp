/*
 * Puts the service's database file through killed processes, a full disk, damage, foreign files
 * and simultaneous first use. The fixture inserts one row in each of three tables, and Write
 * changes them all in a single transaction, so tables that disagree reveal a half-applied write.
 * Stored opens the file anew each time and therefore sees what is really on disk.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "service_fixture.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

const std::string kTables[] = {"a", "b", "c"};

class Durability : public testing::Test {
protected:
    Durability() {
        TestDevice device(file, options);
        device.SignIn();
        for (const auto& table : kTables) values.push_back({table, device.Insert(table, {{"n", 0}})});
    }

    /// Sets every table's counter, with enough padding to span several pages.
    BackEndAnswer Write(TestDevice& device, int n, size_t padding = 9000) {
        for (TransactionValue& value : values)
            value.param = {{"n", n}, {"padding", std::string(padding, 'a' + n % 26)}};
        return device.Ask(&BackEndClient::TransactionWrite, values);
    }

    /// The counter, which all tables must agree on.
    int Stored() {
        TestDevice device(file, options);
        device.SignIn();
        const int n = device.Row("a")["n"];
        for (const auto& table : kTables) EXPECT_EQ(device.Row(table)["n"], n) << table;
        return n;
    }

    void ExpectRefusedAndUntouched(const std::string& reason) {
        const std::string before = ContentOf(file);
        // Opening must fail with a message that names the file and the reason. Comparing through
        // EXPECT_TRUE keeps a mismatch from printing both files in full.
        EXPECT_THAT([&] { ServiceDatabase db(file); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(file.string()), HasSubstr(reason))));
        EXPECT_TRUE(ContentOf(file) == before);
    }

    void Overwrite(std::streamoff offset, const std::string& bytes) {
        // Opening for both reading and writing keeps the existing content; with out alone the file
        // would be emptied.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    fs::path file = folder / "service.db";
    BackEndClient::Options options{folder / "device.db", true};
    std::vector<TransactionValue> values;
};

TEST_F(Durability, AKilledProcessLosesNoAcknowledgedWriteAndHalfAppliesNone) {
    RandomStream random(7);
    for (int round = 0; round < 25; ++round) {
        int acknowledged = Stored();
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The child opens its own device after the fork, because an SQLite connection must not
            // be carried into a child process.
            TestDevice device(file, options);
            device.SignIn();
            // A number goes into the pipe only after its write succeeded, so whatever the parent
            // reads was acknowledged.
            for (int n = acknowledged + 1; Write(device, n).IsSuccess() && write(channel[1], &n, sizeof n) > 0;) ++n;
            _exit(1);
        }
        // With the parent's copy of the write end open, the last read loop would never see the end
        // of the pipe and would hang.
        close(channel[1]);
        // Some rounds die while opening the file, the others in mid-stream.
        if (round % 5 != 0) {
            ASSERT_GT(read(channel[0], &acknowledged, sizeof acknowledged), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 15000)));
        kill(child, SIGKILL);
        int outcome = 0;
        waitpid(child, &outcome, 0);
        while (read(channel[0], &acknowledged, sizeof acknowledged) > 0) continue;
        close(channel[0]);

        // Shows that the kill ended the child, and not the _exit after a failed write.
        EXPECT_TRUE(WIFSIGNALED(outcome));
        // The child may die after the commit but before reporting it: with 7 as the last number
        // read, the file may hold 7 or 8.
        EXPECT_THAT(Stored(), testing::AnyOf(acknowledged, acknowledged + 1));
    }
}

TEST_F(Durability, AFullDiskFailsTheWriteAndKeepsTheFile) {
    const auto writeOnFullDisk = [&] {
        TestDevice device(file, options);
        device.SignIn();
        Write(device, 1);
        // By default this signal ends the process when a file outgrows its limit. Ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Each of the three tables gets 1 MiB of padding, which can't fit under a file limit of 1
        // MiB.
        const BackEndAnswer answer = Write(device, 2, 1 << 20);
        std::cerr << answer.status << ' ' << answer.message;
        _exit(0);
    };
    // The statement runs in a child process, so the limit and the ignored signal don't reach the
    // other tests.
    EXPECT_EXIT(writeOnFullDisk(), testing::ExitedWithCode(0), "500 .*service.db: .*disk");
    EXPECT_EQ(Stored(), 1);
}

TEST_F(Durability, ADamagedFileIsRefused) {
    // Replaces bytes 12288 to 16383 and leaves the header alone, so the file still looks like a
    // database. The next overwrite destroys the header itself.
    Overwrite(3 * 4096, std::string(4096, 'x'));
    ExpectRefusedAndUntouched("damaged");
    Overwrite(0, "no database here");
    ExpectRefusedAndUntouched("not a database");
}

TEST_F(Durability, ANewerForeignOrReadOnlyFileIsRefused) {
    ServiceDatabase(file).Execute("PRAGMA user_version = 2");
    ExpectRefusedAndUntouched("newer version");
    fs::copy_file(options.deviceFile, file, fs::copy_options::overwrite_existing);
    ExpectRefusedAndUntouched("another program");
    // Comes last because the steps before it write to the file. The content is still the foreign
    // one, so the read-only check has to report first.
    fs::permissions(file, fs::perms::owner_read);
    ExpectRefusedAndUntouched("read-only");
}

TEST_F(Durability, DevicesThatStartTogetherShareOneNewFile) {
    const fs::path shared = folder / "shared.db";
    std::vector<std::jthread> devices;
    for (int i = 0; i < 4; ++i)
        devices.emplace_back([&] {
            EmbeddedServer server(std::make_shared<ServiceDatabase>(shared), 1);
            for (int n = 0; n < 5; ++n)
                EXPECT_EQ(server.Handle({BackEndOperation::GuestSignIn, {{"credential", ""}}}).status, 201);
        });
    // Joins the threads, so all sign-ins are done before counting: 4 devices with 5 new players
    // each make 20.
    devices.clear();
    ServiceDatabase db(shared);
    EXPECT_EQ(ServiceOperator(db).Players().size(), 20);
}

}  // namespace
}  // namespace ww
