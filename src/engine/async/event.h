#pragma once

#include "engine/async/callbacks.h"

namespace ww {

/// Tells its subscribers that something happened, at once and in order. An error ends only that subscriber's call.
template <class... Args>
class Event : public Callbacks<void(Args...)> {
public:
    void Invoke(Args... arguments) const {
        this->ForEach([&](const auto& entry) {
            Guarded([&] { return entry.owner ? entry.owner->DebugName() : std::string("a subscriber"); },
                    [&] { entry.function(arguments...); });
        });
    }
};

}  // namespace ww
