/*
 * Numbers subscriptions upward from 1, so that none equals `Subscription::None`.
 */
#include "engine/async/callbacks.h"

namespace ww {

Subscription detail::NextSubscription() {
    static uint64_t last = 0;
    return Subscription{++last};
}

}  // namespace ww
