/*
 * Tests the client's request queue and the readers that turn stored rows into plain values. Work
 * put into the queue is served first, and its completion is handed over later by Poll. Most queue
 * tests run with and without a worker thread, since callers must see the same order either way.
 */
#include <future>

#include <gmock/gmock.h>

#include "services/client/back_end_extensions.h"
#include "services/client/request_queue.h"

namespace ww {
namespace {

using Read = BackEndExtensions;
using testing::ElementsAre;

class Queue : public testing::TestWithParam<bool> {
protected:
    RequestQueue::Work Serving(int n) {
        return [this, n] {
            served.push_back(n);
            return BackEndAnswer::Success(n);
        };
    }
    void Enqueue(int n) {
        queue->Enqueue(Serving(n), [this](const BackEndAnswer& answer) { completed.push_back(answer.value); });
    }

    std::vector<int> served, completed;
    // Optional so that a test can destroy the queue early. It is declared after the two lists
    // because its destructor still serves queued work, which writes to served.
    std::optional<RequestQueue> queue{GetParam()};
};

TEST_P(Queue, BlockingCallsSeeEarlierRequestsWhoseCompletionsWaitForTheirPoll) {
    queue->SetLatency(2);
    Enqueue(1);
    Enqueue(2);
    queue->RunBlocking(Serving(3));
    EXPECT_THAT(served, ElementsAre(1, 2, 3));
    queue->Poll();
    EXPECT_TRUE(completed.empty());
    queue->Poll();
    EXPECT_THAT(completed, ElementsAre(1, 2));
}

TEST_P(Queue, PausingAndQuittingServeWhatIsQueued) {
    Enqueue(1);
    queue->Pause();
    // Pausing has already served the request, but a poll during the pause must hold its completion
    // back until Resume.
    queue->Poll();
    EXPECT_THAT(served, ElementsAre(1));
    EXPECT_TRUE(completed.empty());
    queue->Resume();
    queue->Poll();
    Enqueue(2);
    // Destroying the queue serves request 2 and drops its completion.
    queue.reset();
    EXPECT_THAT(served, ElementsAre(1, 2));
    EXPECT_THAT(completed, ElementsAre(1));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutThread, Queue, testing::Bool());

TEST(ThreadedQueue, APollDoesNotWaitForASlowRequest) {
    // Declared before the queue so that it outlives any work still waiting on it.
    std::promise<void> commit;
    RequestQueue queue(true);
    int status = 0;
    const auto slowAndFailing = [&]() -> BackEndAnswer {
        commit.get_future().wait();
        Fail("disk trouble");
    };
    queue.Enqueue(slowAndFailing, [&](const BackEndAnswer& answer) { status = answer.status; });
    // Were this poll to wait for the work, the test would hang, because the promise is fulfilled
    // only afterwards. The failure later reaches the completion as status 500.
    queue.Poll();
    EXPECT_EQ(status, 0);
    commit.set_value();
    while (!queue.IsIdle()) queue.Poll();
    EXPECT_EQ(status, 500);
}

TEST(TypedReaders, FallBackOrThrowByType) {
    const Json row = Json::parse(R"({"text": {"S": "500000"}, "number": {"N": "12"}, "letter": {"N": "x"},
        "none": {"NULL": true}, "map": {"M": {"map": {"N": "4"}}}, "word": {"S": "TRUE"}, "half": {"N": "0.5"}})");
    const std::pair<const char*, int> numbers[] = {{"text", 500000}, {"number", 12}, {"letter", -1},
                                                   {"none", -1},     {"map", -1},    {"absent", -1}};
    // Numbers may be stored as text or as a number. A number that can't be parsed, a null, a map
    // and a missing key give the fallback, but text that is no number throws.
    for (const auto& [key, expected] : numbers) EXPECT_EQ(Read::GetInt(row, key, -1), expected) << key;
    EXPECT_THROW(Read::GetInt(row, "word", 0), Error);
    EXPECT_EQ(Read::GetFloat(row, "half", 0), 0.5f);
    EXPECT_EQ(Read::GetIntInObject(row["map"], "map", 0), 4);
    EXPECT_EQ(Read::GetString(row, "number", "fallback"), "fallback");
    // With a key, text does not count as a bool and gives the fallback; the overload that takes
    // the value itself does parse it.
    EXPECT_FALSE(Read::GetBool(row, "word", false));
    EXPECT_TRUE(Read::GetBool(row["word"], false));
    EXPECT_TRUE(Read::GetList(row, "absent").empty());
    EXPECT_THROW(Read::GetList(row, "map"), Error);
}

}  // namespace
}  // namespace ww
