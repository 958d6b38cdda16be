#pragma once

#include <functional>
#include <string>

namespace ww {

/// Where the service's new ids and secrets come from: random ones, unless whoever opens the service file must know or
/// decide them, as a record or a replay of the service's work does.
struct ServiceDraws {
    std::function<std::string()> id, secret;
};

}  // namespace ww
