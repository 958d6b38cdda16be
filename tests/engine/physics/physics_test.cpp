/*
 * Checks which contacts colliders report, in what order, and how solid bodies move. A test spawns
 * objects from templates it writes itself, lets a Feeler collect the callbacks as short strings,
 * and runs one frame at a time through Step, which returns only what that frame added. A frame and
 * a physics step both last 0.02 seconds, so changes made between two calls of Step are seen
 * together by the next step. Other tests skip the Feeler and compare positions and velocities with
 * values worked out by hand.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/prefab.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes its contacts as "enter Other"; solid ones in capitals.
class Feeler final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // Runs after the note is taken, so the contact stays on record even when the handler
        // throws.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(Collider& other) override { Note("ENTER", other); }
    void OnCollisionStay(Collider& other) override { Note("STAY", other); }
    void OnCollisionExit(Collider& other) override { Note("EXIT", other); }

    // Hands over the notes and leaves the list empty, so that the next call starts afresh.
    std::vector<std::string> Take() { return std::exchange(_notes, {}); }

    std::function<void(Collider&)> onEnter;

private:
    void Note(std::string_view what, Collider& other) {
        _notes.push_back(fmt::format("{} {}", what, other.Self().name));
    }

    std::vector<std::string> _notes;
};

class PhysicsTest : public WorldTest {
protected:
    Object& Spawn(const std::string& name, std::string_view layer, std::string_view contents, Vec2 position = {}) {
        // The counter gives each spawn a template file of its own, so no call overwrites the
        // contents of an earlier one.
        const std::string file = fmt::format("thing{}", ++_spawned);
        WriteAsset("templates/" + file + ".xml", fmt::format(R"(<object layer="{}">{}</object>)", layer, contents));
        Object& object = Prefab(file).Instantiate();
        object.name = name;
        object.SetPosition(position);
        return object;
    }
    // The circle has its default radius of 0.5, so two such bodies touch when their centres are 1
    // apart. Many expected distances below rest on that.
    Rigidbody& Body(const std::string& name, std::string_view layer, Vec2 position = {}, float mass = 1) {
        Rigidbody& body = *Spawn(name, layer, "<Rigidbody/><CircleCollider/>", position).Get<Rigidbody>();
        body.mass = mass;
        return body;
    }
    // A trigger without a Rigidbody. Its radius of 2 reaches a Body whose centre is at most 2.5
    // away.
    Feeler& Knife(std::string_view layer = "HeroSkill") {
        return Spawn("Knife", layer, R"(<CircleCollider radius="2" trigger="true"/>)").Add<Feeler>();
    }
    std::vector<std::string> Step(Feeler& feeler) {
        RunFrames();
        return feeler.Take();
    }

private:
    int _spawned = 0;
};

TEST_F(PhysicsTest, AllEntersComeBeforeAllStaysAndStaysGoOnAtRest) {
    Body("A", "Enemy", {1, 0});
    Rigidbody& b = Body("B", "Enemy", {-1, 0});
    Feeler& knife = Knife();
    EXPECT_THAT(Step(knife), ElementsAre("enter A", "enter B", "stay A", "stay B"));
    EXPECT_THAT(Step(knife), ElementsAre("stay A", "stay B"));
    // At a distance of 9, B is far out of reach. Its exit is told before A's stay, just as enters
    // come before stays.
    b.SetPosition({-9, 0});
    EXPECT_THAT(Step(knife), ElementsAre("exit B", "stay A"));
}

TEST_F(PhysicsTest, PoolingGivesAnExitAndAFreshEnterButAFlickerBetweenStepsGivesNothing) {
    Object& enemy = Body("A", "Enemy").Self();
    Feeler& knife = Knife();
    Step(knife);
    // Both calls fall between two steps, yet the contact counts as broken, so a pooled enemy that
    // is reused at once is met as a new one.
    enemy.SetActive(false);
    enemy.SetActive(true);
    EXPECT_THAT(Step(knife), ElementsAre("exit A", "enter A", "stay A"));
    knife.Self().SetActive(false);
    EXPECT_THAT(Step(knife), ElementsAre("exit A"));
    // The knife is active only between steps and inactive again when the next one runs, so no
    // contact comes about and there is no exit to tell.
    knife.Self().SetActive(true);
    knife.Self().SetActive(false);
    EXPECT_THAT(Step(knife), IsEmpty());
}

TEST_F(PhysicsTest, AKnifeThatIsReusedInItsHandlerHitsOnlyOnce) {
    Body("A", "Enemy", {1, 0});
    Body("B", "Enemy", {-1, 0});
    Feeler& knife = Knife();
    // Switching the knife off and on ends its part in the running step: B's enter and A's stay are
    // dropped, although both were in reach when the step began. The next step only tells the exit
    // from A.
    knife.onEnter = [&](Collider&) {
        knife.Self().SetActive(false);
        knife.Self().SetActive(true);
        knife.SetPosition({50, 0});
    };
    EXPECT_THAT(Step(knife), ElementsAre("enter A"));
    EXPECT_THAT(Step(knife), ElementsAre("exit A"));
}

TEST_F(PhysicsTest, AHandlerMayDestroySpawnAndFail) {
    Body("A", "Enemy", {1, 0});
    Rigidbody& b = Body("B", "Enemy", {-1, 0});
    Feeler& knife = Knife();
    // After A's enter the handler removes both enemies, so neither a stay nor B's enter follows,
    // and the next step tells no exit for them. C is created during the step and is first met in
    // the next one. The error ends up in Errors and does not stop the world.
    knife.onEnter = [&](Collider& other) {
        if (other.Self().name != "A") return;
        other.Self().Destroy();
        b.Self().Destroy();
        Body("C", "Enemy");
        Fail("slipped");
    };
    EXPECT_THAT(Step(knife), ElementsAre("enter A"));
    EXPECT_THAT(Step(knife), ElementsAre("enter C", "stay C"));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("slipped")));
}

TEST_F(PhysicsTest, OnlyLayersThatMeetAreTold) {
    for (const char* layer : {"Hero", "Enemy", "Item", "EnemyBullet", "Hazard", "Default"})
        Spawn(layer, layer, R"(<CircleCollider trigger="true"/>)");
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"HeroSkill", {"Enemy"}},
                                                                      {"Swatter", {"Enemy", "EnemyBullet"}},
                                                                      {"ItemEater", {"Item"}},
                                                                      {"Hazard", {"Hero"}},
                                                                      {"Bouncer", {}}};
    for (const auto& [layer, expected] : cases) {
        std::vector<std::string> met;
        Feeler& feeler = Knife(layer);
        feeler.onEnter = [&](Collider& other) { met.push_back(other.Self().name); };
        RunFrames();
        // The handler refers to met, which ends with this iteration, so the knife has to go before
        // another frame runs. It would also be in the way of the layers that follow.
        feeler.Self().Destroy();
        EXPECT_EQ(met, expected) << layer;
    }
    // Bouncer meets none of the layers listed above but does meet its own kind, so a second knife
    // is needed to show it.
    Knife("Bouncer");
    EXPECT_THAT(Step(Knife("Bouncer")), ElementsAre("enter Knife", "stay Knife"));
    EXPECT_THAT([&] { Knife("Ghost"); }, testing::ThrowsMessage<Error>(HasSubstr(".xml:1: unknown layer 'Ghost'")));
}

TEST_F(PhysicsTest, ShapesFollowRotationAndScale) {
    Body("A", "Enemy", {3, 0});  // Reaches from 2.5 to 3.5.
    // The collider texts are left open so that the loop can add the trigger attribute and close
    // the tag. A circle grows by the larger scale without its sign: 2.4 falls short of 2.5, while
    // -2.6 reaches it. The box at 45 degrees has bounds that cover A, but its nearest side is
    // about 2 away, so bounds alone don't decide. The edges lie 2 above A's centre, so they need a
    // radius of at least 1.5.
    const struct {
        const char* collider;
        float rotation;
        Vec2 scale;
        bool touches;
    } cases[] = {
        {R"(<CircleCollider radius="1")", 0, {2.4f, 2.4f}, false},
        {R"(<CircleCollider radius="1")", 0, {1, -2.6f}, true},
        {R"(<CircleCollider offset="-3 0")", 0, {-1, 1}, true},
        {R"(<BoxCollider size="0.2 6")", 0, {1, 1}, false},
        {R"(<BoxCollider size="0.2 6")", 90, {1, 1}, true},
        {R"(<BoxCollider size="0.2 12")", 45, {1, 1}, false},
        {R"(<BoxCollider size="20")", 0, {-1, 1}, true},
        {R"(<BoxCollider size="20")", 0, {1, 0}, false},
        {R"(<EdgeCollider from="0 2" to="6 2" radius="1.4")", 0, {1, 1}, false},
        {R"(<EdgeCollider from="0 2" to="6 2" radius="1.6")", 0, {1, 1}, true},
    };
    for (const auto& test : cases) {
        Object& object = Spawn("Shape", "HeroSkill", fmt::format(R"({} trigger="true"/>)", test.collider));
        object.SetLocalRotation(test.rotation);
        object.SetLocalScale(test.scale);
        EXPECT_EQ(!Step(object.Add<Feeler>()).empty(), test.touches) << test.collider << test.rotation;
    }
}

TEST_F(PhysicsTest, InAChangingCrowdEveryTriggerTouchesJustWhatIsInReach) {
    std::vector<Feeler*> knives;
    std::vector<CircleCollider*> targets;
    for (int i = 0; i < 30; ++i) knives.push_back(&Knife());
    for (int i = 0; i < 90; ++i)
        targets.push_back(Spawn("T", "Enemy", R"(<CircleCollider trigger="true"/>)").Get<CircleCollider>().Get());

    for (int step = 0; step < 30; ++step) {
        for (Feeler* knife : knives) knife->SetPosition(Random::InsideUnitCircle() * 20.f);
        for (CircleCollider* target : targets) {
            // On odd steps the targets rest and only the knives move, so resting colliders must be
            // found as well.
            if (step % 2 == 1) continue;
            // Jumps scramble the order that the finder keeps from step to step; later drifts only shuffle it.
            const Vec2 jump = Random::InsideUnitCircle() * (step < 10 ? 20.f : 0.5f);
            target->SetPosition(step < 10 ? jump : target->Position() + jump);
            target->SetRadius(Random::Range(0.1f, 5.f));
            target->SetEnabled(Random::Value() < 0.8f);
        }
        RunFrames();
        for (Feeler* knife : knives) {
            // Compares every pair directly, as a plain reference for the engine's own search. The
            // 2 is the knife's radius.
            const auto inReach = [&](const CircleCollider* target) {
                return target->Enabled() && Distance(target->Position(), knife->Position()) <= 2 + target->Radius();
            };
            // Targets share one name, so the number of stays is compared. A stay is also told in
            // the step of the enter, which makes it a full count of what is in reach.
            ASSERT_EQ(std::ranges::count(knife->Take(), "stay T"), std::ranges::count_if(targets, inReach));
        }
    }
}

TEST_F(PhysicsTest, GrowingOverABodyEntersAndScaleZeroLeaves) {
    Body("A", "Enemy", {3, 0});
    Feeler& knife = Knife();
    EXPECT_THAT(Step(knife), IsEmpty());
    knife.Get<CircleCollider>()->SetRadius(3);
    EXPECT_THAT(Step(knife), ElementsAre("enter A", "stay A"));
    // The knife is put right on top of A, so only its zero scale can explain the exit.
    knife.SetPosition({3, 0});
    knife.Self().SetLocalScale({});
    EXPECT_THAT(Step(knife), ElementsAre("exit A"));
}

TEST_F(PhysicsTest, ColliderAtRestThatGrowsIsFoundAlsoWhenAnotherHasLeftBeforeIt) {
    Body("A", "Enemy", {3, 0});
    Feeler& leaving = Knife();
    Feeler& knife = Knife();
    Object& wall = Spawn("Wall", "Wall", "<BoxCollider/>");
    Feeler& wallFeeler = wall.Add<Feeler>();
    RunFrames();
    EXPECT_THAT(knife.Take(), IsEmpty());
    EXPECT_THAT(wallFeeler.Take(), IsEmpty());

    // These changes move nothing, and the knife that drops out was made before the one that grows.
    // The wall's new half size of 2.5 just touches A's near side, which is enough for a contact.
    leaving.Get<Collider>()->SetEnabled(false);
    knife.Get<CircleCollider>()->SetRadius(3);
    wall.Get<BoxCollider>()->SetSize({5, 5});
    RunFrames();
    EXPECT_THAT(knife.Take(), ElementsAre("enter A", "stay A"));
    EXPECT_THAT(wallFeeler.Take(), ElementsAre("ENTER A", "STAY A"));
}

TEST_F(PhysicsTest, AChildReportsToItsParentOnlyWhenThatIsItsReceiver) {
    Body("Hero", "Hero");
    // The collider sits on a child in the Hazard layer, while the Feeler sits on the Boss above
    // it. Contacts reach the Boss only when the child names ".." as its receiver.
    const auto parentOf = [&](std::string_view attributes) -> Feeler& {
        const auto child =
            fmt::format(R"(<object layer="Hazard"><BoxCollider trigger="true" {}/></object>)", attributes);
        return Spawn("Boss", "Enemy", child).Add<Feeler>();
    };
    EXPECT_THAT(Step(parentOf("")), IsEmpty());
    EXPECT_THAT(Step(parentOf(R"(receiver="..")")), ElementsAre("enter Hero", "stay Hero"));
}

TEST_F(PhysicsTest, SolidsThatHaveComeToRestStayInContact) {
    Feeler& hero = Body("Hero", "Hero").Self().Add<Feeler>();
    Rigidbody& enemy = Body("A", "Enemy", {0.6f, 0});
    EXPECT_THAT(Step(hero), ElementsAre("ENTER A", "STAY A"));
    // The bodies start 0.6 apart and are pushed out to about 1, where they barely touch. The
    // contact must not flicker there, so each step has to tell exactly one stay.
    for (int i = 0; i < 200; ++i) ASSERT_THAT(Step(hero), ElementsAre("STAY A"));
    EXPECT_NEAR(Distance(hero.Position(), enemy.Position()), 1, 0.02f);
    enemy.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(Step(hero), ElementsAre("EXIT A"));
}

TEST_F(PhysicsTest, TheHeavierBodyHasItsWayAtAnyMass) {
    const float infinity = std::numeric_limits<float>::infinity();
    float y = 0;
    // The largest float is about 3.4e38, so multiplying some of these masses overflows, and
    // dividing infinity by infinity gives NaN. The pairs check that the sharing of a push survives
    // both, as well as a mass of zero.
    for (const auto& [light, heavy] : {std::pair{10.f, 1651.f}, {1651.f, 3.2e38f}, {1e20f, 3.2e38f}, {0.f, infinity}}) {
        // Each pair gets a row 20 above the last, out of reach of the earlier ones.
        Rigidbody& shover = Body("Heavy", "Enemy", {0, y += 20}, heavy);
        Rigidbody& shoved = Body("Light", "Enemy", {1, y}, light);
        for (int i = 0; i < 25; ++i) {
            // Set anew before each step, since the collision changes them. In 25 steps, or 0.5
            // seconds, the heavy body covers 2 * 0.5 = 1 as if nothing were in its way.
            shover.SetVelocity({2, 0});
            shoved.SetVelocity({-2, 0});
            RunFrames();
        }
        EXPECT_NEAR(shover.Position().x, 1, 0.03f) << heavy;
        EXPECT_NEAR(Distance(shover.Position(), shoved.Position()), 1, 0.03f) << heavy;
    }
}

TEST_F(PhysicsTest, BodiesOnOneSpotPartAndABodyLeftAloneDoesNotCreep) {
    // With equal centres there is no direction to push along, yet the pair still has to part.
    Rigidbody &a = Body("A", "Enemy", {300, 300}), &b = Body("B", "Enemy", {300, 300});
    Rigidbody& alone = Body("Alone", "Enemy", {0.1f, 700.3f});
    RunSeconds(2);
    EXPECT_GT(Distance(a.Position(), b.Position()), 0.95f);
    // Compared exactly, so that even a rounding error of one step in the stored position would
    // show.
    EXPECT_EQ(alone.Position(), Vec2(0.1f, 700.3f));
}

TEST_F(PhysicsTest, AWallStopsABodyAlsoAfterItHasMovedAndATeleportPassesIt) {
    Object& wall = Spawn("Wall", "Wall", R"(<BoxCollider size="1 20"/>)", {50, 0});
    Rigidbody& hero = Body("Hero", "Hero");
    RunFrames();
    wall.SetPosition({3, 0});
    hero.SetVelocity({5, 1});
    RunSeconds(2);
    // The wall's near side is at 2.5 and the hero's radius is 0.5, so it stops at 2. Along the
    // wall it slides on unhindered, 1 a second for two seconds.
    EXPECT_NEAR(hero.Position().x, 2, 0.03f);
    EXPECT_NEAR(hero.Position().y, 2, 0.03f);
    // Setting the position does not sweep the way there, so the wall in between has no say. The
    // wall has also taken the sideways speed, or this frame would add 0.1.
    hero.SetPosition({6, 0});
    RunFrames();
    EXPECT_NEAR(hero.Position().x, 6, 1e-3f);
}

TEST_F(PhysicsTest, ForcesAddUpForOneStepAndSleepOrDeactivationStopsTheBody) {
    // No collider, one and two: the mass has to stay 2 whatever shapes are attached.
    for (const char* collider : {"", "<CircleCollider/>", "<CircleCollider/><BoxCollider/>"}) {
        const auto contents = fmt::format(R"(<Rigidbody mass="2" gravityScale="0.1"/>{})", collider);
        Rigidbody& bee = *Spawn("Bee", "Default", contents).Get<Rigidbody>();
        // Together 100 on a mass of 2 for one step of 0.02 seconds gives a speed of 1, hence 1
        // unit after 50 frames. A force that lasted longer would go much farther. Gravity adds 0.1
        // * 9.81 over the same second.
        bee.AddForce({60, 0});
        bee.AddForce({40, 0});
        RunFrames(50);
        EXPECT_NEAR(bee.Position().x, 1, 1e-3f);
        EXPECT_NEAR(bee.Velocity().y, -0.981f, 1e-3f);

        bee.Sleep();
        const Vec2 bed = bee.Position();
        RunFrames(10);
        EXPECT_EQ(bee.Position(), bed);
        bee.SetVelocity({1, 0});
        EXPECT_FALSE(bee.IsSleeping());

        // Neither this pending force nor the speed set above may survive the deactivation.
        bee.AddForce({50, 0});
        bee.Self().SetActive(false);
        bee.Self().SetActive(true);
        RunFrames();
        EXPECT_EQ(bee.Velocity().x, 0);
    }
}

TEST_F(PhysicsTest, IsDrawnAtAnEvenPaceBetweenStepsAndAtOnceAfterReuse) {
    // Destroyed during a step, so that the hero takes its place among the bodies while the step is measured.
    Body("Leaving", "Enemy", {0, 50});
    Rigidbody& hero = Body("Hero", "Hero");
    Feeler& knife = Knife();
    // HeroSkill meets Enemy but not Hero, so the knife leaves the hero alone even while it lies at
    // the origin.
    knife.onEnter = [](Collider& other) { other.Self().Destroy(); };
    hero.SetVelocity({6, 0});
    RunFrames(2);
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 15) knife.SetPosition({0, 50});
        const float before = DrawnPosition(hero.Self()).x;
        // Frames of 1/60 second are shorter than a step, so some pass without one. Drawing the
        // last stepped position would show jumps of 0 and 0.12 instead of an even 0.1.
        world.Advance(1 / 60.f);
        ASSERT_NEAR(DrawnPosition(hero.Self()).x - before, 0.1f, 1e-3f);
    }
    hero.Self().SetActive(false);
    hero.Self().SetActive(true);
    EXPECT_EQ(DrawnPosition(hero.Self()), hero.Position());
}

}  // namespace
}  // namespace ww
