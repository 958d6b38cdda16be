#include "backend/signals.h"

#include "data/rogue_like_util.h"

namespace ww {

SystemSignal FailedRequestSignal(const std::exception& error, std::string refused) {
    return RogueLikeUtil::IsNoAnswer(error) ? kNetworkErrorSignal : SystemSignal{std::move(refused)};
}

}  // namespace ww
