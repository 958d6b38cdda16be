/*
 * Declares the area, which holds no shop data itself: the cells and the free button are bound from
 * the scene, and the day's state sits in the injected `DailyModel`. `PreInit` must run before
 * `UpdateArea`, because it numbers the cells.
 */
#pragma once

#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class BackEndTableManager;
class DailyManager;
class DailyModel;
class DailyShopCell;
class FreeOfferFace;
class ItemDataManager;
class SignalBus;

/// The store tab's daily shop, and the day's free diamonds.
class DailyShopArea final : public Component {
public:
    void Describe(Schema& schema) override;
    void PreInit();
    void UpdateArea();

private:
    void OnPressedFreeDia();
    void GetDia();

    std::vector<Ref<DailyShopCell>> _cells;
    Ref<FreeOfferFace> _freeFace;
    Inject<DailyModel> _daily;
    Inject<DailyManager> _dailyManager;
    Inject<BackEndTableManager> _tables;
    Inject<ItemDataManager> _items;
    Inject<SignalBus> _signals;
};

}  // namespace ww
