/*
 * Shows one piece of equipment and passes the player's presses on to the rules. Init fixes the
 * name, rank and stat for the piece, while UpdatePopup redraws whatever a level-up can change.
 * Each button handler first asks CanAct, then calls `_rules`, and either redraws through
 * FinishUpgrade, closes, or opens the reset sheet. Nothing is saved on the way: an
 * EquipmentUpdateSignal raises `_needSave`, resets add to `_refund`, and HideWill takes both and
 * saves once.
 */
#include "lobby/equipment/equipment_popup.h"

#include <array>

#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/rules/equipment_manager.h"
#include "backend/signals.h"
#include "data/config/local_config.h"
#include "data/item/item_util.h"
#include "data/item/string_extension.h"
#include "data/media/sound_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/motion/animator.h"
#include "engine/text/localized_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "foundation/bignum/big_double_extensions.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/equipment/equipment_reset_popup.h"
#include "progression/equipment/skill_lines.h"
#include "progression/widgets/equipment_cell.h"

namespace ww {
namespace {

// UpdateRankTag picks an entry by the number of its RankColor, so the entries must stay in the
// order of that enum, and a new rank colour needs one here.
constexpr std::array kRankTextColors = {RankColorCode::Common, RankColorCode::Uncommon, RankColorCode::Rare,
                                        RankColorCode::Epic,   RankColorCode::Unique,   RankColorCode::Legend};
constexpr Color kLockedLine = Color::Hex(0x556B9A);
constexpr float kUnownedAlpha = 0.35f;

// Only the owned amount turns red, and the caller decides when. With 3 owned, a cost of 5 and
// `isShort` set, the 3 is wrapped in the colour tag and " / 5" follows plain.
std::string CostText(const std::string& owned, const std::string& cost, bool isShort) {
    return isShort ? fmt::format("<color=#DD001D>{}</color> / {}", owned, cost) : fmt::format("{} / {}", owned, cost);
}

}  // namespace

WW_COMPONENT(EquipmentPopup);

void EquipmentPopup::SkillRow::Describe(Schema& schema) {
    schema.Field("row", row);
    schema.Field("text", text);
    schema.Field("lockIcon", lockIcon);
}

void EquipmentPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("cell", _cell);
    schema.Field("resetPopup", _resetPopup);
    schema.Field("nameText", _nameText);
    schema.Field("rankText", _rankText);
    schema.Field("equipText", _equipText);
    schema.Field("valueText", _valueText);
    schema.Field("levelText", _levelText);
    schema.Field("goldText", _goldText);
    schema.Field("scrollText", _scrollText);
    schema.Field("statText", _statText);
    schema.Field("ribbon", _ribbon);
    schema.Field("rankTag", _rankTag);
    schema.Field("statIcon", _statIcon);
    schema.Field("scrollIcon", _scrollIcon);
    schema.Required("ribbonSprites", _ribbonSprites);
    schema.Required("rankTagSprites", _rankTagSprites);
    schema.Required("statSprites", _statSprites);
    schema.Required("lockSprites", _lockSprites);
    schema.Required("skillRows", _skillRows);
    schema.Required("levelButtonImages", _levelButtonImages);
    schema.Field("actions", _actions);
    schema.Field("levelUpAnimator", _levelUpAnimator);
    schema.Field("shines", _shines);
    schema.Handler("Upgrade", this, &EquipmentPopup::Upgrade);
    schema.Handler("OnPressedBatchUpgrade", this, &EquipmentPopup::OnPressedBatchUpgrade);
    schema.Handler("Equip", this, &EquipmentPopup::Equip);
    schema.Handler("OnPressedLevelDown", this, &EquipmentPopup::OnPressedLevelDown);
}

void EquipmentPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _cell->InitCell(&*_signalBus, *_spriteLoader);
    _resetPopup->PreInit();
    // Refunds add up by item id, so several resets in one visit end in a single reward.
    _resetPopup->onReset.Subscribe(this, [this](const ItemCounts& refund) {
        for (const auto& [itemId, count] : refund) ItemUtil::ContainCheckAdd(_refund, itemId, count);
    });
    _signalBus->Subscribe<EquipmentUpdateSignal>(this, [this](const EquipmentUpdateSignal& signal) {
        if (signal.type == EquipmentUpdateType::Reset) Close();
        _needSave = true;
    });
}

// Must run before a button is pressed or a skill row is filled, since those read `_info`.
void EquipmentPopup::Init(EquipmentPtr info) {
    _info = std::move(info);
    // The key is built from the id: "item_Weapon_2" looks up "Equipment_item_Weapon_2".
    _nameText->SetKey("Equipment", "Equipment_" + _info->equipmentId);
    UpdateRankTag();
    const bool isAttack = ItemUtil::IsAttackPart(_info->part);
    _statIcon->SetSprite(_statSprites.at(isAttack ? 0 : 1));
    _statText->SetText(isAttack ? "ATK" : "HP");
    UpdatePopup();
}

// Clears what the last visit left behind. `_isClosing` stays set after Close, and CanAct would
// refuse every press if it were not lowered here, before the alpha is worked out.
void EquipmentPopup::ShowWill() {
    PopupBase2::ShowWill();
    // The buttons already work while it opens.
    _needSave = false;
    _isClosing = false;
    // The alpha only dims the buttons. What stops a press on a piece that is not owned is the
    // CanAct test in each handler.
    _actions->alpha = CanAct() ? 1 : kUnownedAlpha;
    // The rows stay hidden during the opening, so the lines of the piece shown before cannot
    // appear; ShowDone fills them.
    for (const SkillRow& skill : _skillRows) skill.row->SetActive(false);
}

void EquipmentPopup::ShowDone() {
    PopupBase2::ShowDone();
    UpdateSkillText();
}

// Takes the refund and the flag with std::exchange, so that the next visit starts with neither.
// Without a change there is no save, and without a refund nothing waits for the save to finish.
void EquipmentPopup::HideWill() {
    PopupBase2::HideWill();
    _resetPopup->OnPressedClose();
    const ItemCounts refund = std::exchange(_refund, {});
    if (!std::exchange(_needSave, false)) return;
    const Promise<> saved = _items->UpdateTable(true);
    if (refund.Empty()) return;
    // Nothing else may rest on the refund while it is on its way.
    _signalBus->Fire(LoadingSignal{true});
    // The loading state ends in Finally, apart from the reward, which is shown in Then. The lambda
    // holds its own copy of the refund because the local one is gone by the time the save
    // completes.
    saved.Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); }).Then(this, [this, refund] {
        _signalBus->Fire(RewardDictionarySignal{refund});
    });
}

// The sheet lies on top, so the first press closes it and only the next one closes the popup.
void EquipmentPopup::OnPressedBackKey() {
    if (_resetPopup->Self().ActiveSelf())
        _resetPopup->OnPressedClose();
    else
        Close();
}

// `_isClosing` also makes CanAct false, so no button can change the piece once closing has begun.
void EquipmentPopup::Close() {
    _resetPopup->OnPressedClose();
    // By name: a second press must not close whatever lies below.
    if (!std::exchange(_isClosing, true)) _popupManager->HidePopup<EquipmentPopup>();
}

// A piece counts as owned while the player's equipment list has an entry equal to `_info`.
bool EquipmentPopup::CanAct() const {
    return !_isClosing && std::ranges::count(_equipment->equipmentList, _info) > 0;
}

int EquipmentPopup::MaxLevel() const {
    return _setting->EquipmentMaxLevelDic.At(_info->itemRank);
}

void EquipmentPopup::Upgrade() {
    if (!CanAct() || _info->level >= MaxLevel()) return;
    // The level-ups count toward today's quest.
    _dailyManager->TurnDay();
    FinishUpgrade(_rules->EquipmentUpgrade(_info));
}

// Unlike Upgrade, this does not test the level limit itself; the result of the rules decides
// whether the effects play.
void EquipmentPopup::OnPressedBatchUpgrade() {
    if (!CanAct()) return;
    _dailyManager->TurnDay();
    FinishUpgrade(_rules->EquipmentBatchUpgrade(_info));
}

// The sound, animation and shines need a gain, but the redraw happens either way.
void EquipmentPopup::FinishUpgrade(bool gained) {
    if (gained) {
        SoundManager::Instance()->Play("Lobby/Equipment_LevelUp", SoundType::Effect2D);
        _levelUpAnimator->Restart("LevelUp");
        for (const Ref<ShineEffect>& shine : _shines) shine->Play();
    }
    UpdatePopup();
}

// One call serves both labels that UpdatePopup gives this button, "Equip" and "UnEquip". The
// signal lets other views, such as the equipment tab, redraw.
void EquipmentPopup::Equip() {
    if (!CanAct()) return;
    _rules->Equip(_info);
    Close();
    _signalBus->Fire<EquipmentUpdateSignal>();
}

void EquipmentPopup::OnPressedLevelDown() {
    if (!CanAct()) return;
    _resetPopup->Self().SetActive(true);
    _resetPopup->Init(_info);
}

void EquipmentPopup::UpdatePopup() {
    _cell->UpdateCell(_info);
    _equipText->SetKey("UI", _info->isEquipped ? "UnEquip" : "Equip");
    _valueText->SetText(std::to_string(_rules->GetValue(*_info)));
    _levelText->SetText(fmt::format("{} / {}", _info->level, MaxLevel()));
    for (const Ref<Image>& image : _levelButtonImages) image->grey = _info->level >= MaxLevel() ? 1 : 0;
    UpdateCosts();
}

// The list starts at level 1, so a level-4 piece reads entry 3. The lookup also runs at the
// highest level, where Upgrade refuses, so the list needs an entry for that level too.
void EquipmentPopup::UpdateCosts() {
    const EquipmentUpgradeCost& cost = _setting->EquipmentUpgradeCostList.at(_info->level - 1);
    const int gold = _consumable->gold.Value();
    // The comparison uses the full amounts, because two different amounts can shorten to the same
    // text.
    _goldText->SetText(CostText(BigDoubleExtensions::IntToShortString(gold),
                                BigDoubleExtensions::IntToShortString(cost.goldCost), gold < cost.goldCost));

    const std::string scrollId = ItemUtil::GetEquipmentScrollId(_info->part);
    const EquipmentScroll* scrolls = _consumable->equipmentScrollDic.Find(scrollId);
    // A scroll that was never stocked has no entry and gives null; it is shown as a red 0 beside
    // the cost.
    _scrollText->SetText(scrolls ? CostText(std::to_string(scrolls->count), std::to_string(cost.scrollCost),
                                            scrolls->count < cost.scrollCost)
                                 : fmt::format("<color=#DD001D> 0 </color>/ {}", cost.scrollCost));
    _scrollIcon->SetSprite(_spriteLoader->GetItemIcon(scrollId));
}

void EquipmentPopup::UpdateRankTag() {
    const RankColor color = ColorOf(_info->itemRank);
    const auto index = static_cast<size_t>(color);
    _ribbon->SetSprite(_ribbonSprites.at(index));
    _rankTag->SetSprite(_rankTagSprites.at(index));
    _rankText->SetEntry(fmt::format("rank_{}", ToString(color)));
    _rankText->SetColor(StringExtension::ToColor(kRankTextColors[index]));
}

// An index without a skill line hides its row. There must be at least SkillLine::kCount rows, and
// a line that is not open is still shown, in the locked colour and with the lock sprite.
void EquipmentPopup::UpdateSkillText() {
    for (int index = 0; index < SkillLine::kCount; ++index) {
        const SkillRow& skill = _skillRows.at(index);
        const std::optional<SkillLine> line = SkillLine::Of(*_info, index);
        skill.row->SetActive(line.has_value());
        if (!line) continue;
        skill.text->SetText(line->text);
        skill.text->SetColor(line->isOpen ? kWhite : kLockedLine);
        skill.lockIcon->SetSprite(_lockSprites.at(line->isOpen ? 0 : 1));
    }
}

}  // namespace ww
