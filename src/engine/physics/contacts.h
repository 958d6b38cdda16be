#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/contact_finder.h"

namespace ww {

/// Remembers the last step's pairs, and tells components what has begun, goes on and has ended.
class Contacts {
public:
    void Deliver(const std::vector<ContactFinder::Pair>& pairs);

private:
    enum Moment { kEnter, kStay, kExit };

    struct Side {
        Ref<Collider> collider;
        /// Stays readable for as long as `collider` is set.
        const Presence* presence;
        uint64_t serial;
        bool entered = false;
        /// Found out at the enter. Most of a crowd has no hooks, and is not looked at again.
        bool listens = false;

        bool StillOn() const { return collider && presence->serial == serial; }
    };

    struct Contact {
        Side older, newer;
        bool trigger;
    };

    void Match(const std::vector<ContactFinder::Pair>& pairs);
    static void Tell(Contact& contact, Moment moment);
    static void Tell(Side& side, const Side& other, bool trigger, Moment moment);

    /// In order of the serials.
    std::vector<Contact> _current;
    std::vector<Contact> _previous, _ended;
};

}  // namespace ww
