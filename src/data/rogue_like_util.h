#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/item/item_types.h"

namespace ww {

/// Item ids with their amounts, in written order. An id may occur more than once.
using ItemList = std::vector<std::pair<std::string, int>>;

/// Small helpers that the whole program shares.
struct RogueLikeUtil {
    /// Reads a reward text: "item_gold/1000 item_dia/50". Throws for an empty text, for two blanks in a row and for an
    /// amount below 1.
    static ItemList GetItemList(std::string_view text);
    /// The text itself, once it reads as a reward: what a chart's reward column holds.
    static std::string CheckItemList(std::string_view text) {
        GetItemList(text);
        return std::string(text);
    }
    /// The same as amounts by id, to be granted.
    static ItemCounts GetItemCounts(std::string_view text);

    /// A weighted draw. Gives -1 when the draw lands on the very end, or no weight is positive.
    static int GetRandomIndex(const std::vector<float>& weights);
    /// The same, but the very end belongs to the last positive weight.
    static int DrawIndex(const std::vector<float>& weights);

    static int GetVersionToNumber(int major, int minor, int patch) { return major * 1'000'000 + minor * 1'000 + patch; }

    /// The back end is closed for maintenance, or to this account.
    static bool IsServerMaintenance(const std::exception& error);
    /// The failure sends the player back to the start-up screen.
    static bool IsServerCommonErrorForQuit(const std::exception& error, bool isOneMinute = false);
    /// No answer came: the service could not be reached, or the device gave up waiting. Anything else that failed was
    /// answered, with a refusal.
    static bool IsNoAnswer(const std::exception& error);
    /// Only a new sign-in gets past this refusal: the sign-in has ended, the account is blocked, or the service is in
    /// maintenance.
    static bool NeedsNewSignIn(const std::exception& error);
};

}  // namespace ww
