/*
 * Owns all running players in one system, which advances them at the tween update, while handles
 * keep mere references. A player enters the system when a handle is made from it, and leaves at
 * the end of the update that finds it expired or without its target. The functions that kill,
 * complete or look for tweens by target walk the same entries, so they also reach the parts of
 * sequences.
 */
#include "engine/motion/tween.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

class TweenSystem final : public System {
public:
    TweenSystem() : System({Phase::Tweens}) {}

    void Add(std::unique_ptr<TweenPlayer> player) {
        const Tracked* target = player->target.Get();
        _entries.push_back({target, std::move(player)});
    }

    void Run(Phase) override {
        const float scaled = Time::Delta(), real = Time::RealDelta();
        ForEach([](const Tracked*) { return true; },
                [&](TweenPlayer& player) {
                    // A nested tween gets its time from its sequence; advancing it here as well
                    // would play it twice.
                    if (!player.nested && !player.paused) player.Advance(player.unscaled ? real : scaled);
                });

        // Killing a tween whose target is gone makes it expire, so that the erasure below finds
        // it, and takes the parts of a sequence along.
        for (const Entry& entry : _entries)
            if (!entry.player->target) entry.player->Kill();
        // Entries are erased only here, after the visit, because a callback may start another
        // visit and the indices of both must hold.
        std::erase_if(_entries, [](const Entry& entry) { return !entry.player->Life().Alive(); });
    }

    /// Visits the running tweens of the targets that match, but none that is made meanwhile. An error ends its tween.
    void ForEach(auto matches, auto visit) {
        // A callback may make tweens and so reallocate the entries. The index survives that, and
        // the count taken beforehand leaves the new ones out.
        for (size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (!matches(_entries[i].target)) continue;
            // This reference stays valid when the entries move, as the player itself is on the
            // heap.
            TweenPlayer& player = *_entries[i].player;
            try {
                // Killed tweens stay among the entries until the next update ends, and are passed
                // over here.
                if (player.Running()) visit(player);
            } catch (const std::exception& error) {
                Errors::Report(player.DebugName(), error.what());
                player.Kill();
            }
        }
    }

private:
    struct Entry {
        /// Only compared, so that a search by target does not have to visit every player.
        const Tracked* target;
        std::unique_ptr<TweenPlayer> player;
    };

    std::vector<Entry> _entries;
};

void ForTweensOf(const Tracked& target, auto visit) {
    // A new object may get the address of a destroyed one. The old tween then matches, but is not
    // visited, as its own reference to the target is empty.
    World::Use<TweenSystem>().ForEach([&](const Tracked* other) { return other == &target; }, visit);
}

void CollectTargets(const Object& object, std::vector<const Tracked*>& targets) {
    targets.push_back(&object);
    for (const auto& component : object.Components()) targets.push_back(component.get());
    for (int i = 0; i < object.ChildCount(); ++i) CollectTargets(object.ChildAt(i), targets);
}

// Takes the handle by value, so that the coroutine has its own across the waits.
Routine UntilOver(Tween tween) {
    while (tween.Active()) co_await NextFrame();
}

}  // namespace

// The reference is taken before the body moves the player away.
Tween::Tween(std::unique_ptr<TweenPlayer> player) : _player(player.get()) {
    World::Use<TweenSystem>().Add(std::move(player));
}

Routine Tween::operator co_await() const {
    return UntilOver(*this);
}

void KillTweens(const Tracked& target) {
    // A killed part leaves a gap in its sequence, whose duration stays the same.
    ForTweensOf(target, [](TweenPlayer& player) { player.Kill(); });
}

void CompleteTweens(const Tracked& target) {
    ForTweensOf(target, [](TweenPlayer& player) { player.Complete(); });
}

bool IsTweening(const Tracked& target) {
    bool found = false;
    ForTweensOf(target, [&](TweenPlayer&) { found = true; });
    return found;
}

void KillTweensUnder(const Object& root) {
    std::vector<const Tracked*> targets;
    CollectTargets(root, targets);
    // The binary search below needs this order; it spares comparing every entry with every target.
    std::ranges::sort(targets);
    World::Use<TweenSystem>().ForEach(
        [&](const Tracked* target) { return std::ranges::binary_search(targets, target); },
        [](TweenPlayer& player) { player.Kill(); });
}

Tween TweenTimer(const Tracked& target, float seconds) {
    // The plain player shows nothing, so just its clock and callbacks are left.
    return Tween(std::make_unique<TweenPlayer>(target, seconds));
}

}  // namespace ww
