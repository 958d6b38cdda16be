#pragma once

#include "lobby/store/store_cell.h"

namespace ww {

class BackEndLogManager;
class BackEndTableManager;
class DailyManager;
class Image;
class ItemDataManager;
class PurchaseModel;
class QuickGenerateScrollView;
class SpriteLoader;

/// A package that can be had a few times in its period: for money, or, on the free cell, for a press.
class PackageCell final : public StoreCell {
public:
    void Describe(Schema& schema) override;
    void PreInit();
    void UpdateData(const StoreCellInfo* info) override;
    void OnPressedBuyButton() override;

    /// The popup gives them the look of its tab.
    Ref<Image> cardImage, countImage;

private:
    int Count() const;
    bool IsSoldOut() const { return Count() >= _info.purchaseMaxCount; }
    void SetCount();
    void ClaimFree();
    void OnClaimed(const StoreCellInfo& package);
    void OnClaimFailed(const std::exception& error, const StoreCellInfo& package);

    Ref<LocalizedText> _nameText, _countText;
    Ref<Image> _iconImage, _buttonImage;
    Ref<QuickGenerateScrollView> _itemList;
    Ref<Object> _badge, _dimming;
    Inject<PurchaseModel> _purchase;
    Inject<DailyManager> _dailyManager;
    Inject<ItemDataManager> _items;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndLogManager> _log;
    Inject<SpriteLoader> _spriteLoader;
};

}  // namespace ww
