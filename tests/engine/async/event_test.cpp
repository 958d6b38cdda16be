/*
 * Checks who hears an event and when, as listeners come, go and fail. Subscriptions belong to an
 * owner and end with it, whether that owner is a plain tracked object or one that a scene change
 * destroys. The listeners record what they hear, so order and repeats can be compared.
 */
#include "engine/async/observable.h"
#include "engine/async/signal_bus.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using EventTest = WorldTest;

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST_F(EventTest, AWalkSeesTheListAsItBeganButSkipsOwnersThatEnded) {
    Event<int> event;
    Listener first, late;
    auto doomed = std::make_unique<Listener>();
    // This handler ends a later owner, adds a new listener and then fails, all in mid-walk. The
    // walk must skip the first, leave the second for the next Invoke and carry on past the
    // failure, which is collected in Errors.
    event.Subscribe(&first, [&](int) {
        doomed.reset();
        event.Subscribe(&late, &Listener::Hear);
        Fail("first fails");
    });
    event.Subscribe(doomed.get(), &Listener::Hear);
    event.Subscribe(&first, &Listener::Hear);

    event.Invoke(1);
    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_TRUE(late.heard.empty());
    // Two of first and one of late; the ended owner's subscription no longer counts.
    EXPECT_EQ(event.Count(), 3);
    EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST_F(EventTest, RemovalByMethodEndsOneSubscriptionAndLeavesCopiesAlone) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    // Copied while both subscriptions exist, so it delivers 2 twice, whereas the event itself
    // delivers 1 once.
    const Event<int> copy = event;
    event.Unsubscribe(&listener, &Listener::Hear);

    event.Invoke(1);
    copy.Invoke(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 2, 2));
}

TEST_F(EventTest, AnObservableDeliversItsValueAndThenOnlyChanges) {
    Observable<int> gold(5);
    Listener listener;
    gold.Subscribe(&listener, [&](int value) { listener.Hear(value); });
    // Assigning the value it already holds notifies nobody.
    gold = 5;
    gold = 7;
    EXPECT_THAT(listener.heard, ElementsAre(5, 7));
}

TEST_F(EventTest, ASceneTakesItsSubscriptionsServicesAndHandlesWithIt) {
    struct Ping {};
    WriteAsset("scenes/Empty.xml", "<scene/>");
    const Inject<SignalBus> bus;
    const Ref<Object> passing = &Object::Create("Passing"), lasting = &Object::Create("Lasting");
    lasting->KeepAcrossScenes();
    world.SceneContainer().Make<Listener>();
    int pings = 0;
    for (const auto& owner : {passing, lasting}) bus->Subscribe<Ping>(owner.Get(), [&] { ++pings; });

    world.LoadScene("Empty");
    // The old scene stays until frames run, so the handle is still good right after the call.
    EXPECT_TRUE(passing);
    RunFrames();
    bus->Fire<Ping>();
    // Only the object kept across scenes still hears the bus.
    EXPECT_EQ(pings, 1);
    EXPECT_THROW(passing->Position(), Error);
    EXPECT_THROW(*Inject<Listener>(), Error);
}

}  // namespace
}  // namespace ww
