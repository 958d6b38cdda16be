/*
 * Holds stateless helpers of three sorts: reading reward texts, drawing by weight, and sorting
 * failures of the back end. GetItemList does the parsing and checking for the other reward
 * readers, and DrawIndex completes GetRandomIndex. The failure tests look at a BackEndException
 * alone and answer false for any other exception. They build on one another, so a change to one
 * condition can shift the answers of the others.
 */
#include "data/rogue_like_util.h"

#include <numeric>

#include "data/item/item_util.h"
#include "engine/core/random.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "services/client/answer.h"

namespace ww {

ItemList RogueLikeUtil::GetItemList(std::string_view text) {
    ItemList items;
    for (const std::string& entry : Split(text, " ")) {
        // An empty text or a doubled blank yields an empty entry, which has no second field and so
        // fails the check below.
        const auto fields = Split(entry, "/");
        if (fields.size() < 2) Fail("'{}' has no amount in the reward '{}'", entry, text);
        const int amount = ParseInt(fields[1]);
        // A reward that took would be a price.
        if (amount < 1) Fail("'{}' gives less than 1 in the reward '{}'", entry, text);
        items.emplace_back(fields[0], amount);
    }
    return items;
}

ItemCounts RogueLikeUtil::GetItemCounts(std::string_view text) {
    ItemCounts counts;
    // An id may come twice in the list but has one place in the counts, hence the checked add.
    for (const auto& [itemId, count] : GetItemList(text)) ItemUtil::ContainCheckAdd(counts, itemId, count);
    return counts;
}

int RogueLikeUtil::GetRandomIndex(const std::vector<float>& weights) {
    // With weights 1 and 3 the range is 0 to 4. A draw of 2.5 passes the first, leaves 1.5, and
    // 1.5 < 3 gives index 1. The strict comparison keeps a weight of 0 from being chosen.
    float draw = Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return -1;
}

int RogueLikeUtil::DrawIndex(const std::vector<float>& weights) {
    if (const int index = GetRandomIndex(weights); index >= 0) return index;
    // For weights 2 and 0, a draw of exactly 2 finds no index; the walk back skips the 0 and gives
    // index 0. The cast comes before the subtraction, so an empty list starts at -1 and stays
    // there.
    int last = static_cast<int>(weights.size()) - 1;
    while (last >= 0 && weights[last] <= 0) --last;
    return last;
}

bool RogueLikeUtil::IsServerMaintenance(const std::exception& error) {
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    if (!refusal) return false;
    const int code = IntOrZero(refusal->StatusCode);
    // The code alone does not decide: kUnauthorized without "serverStatus" is no maintenance.
    return (code == status::kForbidden && Contains(refusal->msg, "blocked")) ||
           (code == status::kUnauthorized && Contains(refusal->msg, "serverStatus"));
}

bool RogueLikeUtil::IsServerCommonErrorForQuit(const std::exception& error, bool isOneMinute) {
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    if (!refusal || isOneMinute) return false;
    // A request that the device itself gave up on is worth another try, not a return to the title.
    if (IsNoAnswer(error)) return false;
    const int code = IntOrZero(refusal->StatusCode);
    // A timeout can carry kBadRequest too, so this comparison has to come after the IsNoAnswer
    // test.
    return code == status::kBadRequest || code == status::kUnauthorized || code == status::kTooManyRequests;
}

bool RogueLikeUtil::IsNoAnswer(const std::exception& error) {
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    if (!refusal) return false;
    const int code = IntOrZero(refusal->StatusCode);
    const bool timedOut = code == status::kBadRequest && Contains(refusal->ErrorCode, "HttpRequestException") &&
                          (Contains(refusal->msg, "The operation has timed out.") ||
                           Contains(refusal->msg, "Error getting response stream"));
    return code == status::kUnreachable || timedOut;
}

bool RogueLikeUtil::NeedsNewSignIn(const std::exception& error) {
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    // Since kUnauthorized suffices by itself, the maintenance test adds just the kForbidden
    // refusals that say "blocked".
    return refusal && (IntOrZero(refusal->StatusCode) == status::kUnauthorized || IsServerMaintenance(error));
}

}  // namespace ww
