#pragma once

namespace ww {

/// Asks the currency bar to lie over the popups, or to let them cover it.
struct CurrencyBarShowSignal {
    bool Show = false;
};

}  // namespace ww
