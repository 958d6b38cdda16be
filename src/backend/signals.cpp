/*
 * Sorts the exception of a failed request into one of three messages.
 */
#include "backend/signals.h"

#include "data/rogue_like_util.h"
#include "services/client/answer.h"

namespace ww {

SystemSignal FailedRequestSignal(const std::exception& error, std::string refused, std::string broken) {
    // Anything but a BackEndException, such as a JSON parse error, ends here.
    if (!dynamic_cast<const BackEndException*>(&error)) return SystemSignal{std::move(broken)};
    return RogueLikeUtil::IsNoAnswer(error) ? kNetworkErrorSignal : SystemSignal{std::move(refused)};
}

}  // namespace ww
