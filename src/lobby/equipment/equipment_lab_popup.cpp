/*
 * Runs the merge screen around `_selection`: a pressed cell changes it, and `ShowSelection`
 * redraws the list, the view and the merge button from it. A merge sets `_isMerging`, starts an
 * effect and fills the result popup, which stays unseen until the effect's `onEnd` leads to
 * `OnEffectEnd`. While the flag is set, presses on cells and merge buttons are ignored.
 */
#include "lobby/equipment/equipment_lab_popup.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/equipment_model.h"
#include "backend/rules/equipment_manager.h"
#include "backend/signals.h"
#include "data/media/sprite_loader.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "lobby/equipment/equipment_lab_cell_scroll_view.h"
#include "lobby/equipment/equipment_lab_view.h"
#include "lobby/equipment/merge_effect.h"
#include "lobby/equipment/merge_popup.h"
#include "progression/equipment/merge_all.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {

WW_COMPONENT(EquipmentLabPopup);

void EquipmentLabPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("scrollView", _scrollView);
    schema.Field("labView", _labView);
    schema.Field("mergeButton", _mergeButton);
    schema.Field("resultBg", _resultBg);
    schema.Required("selectEffectObject", _selectEffectObject);
    schema.Field("effectOffset", _effectOffset);
    schema.Field("selectEffectTime", _selectEffectTime);
    schema.Field("mergeEffect", _mergeEffect);
    schema.Field("allMergeEffect", _allMergeEffect);
    schema.Field("mergePopup", _mergePopup);
    schema.Handler("OnPressedMergeButton", this, &EquipmentLabPopup::OnPressedMergeButton);
    schema.Handler("OnPresselumpdMergeButton", this, &EquipmentLabPopup::OnPresselumpdMergeButton);
}

void EquipmentLabPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _labView->PreInit();
    _scrollView->PreInit();
    _mergePopup->PreInit();
    // The fliers need their sprite loader before `SelectEffect` can fill them.
    for (const Ref<EquipmentCell>& flier : _selectEffectObject) flier->InitCell(nullptr, *_spriteLoader);
    for (const Ref<MergeEffect>& effect : {_mergeEffect, _allMergeEffect})
        effect->onEnd.Subscribe(this, &EquipmentLabPopup::OnEffectEnd);
    // Cells in the list and in the lab view fire the same signal, so a chosen piece can be taken
    // back from either.
    _signalBus->Subscribe<OnPressedEquipmentMergeCellSignal>(
        this, [this](const OnPressedEquipmentMergeCellSignal& signal) { OnPressedCell(signal.info, signal.Pos); });
}

Routine EquipmentLabPopup::ShowPopup(bool isReOpen) {
    Self().SetActive(true);
    // The selection of an earlier visit is dropped and the lab redrawn before the base class
    // begins its opening.
    Clear(false);
    co_await NextFrame();
    co_await PopupBase2::ShowPopup(isReOpen);
}

void EquipmentLabPopup::HideWill() {
    PopupBase2::HideWill();
    // An effect that is cut short would never lift the input block.
    if (_isMerging) SetMerging(false);
    for (Object* overlay : {&_mergeEffect->Self(), &_allMergeEffect->Self(), &_mergePopup->Self()})
        overlay->SetActive(false);
}

// Steps back one layer at a time: first the result, then the selection, and only then the popup
// itself.
void EquipmentLabPopup::OnPressedBackKey() {
    if (_mergePopup->Self().ActiveSelf())
        _mergePopup->OnPressedBackButton();
    else if (_selection.main)
        Clear(false);
    else
        PopupBase2::OnPressedBackKey();
}

// The selection is emptied before the redraw, which reads it.
void EquipmentLabPopup::Clear(bool isRefreshList) {
    _selection = {};
    ShowSelection();
    _signalBus->Fire(EquipmentUpdateSignal{EquipmentUpdateType::None, isRefreshList});
}

void EquipmentLabPopup::ShowSelection() {
    _scrollView->Show(_selection);
    _labView->Show(_selection);
    _mergeButton->SetActive(_selection.IsComplete());
    _resultBg->SetActive(_selection.IsComplete());
}

void EquipmentLabPopup::OnPressedCell(EquipmentPtr info, Vec2 from) {
    if (_isMerging || !_selection.Allows(info)) return;
    // Taking back the main piece drops its materials too, since they were chosen to suit it.
    if (info == _selection.main) return Clear(false);

    auto& materials = _selection.materials;
    // The main piece has returned above, so a contained piece is one of the materials and `find`
    // meets it.
    if (_selection.Contains(info)) {
        *std::ranges::find(materials, info) = nullptr;
    } else if (!_selection.main) {
        _selection.main = info;
        SelectEffect(*_selectEffectObject.at(0), info, from);
    } else {
        // Fills the first gap: if the first of two materials is taken back, the next choice goes
        // to slot 0 and the second stays where it is. This relies on `Allows` refusing a further
        // piece when no slot is free, or slot 1 would be overwritten.
        const size_t slot = materials[0] ? 1 : 0;
        materials[slot] = info;
        // Flier 0 belongs to the main piece, so material slots 0 and 1 use fliers 1 and 2.
        SelectEffect(*_selectEffectObject.at(1 + slot), info, from);
    }
    ShowSelection();
}

// The piece must already be in `_selection`, because `PlaceOf` finds the target by its slot there.
void EquipmentLabPopup::SelectEffect(EquipmentCell& flier, const EquipmentPtr& piece, Vec2 from) {
    flier.UpdateCell(piece);
    flier.SetPosition(from + _effectOffset);
    flier.Self().SetActive(true);
    // A flier may still be on its way from an earlier choice; its old tween would pull against the
    // new one.
    KillTweens(flier.Self());
    TweenMove(flier.Self(), _labView->PlaceOf(_selection, piece), _selectEffectTime).OnComplete(&flier, [&flier] {
        flier.Self().SetActive(false);
    });
}

void EquipmentLabPopup::OnPressedMergeButton() {
    if (_isMerging || !_selection.IsComplete()) return;
    SetMerging(true);
    // Copies the pointers, so the pieces stay alive and at hand here whatever the merge does with
    // the equipment.
    const auto [main, materials] = _selection;
    _mergeEffect->Play("EquipmentLab_SingleMergeStart", {main, _labView->ResultInfo(), materials[0], materials[1]})
        .SetBool("isDouble", _selection.NeedsTwo());

    // The popup lists the raised piece once, plus whatever items `EquipmentMerge` returns. The
    // piece's id is taken before the merge is made.
    ItemCounts result{{_labView->ResultInfo()->ItemId(), 1}};
    for (const auto& [itemId, count] : _rules->EquipmentMerge(main, materials[0], materials[1], false))
        result.Add(itemId, count);
    _mergePopup->SetData(result);
    // Only the button and the result background go now. The selection stays in view under the
    // effect and is cleared in `OnEffectEnd`.
    _mergeButton->SetActive(false);
    _resultBg->SetActive(false);
}

void EquipmentLabPopup::OnPresselumpdMergeButton() {
    if (_isMerging) return;
    const std::vector<EquipmentPtr> before = _equipment->equipmentList;
    const MergeAllResult result = MergeAll(*_equipment, *_rules);
    // With no materials used nothing was merged, so this leaves before input is blocked or
    // anything is queued.
    if (result.materials.empty()) return _signalBus->Fire(SystemSignal{"system_CantMerge"});

    SetMerging(true);
    _allMergeEffect->Play("MergeAni", result.materials);
    _mergePopup->SetData(result.raised);
    // Queued ahead of `UpdateTable`, so that the equipment can go out with the items.
    _rules->QueueEquipment();
    _items->UpdateTable(true)
        .Then(this, [this] { _signalBus->Fire<EquipmentUpdateSignal>(); })
        .Catch(this, [this, before](const std::exception& error) {
            _signalBus->Fire(FailedRequestSignal(error));
            _equipment->equipmentList = before;
        });
    // The chosen pieces may have been used up by the merge, so the selection goes at once instead
    // of at the end of the effect.
    Clear(false);
}

// Keeps the flag and the input block in step. Each true needs a later false, from `OnEffectEnd` or
// from `HideWill`.
void EquipmentLabPopup::SetMerging(bool isMerging) {
    _isMerging = isMerging;
    _signalBus->Fire(ClickProtectSignal{isMerging});
}

void EquipmentLabPopup::OnEffectEnd() {
    SetMerging(false);
    Clear(true);
    _mergePopup->Show();
}

}  // namespace ww
