/*
 * Checks scene objects in a running test world: the order of component hooks, lookup by class, and
 * the poses that children take from the objects above them. Destruction is completed when the
 * frame ends, so the tests call RunFrames before they judge what it leaves. The pose tests
 * alternate writes high in the tree with reads further down, so that a matrix left stale shows up
 * as a wrong number.
 */
#include "engine/scene/component.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using ObjectTest = WorldTest;

struct Diary : Component {
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // Reads the sibling while both are being torn down, which works only if no object is freed
    // before the disable hooks have run.
    void OnDisable() override { Note(friendly ? "disable beside " + friendly->Self().name : "disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(std::string entry) { entries->push_back(std::move(entry)); }

    // Shared, so that a copy of the pointer taken before Destroy keeps the entries readable after
    // the diary is gone.
    std::shared_ptr<std::vector<std::string>> entries = std::make_shared<std::vector<std::string>>();
    Ref<Diary> friendly;

private:
    void Update() override { Note("update"); }
};

TEST_F(ObjectTest, HooksComeInOrderAndSiblingsStayReachableDuringTeardown) {
    Object& root = Object::Create("Root");
    // Switched off before anything is added below it, so that even Awake has to wait until the
    // root becomes active.
    root.SetActive(false);
    Diary& manager = Object::Create("Manager", &root).Add<Diary>();
    Diary& diary = Object::Create("Child", &root).Add<Diary>();
    const auto entries = diary.entries;
    RunFrames();
    EXPECT_TRUE(entries->empty());

    root.SetActive(true);
    RunFrames();
    diary.SetEnabled(false);
    RunFrames();
    diary.SetEnabled(true);
    // Set after the first disable, so that one is logged plainly and just the one during teardown
    // names the sibling. Enabling again logs no second start.
    diary.friendly = &manager;
    root.Destroy();
    RunFrames();
    EXPECT_THAT(*entries, ElementsAre("awake", "enable", "start", "update", "disable", "enable",
                                      "disable beside Manager", "destroy"));
}

/// A second base with data of its own, so that it lies away from the start of the object.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct TaggedDiary final : Diary, Tagged {};

TEST_F(ObjectTest, FindsComponentsByBaseClassAgainAndAgain) {
    Object& object = Object::Create("Object");
    auto& plain = object.Add<Diary>();
    auto& tagged = object.Add<TaggedDiary>();
    // Held as Component pointers, so the casts below must find the real class at run time.
    Component* const kinds[] = {&plain, &tagged};
    // The second round is answered from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        // Both components are diaries; the one added first is the answer.
        EXPECT_EQ(object.Get<Diary>().Get(), &plain);
        EXPECT_EQ(object.Get<TaggedDiary>().Get(), &tagged);
        // The Tagged part lies at an offset inside the object, so the cast must move the pointer.
        // The component's own address would fail here and give a wrong tag below.
        EXPECT_EQ(FastCast<Tagged>(kinds[1]), static_cast<Tagged*>(&tagged));
        EXPECT_EQ(FastCast<Tagged>(kinds[1])->tag, 7);
        EXPECT_EQ(FastCast<Tagged>(kinds[0]), nullptr);
        EXPECT_TRUE(IsA<Tagged>(tagged));
        EXPECT_FALSE(IsA<TaggedDiary>(plain));
    }
}

TEST_F(ObjectTest, ChangingParentKeepsTheWorldPose) {
    // The child lies at (-4, 1) from the parent. Undoing 90 degrees and a scale of 2 makes that
    // (0.5, 2) locally. The second scale mirrors the parent as well.
    for (const Vec2 parentScale : {Vec2{2, 2}, Vec2{-3, 3}}) {
        Object &parent = Object::Create("Parent"), &child = Object::Create("Child");
        parent.SetPosition({5, 1});
        parent.SetRotation(90);
        parent.SetLocalScale(parentScale);
        child.SetPosition({1, 2});
        child.SetRotation(30);

        child.SetParent(&parent);
        EXPECT_LT(Distance(child.Position(), {1, 2}), 1e-4f);
        // Compares with a unit vector, so this fails if either the angle or the parent's scale
        // leaks into the child's world pose.
        EXPECT_LT(Distance(child.Matrix().y, Direction(30)), 1e-4f);
        parent.SetPosition({6, 1});
        EXPECT_LT(Distance(child.Position(), {2, 2}), 1e-4f);
    }
}

TEST_F(ObjectTest, APartFollowsEveryChangeAboveItAndIgnoresOthers) {
    Object& root = Object::Create("Root");
    Object& middle = Object::Create("Middle", &root);
    Object& part = Object::Create("Part", &middle);
    part.SetLocalPosition({1, 0});
    EXPECT_EQ(part.Position(), Vec2(1, 0));
    const unsigned version = part.PoseVersion();
    Object::Create("Elsewhere").SetPosition({5, 5});
    EXPECT_EQ(part.PoseVersion(), version);

    root.SetLocalPosition({0, 2});
    EXPECT_EQ(part.Position(), Vec2(1, 2));
    EXPECT_NE(part.PoseVersion(), version);
    // The turn takes the part's local (1, 0) to (0, 1), and the root at (0, 2) lifts it to (0, 3).
    middle.SetLocalRotation(90);
    EXPECT_LT(Distance(part.Position(), {0, 3}), 1e-5f);
    Object& other = Object::Create("Other");
    other.SetPosition({10, 0});
    // The middle keeps its zero offset and its 90 degrees, so the part lands at (10, 0) + (0, 1),
    // and the old root no longer counts.
    middle.SetParent(&other, Keep::Local);
    EXPECT_LT(Distance(part.Position(), {10, 1}), 1e-5f);
}

TEST_F(ObjectTest, ObjectsMovingInTurnUnderOneParentKeepEveryMatrixRight) {
    Object& root = Object::Create("Root");
    Object& crowd = Object::Create("Crowd", &root);
    Object &first = Object::Create("First", &crowd), &second = Object::Create("Second", &crowd);
    Object& part = Object::Create("Part", &first);
    part.SetLocalPosition({0, 1});
    root.SetLocalPosition({10, 0});
    // A world position: with the root at (10, 0) it is stored as a local (1, 0), which the last
    // lines of the test rely on.
    first.SetPosition({11, 0});
    second.SetPosition({12, 0});
    EXPECT_EQ(first.Position(), Vec2(11, 0));
    EXPECT_EQ(second.Position(), Vec2(12, 0));
    EXPECT_EQ(part.Position(), Vec2(11, 1));

    // The parent's chain is stale when the second moves, and must be brought up to date on reading.
    root.SetLocalPosition({20, 0});
    second.SetLocalPosition({0, 0});
    EXPECT_EQ(second.Position(), Vec2(20, 0));
    // Reading the second has already refreshed the shared parent, yet the first's branch must
    // still notice that it is out of date: 20 + 1 = 21.
    EXPECT_EQ(part.Position(), Vec2(21, 1));
}

TEST_F(ObjectTest, AnObjectMadeWhereADestroyedOneWasStartsAtRest) {
    Object& anchor = Object::Create("Anchor");
    anchor.SetPosition({3, 4});
    Object& gone = Object::Create("Gone", &anchor);
    Object::Create("GonePart", &gone).SetLocalPosition({1, 1});
    // Unlike the defaults, so that anything left in reused memory would show in the new objects.
    gone.SetLocalRotation(30);
    gone.SetLocalScale({2, 2});
    const Vec2 before = gone.Position();
    gone.Destroy();
    // Until the frame ends, the destroyed object keeps its memory, and a new one does not take its place.
    EXPECT_EQ(gone.Position(), before);
    RunFrames();

    Object& made = Object::Create("Made");
    Object& part = Object::Create("Part", &made);
    for (const Object* object : {&made, &part}) {
        EXPECT_EQ(object->LocalPosition(), Vec2(0, 0));
        EXPECT_EQ(object->LocalRotation(), 0);
        EXPECT_EQ(object->LocalScale(), Vec2(1, 1));
    }
    made.SetPosition({-1, 0});
    EXPECT_EQ(part.Position(), Vec2(-1, 0));
    EXPECT_EQ(part.Add<Diary>().Position(), Vec2(-1, 0));
    // A link left over from the destroyed object would drag the part along with the anchor.
    anchor.SetPosition({0, 0});
    EXPECT_EQ(part.Position(), Vec2(-1, 0));
}

TEST_F(ObjectTest, AFlattenedParentLeavesThePoseFinite) {
    Object &parent = Object::Create("Parent"), &child = Object::Create("Child");
    parent.SetLocalScale({0, 0});
    child.SetParent(&parent);
    // Attaching under a zero scale leaves nothing to divide by. Back at scale 1, the child must
    // show plain numbers rather than infinities or NaN.
    parent.SetLocalScale({1, 1});
    EXPECT_EQ(child.Scale(), Vec2(1, 1));
    EXPECT_EQ(child.Position(), Vec2(0, 0));
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), Error);
}

}  // namespace
}  // namespace ww
