/*
 * Checks when coroutine routines resume, what ends them and where their errors go. A Host
 * component supplies small routines that leave their traces in counters, flags and lists owned by
 * the test, which then runs frames and compares. A routine runs up to its first wait inside
 * StartRoutine, so the expected counts include one step made before any frame has passed.
 */
#include "engine/scene/component.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Host : Component {
    // Counts before it waits, so after n resumptions the counter stands at n + 1.
    Routine Count(Wait wait, int* steps) {
        while (true) {
            ++*steps;
            co_await wait;
        }
    }

    // Awaits Count as a nested routine, so stopping this one has to end the inner loop too.
    Routine ActThenCount(std::function<void()> act, int* steps) {
        act();
        co_await Count(NextFrame(), steps);
    }

    Routine Throw() {
        co_await NextFrame();
        Fail("boom");
    }

    // The flag is set just when Throw returns normally; an error has to pass through here and
    // leave it false.
    Routine CallThrow(bool* wentOn) {
        co_await Throw();
        *wentOn = true;
    }

    Routine Log(std::vector<int>* log, int entry) {
        while (true) {
            log->push_back(entry);
            co_await NextFrame();
        }
    }

    // These two are plain functions with an untyped argument, as StartEveryFrame takes them. The
    // pointer given with LogZero must be a std::vector<int>*, because it is cast back unchecked.
    static void LogZero(const Tracked&, void* log) { static_cast<std::vector<int>*>(log)->push_back(0); }
    static void ThrowEveryTime(const Tracked&, void*) { Fail("boom"); }
};

struct RoutineTest : WorldTest {
    Host& NewHost() { return Object::Create("Host").Add<Host>(); }
};

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
    // The last number is how often the wait ends in 20 frames, which make 0.4 seconds. A scaled
    // wait of 0.2 ends twice at scale 1 and not once at 1e-4, while Seconds(0) ends once a frame
    // even at scale 0. Physics steps follow the scale: 4 per frame at scale 4 make 80, and scale 0
    // makes none.
    const struct {
        Wait wait;
        float scale;
        int resumptions;
    } cases[] = {{NextFrame(), 0, 20},  {Seconds(0), 0, 20},       {Seconds(0.2f), 1, 2},  {Seconds(0.2f), 1e-4f, 0},
                 {EndOfFrame(), 0, 20}, {RealSeconds(0.2f), 0, 2}, {PhysicsStep(), 4, 80}, {PhysicsStep(), 0, 0}};
    for (const auto& [wait, scale, resumptions] : cases) {
        Time::SetScale(scale);
        Host& host = NewHost();
        int steps = 0;
        host.StartRoutine(host.Count(wait, &steps));
        EXPECT_EQ(steps, 1);
        RunFrames(20);
        EXPECT_EQ(steps - 1, resumptions) << static_cast<int>(wait.kind) << " at scale " << scale;
        // The routine holds a pointer to this pass's steps, so it must end before the variable
        // goes out of scope.
        host.Self().Destroy();
    }
}

TEST_F(RoutineTest, OneThatEndsItsOwnHostRunsOnToItsNextWaitAndNoFurther) {
    const std::function<void(Host&)> ways[] = {[](Host& host) { host.StopAllRoutines(); },
                                               [](Host& host) { host.Self().Destroy(); },
                                               [](Host& host) {
                                                   // Switching the object straight back on must not
                                                   // revive a routine that the deactivation ended.
                                                   host.Self().SetActive(false);
                                                   host.Self().SetActive(true);
                                               }};
    for (const auto& end : ways) {
        Host& host = NewHost();
        int steps = 0;
        const RoutineHandle handle = host.StartRoutine(host.ActThenCount([&] { end(host); }, &steps));
        RunFrames(3);
        // The act ends the host while the routine is running. It still goes on into Count, which
        // steps once and waits, and that wait never ends.
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(handle.Running());
    }
}

TEST_F(RoutineTest, StoppingAllSparesOtherComponentsButAnInactiveAncestorSparesNone) {
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
    Host &first = child.Add<Host>(), &second = child.Add<Host>();
    int steps = 0;
    const auto stopped = first.StartRoutine(first.Count(NextFrame(), &steps));
    const auto spared = second.StartRoutine(second.Count(NextFrame(), &steps));

    first.StopAllRoutines();
    EXPECT_FALSE(stopped.Running());
    EXPECT_TRUE(spared.Running());

    parent.SetActive(false);
    EXPECT_FALSE(spared.Running());
    // Under an inactive parent the start is refused and the handle is empty. The body does not run
    // either, so steps stays at the 2 made by the first two starts.
    EXPECT_FALSE(first.StartRoutine(first.Count(NextFrame(), &steps)));
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, AnErrorEndsItsCallersAndNoOtherRoutine) {
    Host& host = NewHost();
    bool wentOn = false;
    int steps = 0;
    host.StartRoutine(host.CallThrow(&wentOn));
    host.StartRoutine(host.Count(NextFrame(), &steps));
    RunFrames(2);
    EXPECT_FALSE(wentOn);
    // One step at the start and one in each of the two frames: the error in the other routine of
    // the same host did not disturb this one.
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(Errors::Take(), ElementsAre(AllOf(HasSubstr("Host"), HasSubstr("boom"))));
}

TEST_F(RoutineTest, ACallEveryFrameTakesTheRoutinesPlaceAndEndsAsItDoes) {
    Host& host = NewHost();
    std::vector<int> log;
    host.StartRoutine(host.Log(&log, 1));
    const RoutineHandle every = host.StartEveryFrame({&Host::LogZero, &log});
    host.StartRoutine(host.Log(&log, 2));
    RunFrames(1);
    // Each start logs at once, giving 1, 0, 2, and the frame repeats that order. The repeated call
    // thus runs between the routines it was started between.
    EXPECT_THAT(log, ElementsAre(1, 0, 2, 1, 0, 2));

    every.Stop();
    EXPECT_FALSE(every.Running());
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre(1, 0, 2, 1, 0, 2, 1, 2));

    const RoutineHandle failing = host.StartEveryFrame({&Host::ThrowEveryTime, nullptr});
    RunFrames(2);
    EXPECT_FALSE(failing.Running());
    // Two frames have run but there is one error, so the first throw ended the repeated call.
    EXPECT_THAT(Errors::Take(), ElementsAre(AllOf(HasSubstr("Host"), HasSubstr("boom"))));
}

TEST_F(RoutineTest, ADelayedCallOutlivesDeactivationButNotItsOwner) {
    Host &hidden = NewHost(), &destroyed = NewHost();
    std::vector<int> calls;
    CallAfter(&hidden, Seconds(0.1f), [&] { calls.push_back(1); });
    CallAfter(&destroyed, Seconds(0.1f), [&] { calls.push_back(2); });
    // The delayed call is tied to the life of its owner and not to its being active, so 1 still
    // arrives while 2 is dropped with the destroyed object.
    hidden.Self().SetActive(false);
    destroyed.Self().Destroy();
    RunSeconds(0.2f);
    EXPECT_THAT(calls, ElementsAre(1));
}

}  // namespace
}  // namespace ww
