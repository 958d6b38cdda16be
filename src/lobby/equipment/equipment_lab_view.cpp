/*
 * Displays the chosen main piece, the materials it needs and a preview of the piece that the merge
 * would give. `Show` redraws all of it from the selection, which belongs to the popup. The popup
 * in turn asks this view for the preview and for the places that chosen pieces fly to. `PreInit`
 * has to run before the first `Show`.
 */
#include "lobby/equipment/equipment_lab_view.h"

#include "backend/rules/equipment_manager.h"
#include "data/item/item_util.h"
#include "data/media/sprite_loader.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/equipment/equipment_lab_cell.h"
#include "progression/equipment/merge_selection.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {
namespace {

constexpr const char* kTable = "Equipment";

// Fills the sentence about the material needed. A pattern with an `equipmentId` asks for that
// design, so an id of "Sword" would give the key "Equipment_Sword"; a pattern without one names
// the main piece's part instead.
TextArguments NeedOf(const EquipmentInfo& main) {
    const MergeMaterial material = EquipmentManager::GetMergeMaterial(main);
    const std::string& design = material.pattern.equipmentId;
    const std::string name =
        design.empty() ? fmt::format("Equipment_Part_{}", ToString(main.part)) : "Equipment_" + design;
    return {{"count", material.needsTwo ? 2 : 1},
            {"rank", Localization::Get(kTable, fmt::format("Equipment_rank_{}", ToString(material.pattern.itemRank)))},
            {"name", Localization::Get(kTable, name)}};
}

}  // namespace

WW_COMPONENT(EquipmentLabView);

void EquipmentLabView::Describe(Schema& schema) {
    schema.Field("chosen", _chosen);
    schema.Field("mainCell", _mainCell);
    schema.Field("singleLayout", _singleLayout);
    schema.Field("doubleLayout", _doubleLayout);
    schema.Required("materialCell", _materialCell);
    schema.Required("materialCells", _materialCells);
    schema.Field("resultCell", _resultCell);
    schema.Field("nameText", _nameText);
    schema.Field("materialText", _materialText);
    schema.Field("maxLevelText", _maxLevelText);
    schema.Field("resultMaxLevelText", _resultMaxLevelText);
    schema.Field("valueText", _valueText);
    schema.Field("resultValueText", _resultValueText);
    schema.Field("statIcon", _statIcon);
    schema.Required("statSprites", _statSprites);
}

void EquipmentLabView::PreInit() {
    // One of the two material layouts is switched off at a time, so inactive cells must be
    // included or they would stay without a sprite loader.
    for (const auto& cell : Self().GetAllInChildren<EquipmentLabCell>(Search::IncludeInactive)) cell->PreInit();
    _resultCell->InitCell(nullptr, *_spriteLoader);
}

void EquipmentLabView::Show(const MergeSelection& selection) {
    _chosen->SetActive(selection.main != nullptr);
    // Everything below reads the main piece, so an empty selection ends here with the default
    // text.
    if (!selection.main) return _materialText->SetKey(kTable, "Equipment_Lab_Need_Default");

    _materialText->SetArguments(NeedOf(*selection.main));
    _materialText->SetKey(kTable, "Equipment_Lab_Need_Material");
    _mainCell->UpdateCell({selection.main, selection.main->isEquipped});
    ShowResult(*selection.main);
    ShowMaterials(selection);
}

// Builds the preview on a new piece, so the main one is not altered. `main` must have a rank above
// its own, because both the cast and the level table go one further: rank value 3 previews 4.
void EquipmentLabView::ShowResult(const EquipmentInfo& main) {
    const EquipmentPtr result = MakeEquipment();
    result->PastValue(main);
    // Set after `PastValue`, so that a rank taken over from `main` cannot replace the raised one.
    result->itemRank = static_cast<ItemRank>(static_cast<int>(main.itemRank) + 1);
    _resultCell->UpdateCell(result);

    _nameText->SetKey(kTable, "Equipment_" + main.equipmentId);
    _maxLevelText->SetText(std::to_string(_setting->EquipmentMaxLevelDic.At(main.itemRank)));
    _resultMaxLevelText->SetText(std::to_string(_setting->EquipmentMaxLevelDic.At(result->itemRank)));
    _valueText->SetText(std::to_string(_rules->GetValue(main)));
    _resultValueText->SetText(std::to_string(_rules->GetValue(*result)));
    // The sprite list needs two entries: the first for attack parts, the second for all others.
    _statIcon->SetSprite(_statSprites.at(ItemUtil::IsAttackPart(main.part) ? 0 : 1));
}

void EquipmentLabView::ShowMaterials(const MergeSelection& selection) {
    _singleLayout->SetActive(!selection.NeedsTwo());
    _doubleLayout->SetActive(selection.NeedsTwo());
    // Stands in for a material that is not chosen yet. It is shown with `canSelect` false, which
    // locks the cell and disables its button, so the pattern cannot be pressed as if it were a
    // real piece.
    const EquipmentPtr pattern = MakeEquipment(EquipmentManager::GetMergeMaterial(*selection.main).pattern);
    const auto& cells = MaterialCells(selection);
    // The loop follows the cells of the layout in use, so a single layout reads slot 0 only.
    for (size_t slot = 0; slot < cells.size(); ++slot) {
        const EquipmentPtr& material = selection.materials.at(slot);
        cells[slot]->UpdateCell(material ? EquipmentLabCellInfo{material, material->isEquipped}
                                         : EquipmentLabCellInfo{.equipmentInfo = pattern, .canSelect = false});
    }
}

const std::vector<Ref<EquipmentLabCell>>& EquipmentLabView::MaterialCells(const MergeSelection& selection) const {
    return selection.NeedsTwo() ? _materialCells : _materialCell;
}

// The piece must be in the selection: one that is neither the main piece nor the first material is
// taken for the second. In a layout with a single material cell that lookup would throw.
Vec2 EquipmentLabView::PlaceOf(const MergeSelection& selection, const EquipmentPtr& piece) const {
    if (piece == selection.main) return _mainCell->Position();
    return MaterialCells(selection).at(piece == selection.materials[0] ? 0 : 1)->Position();
}

// This is the preview left by the last `ShowResult`, so it fits the selection only while a main
// piece is chosen. It is a reference into the cell; copy it if it must outlast the next `Show`.
const EquipmentPtr& EquipmentLabView::ResultInfo() const {
    return _resultCell->Info();
}

}  // namespace ww
