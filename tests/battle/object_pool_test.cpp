/*
 * Checks that an object pool lends its members in the order they came back, takes each return once
 * and creates a member when none is idle.
 */
#include "battle/pool/object_pool.h"
#include "support/world_test.h"

namespace ww {
namespace {

struct ObjectPoolTest : WorldTest {
    ObjectPool& NewPool() {
        WriteAsset("templates/pebble.xml", "<object name='Pebble'/>");
        return ObjectPool::Create("Pool", world.SceneRoot(), Prefab("pebble"));
    }
};

TEST_F(ObjectPoolTest, LendsTheLongestIdleFirstAndGrowsWhenEmpty) {
    ObjectPool& pool = NewPool();
    pool.Init(2);
    Object& first = pool.GetObject({3, 4});
    EXPECT_EQ(first.Position(), Vec2(3, 4));
    first.SetParent(nullptr);
    pool.ReturnObject(first);
    pool.ReturnObject(first);
    EXPECT_EQ(first.Parent(), &pool.Self());

    // After Init(2) and the returns, the queue holds the untouched member and then first. These
    // three calls therefore yield the other member, first, and a newly made third, which explains
    // the three children.
    EXPECT_NE(&pool.GetObject({}), &first);
    EXPECT_EQ(&pool.GetObject({}), &first);
    EXPECT_NE(&pool.GetObject({}), &first) << "the double return must not have queued it twice";
    EXPECT_EQ(pool.Self().ChildCount(), 3);

    pool.Init(10);
    EXPECT_EQ(pool.PooledObjectCount(), 0);
    EXPECT_EQ(pool.Self().ChildCount(), 3);
    EXPECT_FALSE(first.Active());
}

}  // namespace
}  // namespace ww
