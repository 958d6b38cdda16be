/*
 * Checks how promises hand values, errors and completion down a chain of continuations. Each
 * continuation is attached together with an owner, and the fixture is itself Tracked so that it
 * can be that owner. Continuations append to the fixture's log, so comparing the log shows which
 * of them ran and in what order. No frame or loop runs between settling a promise and reading the
 * log, so they have to run inside the settling call.
 */
#include <gmock/gmock.h>

#include "engine/async/promise.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PromiseTest : testing::Test, Tracked {
    void Note(const std::string& text) { log.push_back(text); }
    void NoteError(const std::exception& error) { log.push_back(error.what()); }
    std::vector<std::string> log;
};

TEST_F(PromiseTest, ChainsValuesAndWaitsForInnerPromises) {
    const Promise<std::string> inner;
    Promise<int>::Resolved(2)
        .Then(this, [](int value) { return value * 3; })
        .Then(this,
              [&](int value) {
                  Note(std::to_string(value));
                  return inner;
              })
        .Finally(this, [this] { Note("finally"); })
        .Then(this, &PromiseTest::Note);
    // The promise returned above holds up the rest of the chain, so just 2 * 3 has been logged so
    // far.
    EXPECT_THAT(log, ElementsAre("6"));
    inner.Resolve("late");
    EXPECT_THAT(log, ElementsAre("6", "finally", "late"));
    EXPECT_THROW(inner.Resolve("again"), Error);
}

TEST_F(PromiseTest, AThrownErrorSkipsToTheCatchOrIsReported) {
    // Drops errors reported earlier, so that the last check sees this test's own.
    Errors::Take();
    Promise<>::Resolved()
        .Then(this, [] { Fail("caught"); })
        .Then(this, [this] { Note("skipped"); })
        .Catch(this, &PromiseTest::NoteError)
        .Then(this, [] { Fail("uncaught"); })
        .Then(this, [this] { Note("skipped"); });
    // A rejection without an error adds nothing to the list checked below.
    Promise<>::Rejected().Then(this, [this] { Note("skipped"); });
    EXPECT_THAT(log, ElementsAre("caught"));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("uncaught")));
}

TEST_F(PromiseTest, AContinuationEndsWithItsOwner) {
    const Promise<> answer;
    auto view = std::make_unique<Tracked>();
    const Promise<> shown = answer.Then(view.get(), [this] { Note("view"); });
    answer.Then(this, [this] { Note("service"); });
    view.reset();
    answer.Resolve();
    EXPECT_THAT(log, ElementsAre("service"));
    // A dropped continuation leaves its own promise pending, although answer has resolved.
    EXPECT_TRUE(shown.IsPending());
}

TEST_F(PromiseTest, AJoinWaitsForAllAndFailsWithTheFirst) {
    EXPECT_TRUE(WhenAll({}).IsResolved());

    const std::vector<Promise<>> parts(3);
    const Promise<> firstTwo = WhenAll<void>({parts[0], Promise<>::Resolved()});
    WhenAll(parts).Catch(this, &PromiseTest::NoteError);
    EXPECT_TRUE(firstTwo.IsPending());
    parts[0].Resolve();
    EXPECT_TRUE(firstTwo.IsResolved());
    // The join fails with the earliest rejection in time, not the lowest position.
    parts[2].Reject(Error("first"));
    parts[1].Reject(Error("second"));
    EXPECT_THAT(log, ElementsAre("first"));
}

}  // namespace
}  // namespace ww
