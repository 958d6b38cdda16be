/*
 * Tests singletons that are found or created on demand, and pools that lend out components and
 * take them back. The singleton tests follow an instance through a scene change, its destruction
 * and the end of the program. PooledCell writes a letter for each pool callback, so its history
 * shows which ones ran and in what order.
 */
#include "foundation/patterns/managed_object_pool.h"
#include "foundation/patterns/singleton.h"
#include "support/world_test.h"

namespace ww {
namespace {

using namespace testing;

struct Keeper : MonoSingleton<Keeper> {};
struct Loner : GameMonoSingleton<Loner> {};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, IsFoundOrMadeAndOutlivesScenes) {
    const Ref<Keeper> made = Keeper::Instance();
    EXPECT_EQ(made->Self().Parent()->name, "Singletons");
    // The type sits in an unnamed namespace whose spelling varies, so only the two ends of the
    // name are checked.
    EXPECT_THAT(made->Self().name, AllOf(StartsWith("ww::"), EndsWith("Keeper")));
    Loner& placed = Object::Create("Placed").Add<Loner>();
    WriteAsset("scenes/Empty.xml", "<scene/>");
    world.LoadSceneNow("Empty");
    EXPECT_EQ(Keeper::Instance(), made);
    // First asked for only after the scene change, so the placed component must have survived
    // without an earlier call to Instance.
    EXPECT_EQ(Loner::Instance(), &placed);

    SingletonUtil::Parent().Destroy();
    EXPECT_TRUE(Keeper::IsDestroyed() && !Keeper::HasInstance());
    // Destroying the shared parent is not final: the next request creates the instance and its
    // parent again.
    EXPECT_EQ(Keeper::Instance()->Self().Parent()->name, "Singletons");
}

TEST_F(SingletonTest, AnswersNothingOnceTheProgramQuits) {
    Keeper::Instance();
    Device::Get().quitting.Invoke();
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_THAT(Errors::Take(), ElementsAre(EndsWith("Keeper InstanceHave: False, Destroyed: True")));
}

struct PooledCell : Component, IManagedObject {
    void PreInit() override { history += 'p'; }
    void Release() override { history += 'r'; }
    std::string history;
};
WW_COMPONENT(PooledCell);

struct PoolTest : WorldTest {
    PoolTest() { WriteAsset("templates/cell.xml", "<object><PooledCell/></object>"); }
    Object& parent = Object::Create("Cells");
};

TEST_F(PoolTest, TheUiPoolGrowsByOneAndReusesTheLastReturned) {
    UiObjectPool<PooledCell> pool(
        Prefab("cell"), {&parent, "Cell", 1}, &PooledCell::PreInit, [](PooledCell& cell) { cell.history += 'i'; },
        &PooledCell::Release);
    // The pool starts with one cell, so the second Pop has to create Cell1.
    PooledCell &first = pool.Pop(), &second = pool.Pop();
    EXPECT_EQ(second.Self().name, "Cell1");
    EXPECT_TRUE(second.Self().Active());

    second.Self().SetParent(nullptr);
    pool.Push(second);
    // The repeated push is ignored, which is why the history holds a single r.
    pool.Push(second);
    // Also takes back first, which is still lent out. As the last one returned, it is the next to
    // be popped.
    pool.Clear();
    EXPECT_EQ(second.history, "pir");
    EXPECT_EQ(second.Self().Parent(), &parent);
    EXPECT_FALSE(first.Self().Active());
    EXPECT_EQ(pool.GetCurPoolCount(), 2);
    EXPECT_EQ(&pool.Pop(), &first);
}

TEST_F(PoolTest, TheManagedPoolGrowsInBatchesOrNotAtAll) {
    ManagedObjectPool<PooledCell> pool(Prefab("cell"), "Cell", &parent, 0, 3);
    PooledCell& cell = pool.Pop(false);
    EXPECT_FALSE(cell.Self().Active());
    // The empty pool made a batch of 3 and lent one.
    EXPECT_EQ(pool.GetCurPoolCount(), 2);
    pool.PushAll(true);
    EXPECT_EQ(cell.history, "pr");
    EXPECT_TRUE(cell.Self().Active());
    EXPECT_THAT(pool.PopList(), IsEmpty());

    // With no cells at the start and a batch of 0 the pool can never supply one, so Pop throws.
    EXPECT_THROW(ManagedObjectPool<PooledCell>(Prefab("cell"), "Cell", &parent, 0, 0).Pop(), Error);
}

}  // namespace
}  // namespace ww
