#pragma once

#include <string>
#include <vector>

#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "engine/core/ordered_map.h"

namespace ww {

class BackEndClient;

/// What a draw delivers. It is never fired.
struct GachaResultSignal {
    /// The card's name.
    std::string itemType;
    /// What the caller is going to charge.
    int diaPrice = 0;
    std::vector<std::string> gachaResultList;
};

/// Asks the back end for draws from its probability cards.
class BackEndGachaManager final : public Service {
public:
    Promise<> LoadAllProbabilityCards();
    /// Charges nothing.
    Promise<GachaResultSignal> TryGacha(const std::string& itemType, int diaPrice, int count);

private:
    Inject<BackEndClient> _client;
    /// File ids by card name.
    OrderedMap<std::string, std::string> _gachaCardDic;
};

}  // namespace ww
