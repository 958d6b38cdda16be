#pragma once

#include "backend/signals.h"
#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class DailyManager;
class DailyModel;
class Image;
class ItemDataManager;
class LocalizedText;
class PopupManager2;
class PurchaseModel;
class SignalBus;

/// The store tab's banner of one kind of draw: its buttons, and how far off the certain Epic is.
class GachaCell final : public Component {
public:
    /// The count that stands for the draw that a video pays for.
    static constexpr int kVideoDraw = -1;
    /// In diamonds. Throws for a count that is not on offer.
    static int PriceOf(int count);

    void Describe(Schema& schema) override;
    void PreInit();
    void UpdateEpicCount();

private:
    void OnPressedGachaButton(int count);
    void OnPressedProbabilityButton();

    GachaType _type = GachaType::Equipment;
    Ref<LocalizedText> _oneText, _tenText, _onePriceText, _tenPriceText, _leftCountText;
    std::vector<Ref<Image>> _videoButtonImages;
    Inject<DailyModel> _daily;
    Inject<DailyManager> _dailyManager;
    Inject<PurchaseModel> _purchase;
    Inject<ItemDataManager> _items;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;
};

}  // namespace ww
