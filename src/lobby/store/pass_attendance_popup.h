#pragma once

#include "backend/models/purchase_model.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class BackEndTableManager;
class BackEndUtilManager;
class ItemDataManager;
class ItemGeneratorCell;
class LoadingView;
class SpriteLoader;

/// Hands out the diamonds that the running passes pay each day. They are collected by closing it.
class PassAttendancePopup final : public PopupBase2 {
public:
    static int DailyDia(PassEnum pass);

    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void OnPressedBackKey() override;

    /// Shows what is due, and changes nothing.
    void SetData();

private:
    std::vector<PassEnum> DuePasses(DateTime now) const;
    void Collect();

    Ref<ItemGeneratorCell> _itemCell;
    /// By `PassEnum`.
    std::vector<Ref<Object>> _passMarks;
    Inject<PurchaseModel> _purchase;
    Inject<ItemDataManager> _items;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndUtilManager> _clock;
    Inject<SpriteLoader> _spriteLoader;
    Inject<LoadingView> _loadingView;
};

}  // namespace ww
