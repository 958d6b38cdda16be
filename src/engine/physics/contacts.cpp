/*
 * Turns each step's touching pairs into enter, stay and exit calls on components. Deliver merges
 * the new pairs with the contacts kept from the last step, then tells exits before enters and
 * enters before stays, so a new contact gets its enter and first stay in the same step. Each side
 * keeps its own flags for as long as the contact lasts. The pairs must come sorted by serials.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/collider.h"

namespace ww {

void Contacts::Deliver(const std::vector<ContactFinder::Pair>& pairs) {
    Match(pairs);
    for (Contact& contact : _ended) Tell(contact, kExit);
    for (Contact& contact : _current) Tell(contact, kEnter);
    for (Contact& contact : _current) Tell(contact, kStay);
}

void Contacts::Match(const std::vector<ContactFinder::Pair>& pairs) {
    std::swap(_previous, _current);
    _current.clear();
    _ended.clear();

    const auto keyOf = [](const Contact& contact) { return std::pair(contact.older.serial, contact.newer.serial); };
    // Both lists ascend by serials, so one walk matches them: with (1,2) and (1,5) known and (1,3)
    // and (1,5) found, (1,2) ends, (1,3) is new and (1,5) moves over with its flags.
    auto known = _previous.begin();
    for (const auto& [older, newer] : pairs) {
        const std::pair key(older->serial, newer->serial);
        while (known != _previous.end() && keyOf(*known) < key) _ended.push_back(std::move(*known++));
        if (known != _previous.end() && keyOf(*known) == key)
            _current.push_back(std::move(*known++));
        else
            _current.push_back({{older->collider, older, older->serial},
                                {newer->collider, newer, newer->serial},
                                !older->solid || !newer->solid});
    }
    std::move(known, _previous.end(), std::back_inserter(_ended));
}

void Contacts::Tell(Contact& contact, Moment moment) {
    Tell(contact.older, contact.newer, contact.trigger, moment);
    Tell(contact.newer, contact.older, contact.trigger, moment);
}

void Contacts::Tell(Side& side, const Side& other, bool trigger, Moment moment) {
    using Hook = void (Component::*)(Collider&);
    static constexpr Hook kHooks[2][3] = {
        {&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit},
        {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit}};

    // Asked again before every call, for a handler may switch off, pool or destroy either side.
    const auto due = [&] {
        // An exit is also due to sides that were switched off, so it asks only that both
        // references are still set.
        return moment == kExit ? side.collider && other.collider : side.StillOn() && other.StillOn();
    };
    if ((moment == kEnter ? side.entered : !side.listens) || !due()) return;
    side.entered = true;

    const Object& object = side.collider->receiver ? *side.collider->receiver : side.collider->Self();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.Overrides(trigger ? Component::kTriggers : Component::kCollisions)) continue;
        // Set for a disabled component too, so that it gets stays and the exit if it is enabled
        // meanwhile.
        side.listens = true;
        const auto hook = kHooks[trigger][moment];
        if (component.Enabled() && due()) component.Guard([&] { (component.*hook)(*other.collider); });
    }
}

}  // namespace ww
