/*
 * Checks the tween engine by its visible effects: eases and curves as plain functions, then
 * tweens, sequences, punches, shakes and paths on a live world. A test starts tweens on the
 * fixture's object, moves time on, and compares the object's state and the shared log with values
 * worked out by hand. RunFrames takes 0.02 seconds a frame, so ten frames bring a linear
 * one-second move from 0 to 10 as far as 2. world.Advance instead hands over its time as one long
 * frame, which may span several loops or sequence parts.
 */
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public WorldTest {
protected:
    // The closure keeps its own copy of the text, because it runs long after Note has returned.
    auto Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
    // A linear ease replaces the default one, so that the expected X is the start plus the
    // distance times the share of time passed.
    Tween MoveX(float to, float seconds) { return TweenLocalMoveX(object, to, seconds).SetEase(Ease::Linear); }
    float X() const { return object.LocalPosition().x; }

    Object& object = Object::Create("Thing");
    // Passed to callbacks as their owner. A callback is skipped once its owner is gone, so this
    // one has to last as long as the test.
    Tracked owner;
    std::vector<std::string> log;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05f) << ToString(ease) << " at " << i;
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
    EXPECT_LT(Eased(Ease::InBack, 0.4f), 0);
}

TEST(CurveTest, ReadsKeysOrAnEaseAndNamesTheLineOfAFault) {
    const auto curve = [](std::string_view text) { return Read<Curve>(Source(text, {"a.xml", 7})); };
    const Curve keyed = curve("0.2: 4 | 0.4: 2 | end InQuad: 6");
    // Time 0 lies before the first key and takes its value, 4. Time 0.7 is halfway from 0.4 to the
    // end at 1, where InQuad gives 0.25, hence 2 + 0.25 * 4 = 3.
    for (const auto& [time, value] : {std::pair{0.f, 4.f}, {0.3f, 3.f}, {0.7f, 3.f}, {9.f, 6.f}})
        EXPECT_NEAR(keyed.Evaluate(time), value, 1e-5f);
    EXPECT_EQ(curve("OutQuad").Evaluate(0.5f), 0.75f);
    EXPECT_EQ(curve("2").Evaluate(0.5f), 2);
    for (const char* broken : {"", "1: 0 | 0: 1", "0: 1 | 2", "0 Wobbly: 1", "-1: 0", "0: x", "|"})
        EXPECT_THAT([&] { curve(broken); }, testing::ThrowsMessage<Error>(HasSubstr("a.xml:7"))) << broken;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    TweenLocalMoveX(object, 20, 0.2f).SetDelay(0.1f).OnStart(&owner, Note("start")).OnComplete(&owner, Note("end"));
    // Four frames are 0.08 seconds, still within the delay, so the start is read as 10 and not 0.
    // Six more reach half the duration, where the ease gives 0.75: 10 + 0.75 * 10 = 17.5.
    RunFrames(4);
    object.SetLocalPosition({10, 0});
    object.SetActive(false);
    EXPECT_THAT(log, ElementsAre());
    RunFrames(6);
    EXPECT_NEAR(X(), 17.5f, 1e-3f);
    RunFrames(5);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(log, ElementsAre("start", "end"));
}

TEST_F(TweenTest, NoDurationCompletesAtTheNextUpdateEvenWhenTimeStandsStill) {
    Time::SetScale(0);
    // The tween started by this handler waits for the next update, so X rests at 3 for one frame
    // before it becomes 4.
    MoveX(3, 0).OnComplete(&owner, [&] { MoveX(4, 0); });
    TweenScale(object, 2, 0.04f).SetUnscaled();
    EXPECT_EQ(X(), 0);
    RunFrames();
    EXPECT_EQ(X(), 3);
    RunFrames();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(object.LocalScale(), Vec2(2));
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEndOfThatTargetOnly) {
    float value = 0;
    Component& component = object.Add<Component>();
    // Its target is the component and not the object, so KillTweens(object) and
    // CompleteTweens(object) pass it by. KillTweensUnder(object) does reach it.
    const Tween faded = TweenFloat(component, 0, 1, 1, [&](float next) { value = next; });
    MoveX(10, 1).OnComplete(&owner, Note("killed"));
    RunFrames(10);
    KillTweens(object);
    RunFrames(5);
    EXPECT_NEAR(X(), 2, 1e-4f);
    EXPECT_TRUE(faded.Active());

    MoveX(10, 1).SetDelay(5).OnComplete(&owner, Note("completed"));
    CompleteTweens(object);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(log, ElementsAre("completed"));
    EXPECT_LT(value, 1);

    const Tween below = TweenScale(Object::Create("Child", &object), 0, 1);
    KillTweensUnder(object);
    EXPECT_FALSE(faded.Active() || below.Active());
}

TEST_F(TweenTest, EndsWithItsTargetOrAnErrorAndCallsNoOwnerThatIsGone) {
    auto stranger = std::make_unique<Tracked>();
    Object& doomed = Object::Create("Doomed");
    TweenScale(doomed, 2, 0.1f).OnUpdate(&owner, [&] { doomed.Destroy(); }).OnComplete(&owner, Note("destroyed"));
    // The setter throws at its first call. That ends the tween without completion, which is why
    // two seconds of frames leave only one error.
    TweenFloat(owner, 0, 1, 1, [](float) { Fail("broken"); }).OnComplete(&owner, Note("failed"));
    MoveX(1, 0.1f).OnComplete(stranger.get(), Note("stranger")).OnComplete(&owner, Note("sound"));
    stranger.reset();
    RunSeconds(2);
    EXPECT_THAT(log, ElementsAre("sound"));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TweenTest, CountsEveryLoopOfALongFrameAndYoyosBack) {
    int loops = 0;
    MoveX(10, 0.1f).SetLoops(4, LoopType::Yoyo).OnLoop(&owner, [&] { ++loops; }).OnComplete(&owner, Note("end"));
    // Three loops take 0.3 seconds. The remaining 0.02 is a fifth of the fourth loop, which runs
    // backwards from 10 to 8.
    world.Advance(0.32f);
    EXPECT_EQ(loops, 3);
    EXPECT_NEAR(X(), 8, 1e-3f);
    world.Advance(5);
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(log, ElementsAre("end"));
}

TEST_F(TweenTest, PausesAndRestartsFromItsFirstStartValue) {
    const Tween tween = MoveX(10, 1).SetLoops(Tween::kEndless);
    RunFrames(60);
    tween.Pause();
    RunFrames(10);
    EXPECT_NEAR(X(), 2, 1e-3f);
    // Five frames from the first start, 0, give 1. A start read anew at 2 would give 2.8.
    tween.Restart();
    RunFrames(5);
    EXPECT_NEAR(X(), 1, 1e-3f);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderOnEveryLoopHoweverLongTheFrame) {
    const auto noteX = [&] { log.push_back(fmt::format("x={}", X())); };
    Sequence(object)
        .AppendCall(noteX)
        .Append(MoveX(2, 0.2f))
        .Join(TweenScale(object, 3, 0.1f))
        .AppendCall(noteX)
        .AppendInterval(0.1f)
        .Append(MoveX(6, 0.2f))
        .AppendCall(noteX)
        .SetLoops(2)
        .OnComplete(&owner, Note("end"));
    // One pass lasts 0.5 seconds, as the joined scale runs alongside the first move. At 0.4 the
    // second move is halfway from 2 to 6.
    world.Advance(0.4f);
    EXPECT_NEAR(X(), 4, 1e-4f);
    EXPECT_EQ(object.LocalScale(), Vec2(3));
    world.Advance(9);
    EXPECT_THAT(log, ElementsAre("x=0", "x=2", "x=6", "x=0", "x=2", "x=6", "end"));
    EXPECT_FALSE(IsTweening(object));
}

TEST_F(TweenTest, ASequenceThatItsOwnCallKillsGoesNoFarther) {
    Sequence(owner).AppendCall([&] { KillTweens(owner); }).Append(MoveX(5, 0.1f)).AppendCall(Note("late"));
    world.Advance(1);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(log, ElementsAre());
}

// The tween is taken by value, since the routine outlives the call and a reference to a temporary
// would dangle.
Routine AwaitThenCount(Tween tween, int* count) {
    co_await tween;
    ++*count;
}

TEST_F(TweenTest, AWaitEndsWhenTheTweenCompletesOrIsKilled) {
    int resumed = 0;
    Component& host = object.Add<Component>();
    const Tween endless = MoveX(1, 1).SetLoops(Tween::kEndless);
    host.StartRoutine(AwaitThenCount(TweenTimer(owner, 0.1f), &resumed));
    host.StartRoutine(AwaitThenCount(endless, &resumed));
    RunFrames(4);
    EXPECT_EQ(resumed, 0);
    RunFrames(2);
    EXPECT_EQ(resumed, 1);
    endless.Kill();
    RunFrames();
    EXPECT_EQ(resumed, 2);
}

TEST_F(TweenTest, PunchAndShakeSwingBothWaysAndEndExactlyAtRest) {
    // These values have no exact binary form, so the exact comparison at the end would show an
    // offset that was added and taken away with rounding.
    object.SetLocalPosition({0.3f, 0.7f});
    TweenPunchScale(object, {.strength = Vec2(0.2f), .elasticity = 5}, 0.4f);
    TweenShakePosition(object, {.strength = 2, .vibrato = 30}, 0.4f);
    float smallest = 1, largest = 1, farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        smallest = std::min(smallest, object.LocalScale().x);
        largest = std::max(largest, object.LocalScale().x);
        farthest = std::max(farthest, Distance(object.LocalPosition(), {0.3f, 0.7f}));
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_NEAR(smallest, 0.85f, 0.01f);
    EXPECT_NEAR(farthest, 1.5f, 0.5f);
    EXPECT_EQ(object.LocalScale(), Vec2(1));
    EXPECT_EQ(object.LocalPosition(), Vec2(0.3f, 0.7f));
}

TEST_F(TweenTest, APathCurvesThroughItsPointsAndSurvivesHavingNoLength) {
    TweenPath(object, {{2, 2}, {4, 0}}, 0.4f).SetEase(Ease::Linear);
    RunFrames(5);
    // On a straight leg from (0, 0) to (2, 2), y would equal x; the margin shows that the path
    // bulges.
    EXPECT_GT(object.Position().y, X() + 0.1f);
    RunFrames(5);
    EXPECT_LT(Distance(object.Position(), {2, 2}), 1e-3f);
    RunFrames(10);
    EXPECT_EQ(object.Position(), Vec2(4, 0));

    // Both points equal the current position, so dividing by the path's length would be a division
    // by zero.
    TweenPath(object, {{4, 0}, {4, 0}}, 0.4f);
    RunFrames(5);
    EXPECT_EQ(object.Position(), Vec2(4, 0));
}

}  // namespace
}  // namespace ww
