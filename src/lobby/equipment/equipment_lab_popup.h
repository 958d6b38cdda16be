#pragma once

#include "foundation/popups/popup_base2.h"
#include "progression/equipment/merge_selection.h"

namespace ww {

class EquipmentCell;
class EquipmentLabCellScrollView;
class EquipmentLabView;
class EquipmentManager;
class EquipmentModel;
class ItemDataManager;
class MergeEffect;
class MergePopup;
class SpriteLoader;

/// Where pieces are merged, one by one or all at once. A merge is made and written at the press; its effect then plays
/// with the input blocked, and the result follows.
class EquipmentLabPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    Routine ShowPopup(bool isReOpen) override;
    void HideWill() override;
    void OnPressedBackKey() override;

    /// `from` is where the pressed cell lies on the screen.
    void OnPressedCell(EquipmentPtr info, Vec2 from);
    void OnPressedMergeButton();
    void OnPresselumpdMergeButton();

private:
    /// With `isRefreshList` the equipment tab's list returns to its start.
    void Clear(bool isRefreshList);
    void ShowSelection();
    void SelectEffect(EquipmentCell& flier, const EquipmentPtr& piece, Vec2 from);
    void SetMerging(bool isMerging);
    void OnEffectEnd();

    Ref<EquipmentLabCellScrollView> _scrollView;
    Ref<EquipmentLabView> _labView;
    Ref<Object> _mergeButton, _resultBg;
    /// One each for the main piece and the two materials.
    std::vector<Ref<EquipmentCell>> _selectEffectObject;
    Vec2 _effectOffset{};
    float _selectEffectTime = 0.5f;
    Ref<MergeEffect> _mergeEffect, _allMergeEffect;
    Ref<MergePopup> _mergePopup;

    Inject<EquipmentModel> _equipment;
    Inject<EquipmentManager> _rules;
    Inject<ItemDataManager> _items;
    Inject<SpriteLoader> _spriteLoader;

    MergeSelection _selection;
    bool _isMerging = false;
};

}  // namespace ww
