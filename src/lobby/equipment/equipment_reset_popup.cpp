/*
 * Previews and carries out the undoing of a piece's levels or rank. Init chooses the kind to start
 * with, and OnPressedHeader redraws everything that depends on the kind and remembers it in
 * `_type`. The reset button runs the rule for `_type` and hands the refund to the listeners of
 * `onReset`. The preview is a recycled row whose cells can each show either a piece or an item.
 */
#include "lobby/equipment/equipment_reset_popup.h"

#include "backend/rules/equipment_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/widgets/popup_header.h"
#include "progression/widgets/equipment_cell.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {
namespace {

constexpr Color kIdleHeader{0.5f, 0.5f, 0.5f, 1};
constexpr float kLeastPadding = 4;

}  // namespace

/// An entry of the preview: a level-1 piece, or an amount of something else.
class EquipmentResetResultCell final : public RecyclingListViewItem {
public:
    void Describe(Schema& schema) override {
        RecyclingListViewItem::Describe(schema);
        schema.Field("equipmentCell", _equipmentCell);
        schema.Field("itemCell", _itemCell);
    }

    void PreInit() {
        _equipmentCell->InitCell(nullptr, *_spriteLoader);
        _itemCell->PreInitCell(*_spriteLoader);
    }

    // Both halves are switched on every call, because a recycled cell that showed a piece may next
    // have to show an item. The count is only used for items.
    void UpdateCell(const ItemData& item, int count) {
        const bool isPiece = item.itemType == ItemType::Equipment;
        _equipmentCell->Self().SetActive(isPiece);
        _itemCell->Self().SetActive(!isPiece);
        if (isPiece)
            _equipmentCell->UpdateCell(_rules->ItemDataToEquipmentInfo(item));
        else
            _itemCell->UpdateCell(item, count);
    }

private:
    Ref<EquipmentCell> _equipmentCell;
    Ref<ItemGeneratorCell> _itemCell;
    Inject<EquipmentManager> _rules;
    Inject<SpriteLoader> _spriteLoader;
};

/// The preview's row, centred while it is short.
class EquipmentResetScrollView final : public RecyclingListView {
public:
    void Init(std::vector<ItemData> items) {
        // The size must be read before the list is moved into the callback below. The callback
        // then owns the entries, since cells are filled after Init has returned as well.
        lineCount = static_cast<int>(items.size());
        PreInitCallback = [](RecyclingListViewItem& cell) { cell.Get<EquipmentResetResultCell>()->PreInit(); };
        ItemCallback = [items = std::move(items)](RecyclingListViewItem& cell, int line) {
            cell.Get<EquipmentResetResultCell>()->UpdateCell(items.at(line), items.at(line).count);
        };
        // Half of the unused width goes in front. With a viewport of 600 and entries taking 400,
        // 200 are spare and the row starts at 100; with entries taking 700 the spare is -100 and
        // the row starts at `kLeastPadding`.
        const float spare = ViewportWidthOrHeight() - (GetSizePerLineCount(lineCount) - padding);
        startPadding = spare > 0 ? spare / 2 : kLeastPadding;
        Refresh();
    }
};

WW_COMPONENT(EquipmentResetResultCell);
WW_COMPONENT(EquipmentResetScrollView);
WW_COMPONENT(EquipmentResetPopup);

void EquipmentResetPopup::Describe(Schema& schema) {
    schema.Required("headers", _headers);
    schema.Field("cell", _cell);
    schema.Field("resultList", _resultList);
    schema.Field("lowerLevel", _lowerLevel);
    schema.Field("descText", _descText);
    schema.Field("cantResetText", _cantResetText);
    schema.Field("resetButtonImage", _resetButtonImage);
    schema.Required("resetButtonSprites", _resetButtonSprites);
    schema.Handler("OnPressedHeader", this, &EquipmentResetPopup::OnPressedHeader);
    schema.Handler("OnPressedResetButton", this, &EquipmentResetPopup::OnPressedResetButton);
    schema.Handler("OnPressedClose", this, &EquipmentResetPopup::OnPressedClose);
}

void EquipmentResetPopup::PreInit() {
    _cell->InitCell(&*_signals, *_spriteLoader);
}

void EquipmentResetPopup::Init(EquipmentPtr info) {
    _info = std::move(info);
    _cell->UpdateCell(_info);
    // A level-1 piece has no levels to give back, so the sheet opens on the rank if that can be
    // lowered. If neither applies, it opens on the levels and shows why not.
    const bool onlyRank = _info->level < 2 && EquipmentManager::CanDowngrade(*_info);
    OnPressedHeader(onlyRank ? EquipmentResetHeaderType::Reset : EquipmentResetHeaderType::LevelDown);
}

// Init calls this as well as the headers, so `_info` must be set first. The headers must stand in
// the order of the enum, because the chosen one is found by its number.
void EquipmentResetPopup::OnPressedHeader(EquipmentResetHeaderType type) {
    if (!IsDefined(type)) Fail("type: {} is no kind of reset", ToString(type));
    _type = type;
    for (size_t index = 0; index < _headers.size(); ++index) {
        const bool isChosen = index == static_cast<size_t>(type);
        _headers[index]->SetEnable(isChosen);
        _headers[index]->headerText->SetColor(isChosen ? kWhite : kIdleHeader);
    }

    const bool ofRank = type == EquipmentResetHeaderType::Reset;
    _descText->SetEntry(ofRank ? "Equipment_RankReset_Desc" : "Equipment_LvReset_Desc");
    _cantResetText->SetEntry(ofRank ? "Equipment_RankReset_CantReset" : "Equipment_LvReset_CantReset");

    // Exactly one of the explanation and the preview is visible. The preview is only refilled when
    // the reset applies; otherwise its old entries stay hidden.
    const bool applies = ofRank ? EquipmentManager::CanDowngrade(*_info) : _info->level > 1;
    _lowerLevel->SetActive(!applies);
    // Only the look of the button changes here. A press still reaches OnPressedResetButton.
    _resetButtonImage->SetSprite(_resetButtonSprites.at(applies ? 0 : 1));
    _resultList->Self().SetActive(applies);
    if (applies)
        _resultList->Init(ofRank ? _rules->GetDowngradeResult(*_info) : _rules->GetLevelDownResult(*_info, false));
}

// An empty refund means that nothing came back, and listeners are not told.
void EquipmentResetPopup::OnPressedResetButton() {
    const ItemCounts refund = _type == EquipmentResetHeaderType::Reset ? _rules->EquipmentDowngrade(_info)
                                                                       : _rules->EquipmentLevelDown(_info);
    if (!refund.Empty()) onReset.Invoke(refund);
}

}  // namespace ww
