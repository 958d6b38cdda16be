#pragma once

#include "backend/models/equipment_info.h"
#include "engine/render/sprite.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class Animator;
class CanvasGroup;
class ConsumableModel;
class DailyManager;
class EquipmentCell;
class EquipmentManager;
class EquipmentModel;
class EquipmentResetPopup;
class ItemDataManager;
class LocalizedText;
class ShineEffect;
class SpriteLoader;
class Text;
struct EquipmentSetting;

/// One piece in detail, to be levelled, worn or reset; one that is not owned can only be read. All that is done while
/// it is open goes out as one transaction when it closes.
class EquipmentPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void ShowDone() override;
    void HideWill() override;
    void OnPressedBackKey() override;

    void Init(EquipmentPtr info);

    void Upgrade();
    void OnPressedBatchUpgrade();
    void Equip();
    void OnPressedLevelDown();

private:
    struct SkillRow {
        void Describe(Schema& schema);

        Ref<Object> row;
        Ref<Text> text;
        Ref<Image> lockIcon;
    };

    /// The piece is the player's, and the popup is not on its way out.
    bool CanAct() const;
    int MaxLevel() const;
    void Close();
    void FinishUpgrade(bool gained);
    void UpdatePopup();
    void UpdateCosts();
    void UpdateRankTag();
    void UpdateSkillText();

    Ref<EquipmentCell> _cell;
    Ref<EquipmentResetPopup> _resetPopup;
    Ref<LocalizedText> _nameText, _rankText, _equipText;
    Ref<Text> _valueText, _levelText, _goldText, _scrollText, _statText;
    Ref<Image> _ribbon, _rankTag, _statIcon, _scrollIcon;
    /// By `RankColor`.
    std::vector<Sprite> _ribbonSprites, _rankTagSprites;
    /// Attack and health; open and locked.
    std::vector<Sprite> _statSprites, _lockSprites;
    std::vector<SkillRow> _skillRows;
    std::vector<Ref<Image>> _levelButtonImages;
    Ref<CanvasGroup> _actions;
    Ref<Animator> _levelUpAnimator;
    std::vector<Ref<ShineEffect>> _shines;

    Inject<SpriteLoader> _spriteLoader;
    Inject<EquipmentManager> _rules;
    Inject<DailyManager> _dailyManager;
    Inject<EquipmentModel> _equipment;
    Inject<ConsumableModel> _consumable;
    Inject<EquipmentSetting> _setting;
    Inject<ItemDataManager> _items;

    EquipmentPtr _info;
    bool _needSave = false;
    bool _isClosing = false;
    /// What the resets gave back, shown once the transaction that carries them is saved.
    ItemCounts _refund;
};

}  // namespace ww
