#pragma once

#include "backend/models/equipment_info.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ww {

class EquipmentCell;
class EquipmentLabCell;
class EquipmentManager;
class Image;
class LocalizedText;
class SpriteLoader;
class Text;
struct EquipmentSetting;
struct MergeSelection;

/// The lab's bench: the chosen pieces, what is still needed, and what will come of them.
class EquipmentLabView final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void Show(const MergeSelection& selection);

    /// Where a chosen piece lies, on the screen.
    Vec2 PlaceOf(const MergeSelection& selection, const EquipmentPtr& piece) const;
    /// The main piece, one rank up.
    const EquipmentPtr& ResultInfo() const;

private:
    void ShowResult(const EquipmentInfo& main);
    void ShowMaterials(const MergeSelection& selection);
    const std::vector<Ref<EquipmentLabCell>>& MaterialCells(const MergeSelection& selection) const;

    /// Holds all that is only shown once there is a main piece.
    Ref<Object> _chosen;
    Ref<EquipmentLabCell> _mainCell;
    /// The layouts for one material and for two, and their cells.
    Ref<Object> _singleLayout, _doubleLayout;
    std::vector<Ref<EquipmentLabCell>> _materialCell, _materialCells;
    Ref<EquipmentCell> _resultCell;
    Ref<LocalizedText> _nameText, _materialText;
    Ref<Text> _maxLevelText, _resultMaxLevelText, _valueText, _resultValueText;
    Ref<Image> _statIcon;
    /// Attack and health.
    std::vector<Sprite> _statSprites;

    Inject<EquipmentManager> _rules;
    Inject<EquipmentSetting> _setting;
    Inject<SpriteLoader> _spriteLoader;
};

}  // namespace ww
