/*
 * Checks the animator from controller text to finished pose. Each test writes a controller as XML,
 * spawns an object that uses it, advances the world and then looks at child objects, the current
 * state or the events received. Events call handlers on components beside the animator, and these
 * record the calls or run code supplied by the test. Many expected values are traced from times: a
 * frame is 0.02 seconds, so five frames make 0.1.
 */
#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Receives animation events. Describe registers its handlers under the names that the controllers'
// event texts use; Say records its number, and Act runs whatever function the test has put into
// act, which must be set before such an event fires.
class Puppet : public Component {
public:
    void Describe(Schema& schema) override {
        schema.Handler("Say", this, &Puppet::Say);
        schema.Handler("Act", this, &Puppet::Act);
    }
    void Say(int number) { said.push_back(number); }
    void Act() { act(); }

    std::vector<int> said;
    std::function<void()> act;
};
WW_COMPONENT(Puppet);

// Has a handler called Act just like Puppet, so a bare Act is ambiguous and events have to write
// Puppet.Act or Understudy.Act.
class Understudy final : public Component {
public:
    void Describe(Schema& schema) override { schema.Handler("Act", this, &Understudy::Act); }
    void Act() { ++acts; }

    int acts = 0;
};
WW_COMPONENT(Understudy);

class AnimatorTest : public WorldTest {
protected:
    // Writes the controller and a template that uses it, creates the object and points animator
    // and puppet at it. Errors in the controller come out of this call. Objects from earlier calls
    // stay in the world. Tests rely on the template's resting values: Body at y 5, Blade inactive
    // and no rotation.
    void Spawn(std::string_view controller) {
        // A new number for each call gives each controller its own files, so no earlier one is
        // overwritten.
        const std::string name = fmt::format("puppet{}", ++_spawned);
        WriteAsset("animations/" + name + ".xml", controller);
        WriteAsset("templates/" + name + ".xml", fmt::format(R"(<object>
            <Animator controller="{}"/><Puppet/><Understudy/>
            <object name="Body" y="5"><SpriteRenderer sprite="enemy/ooze"/></object>
            <object name="Blade" active="false"/>
            <rect name="Label" anchor="top" size="10"/>
        </object>)",
                                                             name));
        animator = &Prefab(name).Instantiate<Animator>();
        puppet = animator->Get<Puppet>();
    }
    Object& Child(std::string_view path) const { return animator->Self().Child(path); }
    float BodyY() const { return Child("Body").LocalPosition().y; }

    // These are Refs because some tests destroy the object, and the handles then have to turn
    // empty.
    Ref<Animator> animator;
    Ref<Puppet> puppet;

private:
    int _spawned = 0;
};

TEST_F(AnimatorTest, BlendsNumbersAndStepsEverythingElse) {
    Spawn(R"x(<animator><state name="A" length="1">
        <key path="Body" x="0.2: 1 | 60%: 3 | end InQuad: 7" color="0: #000 | end: #fff" sprite="0: enemy/imp | 0.5: enemy/smog"/>
        <key path="Label" width="0: 0 | end: 100"/>
    </state></animator>)x");
    const SpriteRenderer& renderer = *Child("Body").Get<SpriteRenderer>();
    world.Advance(0.1f);
    // At 0.1 the first x key, at 0.2, is still ahead, so x already holds its value. Nothing
    // animates y, which stays at 5.
    EXPECT_EQ(Child("Body").LocalPosition(), Vec2(1, 5));
    const Sprite first = renderer.GetSprite();
    world.Advance(0.3f);
    // At 0.4 x is halfway from 1 (at 0.2) to 3 (at 60% of 1 second), which gives 2. Colour and
    // width have covered 0.4 of their way, while the sprite does not change before 0.5.
    EXPECT_NEAR(Child("Body").LocalPosition().x, 2, 1e-3f);
    EXPECT_NEAR(renderer.GetColor().r, 0.4f, 1e-3f);
    EXPECT_NEAR(RectTransform::Of(Child("Label")).Width(), 40, 1e-2f);
    EXPECT_TRUE(renderer.GetSprite() == first);
    world.Advance(0.4f);
    // At 0.8 the last stretch is half done, and InQuad turns 0.5 into 0.25: 3 + 4 * 0.25 = 4.
    EXPECT_NEAR(Child("Body").LocalPosition().x, 4, 1e-3f);
    EXPECT_FALSE(renderer.GetSprite() == first);
}

TEST_F(AnimatorTest, ALoopFindsItsKeysFromTheStartEachTimeAround) {
    Spawn(R"x(<animator><state name="A" length="1" loop="true"><key path="Body" y="0: 0 | 0.5: 10 | end: 0"/></state>
    </animator>)x");
    for (int lap = 0; lap < 3; ++lap) {
        // At 0.75 y is falling from 10 and passes 5. Half a second later the loop has wrapped to
        // 0.25, where y passes 5 on the way up. The last step completes 2 seconds, so each lap
        // begins at the start of the loop.
        world.Advance(0.75f);
        EXPECT_NEAR(BodyY(), 5, 1e-3f);
        world.Advance(0.5f);
        EXPECT_NEAR(BodyY(), 5, 1e-3f);
        world.Advance(0.75f);
    }
}

TEST_F(AnimatorTest, AStillValueIsLeftToCodeUnlessALowerLayerMovesTheSameObject) {
    Spawn(R"x(<animator><state name="Still"><key path="Body" y="7"/></state>
        <state name="Bob" length="1" loop="true"><key path="Body" rotation="0: 0 | end: 10"/></state>
        <layer index="1"><state name="None"/><state name="Lift"><key path="Body" y="9"/></state></layer>
    </animator>)x");
    RunFrames();
    // The still y of 7 is not written again each frame, so the 3 set by code stays.
    Child("Body").SetLocalPosition({0, 3});
    RunFrames(3);
    EXPECT_EQ(BodyY(), 3);

    // Bob on the lower layer now moves the rotation of Body in each frame. That makes the layer
    // above write its still y again, and the 3 set by code gives way to 9.
    animator->Play("Bob");
    animator->Play("Lift");
    RunFrames();
    Child("Body").SetLocalPosition({0, 3});
    RunFrames();
    EXPECT_EQ(BodyY(), 9);
}

TEST_F(AnimatorTest, ALongFrameCallsEveryEventOncePerPassAndCarriesOnIntoTheNextState) {
    Spawn(R"x(<animator>
        <state name="In" next="Loop" events="0: Say(1) | 0.1: Say(2); Say(3)"/>
        <state name="Loop" length="0.2" loop="true" events="0: Say(4) | end: Say(5)"/>
        <state name="Out" length="0.2" events="0: Say(6) | end: Say(7)"/>
    </animator>)x");
    world.Advance(0.55f);
    // In has no length and ends with its last event at 0.1. Loop starts there with the rest of the
    // frame's time and wraps at 0.3 and 0.5, each time calling its end event 5 before its start
    // event 4. At 0.55 that makes 4, 5, 4, 5, 4 after 1, 2, 3.
    EXPECT_THAT(std::exchange(puppet->said, {}), ElementsAre(1, 2, 3, 4, 5, 4, 5, 4));
    animator->SkipToEnd("Out");
    RunSeconds(1);
    // Jumping to the end skips the event at 0 and calls the one at the end once.
    EXPECT_THAT(puppet->said, ElementsAre(7));
}

TEST_F(AnimatorTest, PlayLeavesTheCurrentStateAloneAndRestartDoesNot) {
    Spawn(R"x(<animator><state name="Idle"/><layer index="1"><state name="None"/>
        <state name="Swing" events="0.1: Say(1)"/></layer></animator>)x");
    for (int i = 0; i < 20; ++i) {
        // If Play restarted a state that is already current, Swing would never reach its event at
        // 0.1.
        animator->Play("Swing");
        // This name is in no layer, layer 0 has no None, and there is no layer 9: all three calls
        // change nothing.
        animator->Play("Unknown");
        animator->Play("None", 0);
        animator->Play("None", 9);
        RunFrames();
    }
    EXPECT_THAT(puppet->said, ElementsAre(1));
    // Restart begins Swing again from 0, so five more frames reach the event a second time.
    animator->Restart("Swing", 1);
    RunFrames(5);
    EXPECT_THAT(puppet->said, ElementsAre(1, 1));
}

TEST_F(AnimatorTest, AHandlerThatEndsTheStateDropsItsRemainingEvents) {
    // Each act ends the state from within its own event, at 0.1 of an advance of 1 second. The
    // event at 0.2 is due in that same advance and must not be called any more.
    const std::function<void()> acts[] = {
        [&] { animator->Play("Other"); },           [&] { animator->SetEnabled(false); },
        [&] { animator->Self().SetActive(false); }, [&] { animator->SetController({}); },
        [&] { animator->Self().Destroy(); },
    };
    for (const auto& act : acts) {
        Spawn(R"x(<animator><state name="A" loop="true" events="0.1: Puppet.Act | 0.2: Understudy.Act">
            <key path="Body" y="0: 0 | end: 1"/></state><state name="Other"/></animator>)x");
        // Taken before the act runs and held as a Ref, because the last act destroys the object;
        // an empty handle then counts as not called.
        const Ref<Understudy> understudy = animator->Get<Understudy>();
        int calls = 0;
        puppet->act = [&] { ++calls, act(); };
        world.Advance(1);
        // These frames cover the whole loop again, so a state that was still running would call
        // its events once more.
        RunFrames(20);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(!understudy || understudy->acts == 0);
    }
}

TEST_F(AnimatorTest, LeavingAStatePutsItsFieldsBackUnlessTheyAreKept) {
    Spawn(R"x(<animator><state name="Idle"/>
        <state name="Swing" length="1"><key path="Blade" active="true"/><key path="Body" y="0: 0 | end: 1"/></state>
        <state name="Hold"><key path="Blade" active="true"/></state>
        <state name="Rise" next="Idle"><key path="Body" keep="true" y="0: 0 | 0.1: 9"/></state>
    </animator>)x");
    animator->Play("Swing");
    RunFrames(5);
    animator->Play("Hold");
    RunFrames();
    // Hold also sets Blade, so it stays active, but Hold does not name y, which returns to its
    // resting 5.
    EXPECT_TRUE(Child("Blade").ActiveSelf());
    EXPECT_EQ(BodyY(), 5);
    animator->Play("Rise");
    world.Advance(1);
    // Rise does not name Blade, so that goes back to inactive. Its y is marked keep, so the 9
    // remains even after the change to Idle.
    EXPECT_FALSE(Child("Blade").ActiveSelf());
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(BodyY(), 9);
}

TEST_F(AnimatorTest, AHigherLayerWinsAndOverlappingFieldsStillComeBackToRest) {
    Spawn(R"x(<animator>
        <state name="Bob" length="1"><key path="Body" position="0: 0 0 | end: 0 1" rotation="10"/></state>
        <state name="Still"/>
        <layer index="1"><state name="None"/><state name="Leap"><key path="Body" y="7" rotation="20"/></state></layer>
    </animator>)x");
    RunFrames(5);
    animator->Play("Leap");
    RunFrames(5);
    EXPECT_EQ(BodyY(), 7);
    EXPECT_EQ(Child("Body").LocalRotation(), 20);
    // Leap is still on top while the layer below lets go of the same fields. The resting values
    // must be those from before any animation, 5 and 0, and not what Bob had written when Leap
    // began.
    animator->Play("Still");
    RunFrames();
    animator->Play("None");
    RunFrames();
    EXPECT_EQ(BodyY(), 5);
    EXPECT_EQ(Child("Body").LocalRotation(), 0);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndATriggerWaitsUntilItIsUsed) {
    Spawn(R"x(<animator><bool name="Evo"/><int name="Level" value="1"/><trigger name="Run"/>
        <go to="Gone" when="Level >= 9"/>
        <state name="Wait"><go to="Ready" when="!Evo, Level > 2"/></state>
        <state name="Ready" length="0.1" loop="true"><go to="Fire" when="Run" at="end"/></state>
        <state name="Fire" next="Ready" events="0.1: Say(1)"/>
        <state name="Gone" events="0.1: Say(2)"/>
    </animator>)x");
    // The trigger is set long before a transition asks for it and has to wait. Level > 2 holds,
    // but the comma in the condition asks for both parts, so Evo keeps the state at Wait.
    animator->SetTrigger("Run");
    animator->SetBool("Evo", true);
    animator->SetInt("Level", 3);
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentState(), "Wait");
    animator->SetBool("Evo", false);
    // Four frames are 0.08 seconds, so Ready has not reached its end at 0.1, where the waiting
    // trigger leads on to Fire.
    RunFrames(4);
    EXPECT_EQ(animator->CurrentState(), "Ready");
    RunSeconds(1);
    animator->SetInt("Level", 9);
    RunSeconds(1);
    // The trigger was used up by the first Fire, so 1 comes once. The transition outside the
    // states leads from Ready to Gone. Its condition stays true but does not restart Gone, or the
    // event at 0.1 would not be reached.
    EXPECT_THAT(puppet->said, ElementsAre(1, 2));
}

TEST_F(AnimatorTest, DeactivationResetsEverythingWhileDisablingOnlyFreezes) {
    Spawn(R"x(<animator><bool name="Get"/><state name="Appear" events="0.1: Say(1)"/>
        <state name="Dead"><key path="Body" y="0"/></state></animator>)x");
    animator->Play("Dead");
    RunFrames();
    animator->SetEnabled(false);
    animator->SetBool("Get", true);
    RunFrames();
    // While disabled the animator leaves the pose where it was.
    EXPECT_EQ(BodyY(), 0);
    animator->SetEnabled(true);
    RunFrames();
    // Enabling it again starts from the first state, Appear, but keeps the parameters, even one
    // set in the meantime.
    EXPECT_TRUE(animator->GetBool("Get"));
    EXPECT_EQ(animator->CurrentState(), "Appear");

    animator->Play("Dead");
    RunFrames();
    animator->Self().SetActive(false);
    // On an inactive object Play is ignored: Body is back at rest, and Appear is the state that
    // runs after reactivation.
    animator->Play("Dead");
    EXPECT_EQ(BodyY(), 5);
    animator->Self().SetActive(true);
    EXPECT_FALSE(animator->GetBool("Get"));
    RunFrames(5);
    // Appear had a single frame after the enabling, too short for its event at 0.1. The one call
    // comes from the five frames here.
    EXPECT_THAT(puppet->said, ElementsAre(1));
}

TEST_F(AnimatorTest, FollowsItsSpeedAndTheTimeScaleUnlessUnscaled) {
    // The y key makes the value equal to the time played. State speed 2, animator speed 3 and
    // scale 0.5 give 3 after one second; unscaled, the next second adds 2 * 3 = 6 to make 9.
    Spawn(R"x(<animator><state name="A" speed="2"><key path="Body" y="0: 0 | 100: 100"/></state></animator>)x");
    animator->speed = 3;
    Time::SetScale(0.5f);
    world.Advance(1);
    EXPECT_NEAR(BodyY(), 3, 1e-3f);
    animator->unscaled = true;
    Time::SetScale(0);
    world.Advance(1);
    EXPECT_NEAR(BodyY(), 9, 1e-3f);
}

TEST_F(AnimatorTest, OneThatComesOnLateInAFrameIsPosedBeforeTheFrameIsDrawn) {
    Spawn(R"x(<animator><state name="A" events="0.02: Puppet.Act"/></animator>)x");
    // Spawn also points animator at the new object, so BodyY reads the one created during this
    // frame. It must already show 1 and not the template's 5.
    puppet->act = [&] { Spawn(R"(<animator><state name="A"><key path="Body" y="0: 1 | 1: 2"/></state></animator>)"); };
    RunFrames();
    EXPECT_NEAR(BodyY(), 1, 1e-4f);
}

TEST_F(AnimatorTest, ControllersBuildOnEachOtherAndCanBeSwapped) {
    WriteAsset("animations/shared.xml", R"x(<animators>
        <animator name="Body"><state name="Walk" length="1" events="end: Say(1)"><key path="Body" y="1" x="2"/></state></animator>
        <animator name="Moves" extends=":Body"><state name="Recoil" length="9"><key path="Body" rotation="0: 0 | end: 8"/></state></animator>
    </animators>)x");
    Spawn(R"x(<animator extends="shared:Body">
        <state name="Walk" like="Walk" length="0.1"><key path="Body" y="3"/></state>
        <layer index="1"><state name="Shoot" like="Recoil" from="shared:Moves" length="0.2"/></layer>
    </animator>)x");
    // Walk takes x and the end event from the inherited Walk but has its own y and length. Shoot
    // copies Recoil with length 0.2 in place of 9, and the key marked end moves along, so 0.1 is
    // half the way to 8.
    RunFrames(5);
    EXPECT_EQ(Child("Body").LocalPosition(), Vec2(2, 3));
    EXPECT_NEAR(Child("Body").LocalRotation(), 4, 1e-3f);
    EXPECT_THAT(puppet->said, ElementsAre(1));
    // The copied state goes by the name Shoot; the name it was copied from is not taken over.
    EXPECT_FALSE(animator->HasState("Recoil"));

    const AnimatorController first = animator->Controller();
    animator->SetController(AnimatorController("shared:Body"));
    RunFrames();
    EXPECT_EQ(BodyY(), 1);
    // The second controller does not turn Body, so the rotation left by the first has to return to
    // rest.
    EXPECT_EQ(Child("Body").LocalRotation(), 0);

    // The first rig is kept, and takes its fields back from the second.
    animator->SetController(first);
    RunFrames(5);
    EXPECT_EQ(Child("Body").LocalPosition(), Vec2(2, 3));
    EXPECT_NEAR(Child("Body").LocalRotation(), 4, 1e-3f);
}

TEST_F(AnimatorTest, AMistakeStopsTheLoadAndNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<state name="A" events="0: Dance"/>)", "handler 'Dance'"},
        {R"(<state name="A" events="0: Act"/>)", "Class.Act"},
        {R"(<state name="A" events="0: Say"/>)", "needs an argument"},
        {R"(<state name="A" next="B"/>)", "no state 'B'"},
        {R"(<state name="A" like="B"/>)", "no earlier state 'B'"},
        {R"(<state name="A" lop="true"/>)", "no field 'lop'"},
        {R"(<state name="A" length="1"><key x="2: 0"/></state>)", "ends before"},
        {R"(<state name="A"><key path="Tail" x="1"/></state>)", "no child 'Tail'"},
        {R"(<state name="A"><key path="Body" girth="1"/></state>)", "field 'girth'"},
        {R"(<state name="A"><key enabled="true"/></state>)", "Class.enabled"},
        {R"(<state name="A"><key path="Body" sprite="no/such"/></state>)", "no/such"},
        {R"(<state name="A"><go to="A" when="Mood"/></state>)", "parameter 'Mood'"},
        {R"(<state name="A" like="A" from="nowhere"/>)", "animator 'nowhere'"},
        {R"(<layer index="4"/>)", "0 to 3"},
    };
    for (const auto& [line, message] : cases) {
        // Puts the faulty element on the second line, the one that the message has to name along
        // with the file.
        const std::string controller = fmt::format("<animator>\n{}</animator>", line);
        EXPECT_THAT(
            [&] { Spawn(controller); },
            testing::ThrowsMessage<Error>(AllOf(HasSubstr("animations/"), HasSubstr(".xml:2"), HasSubstr(message))));
    }
    // A controller that extends itself must be refused, as following the chain would never end.
    WriteAsset("animations/snake.xml", R"(<animator extends="snake"/>)");
    EXPECT_THAT([] { AnimatorController("snake"); }, testing::ThrowsMessage<Error>(HasSubstr("builds on itself")));
}

}  // namespace
}  // namespace ww
