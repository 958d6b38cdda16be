/*
 * Builds one row of ability cells per tier and draws their state. `PreInit` on the row creates the
 * cells and places them, and must run once before `UpdateData`, which fills them for one header
 * and can be repeated to switch headers. A press goes out as a signal with the cell's id, tier and
 * state; an activation comes back as another signal, and the cell showing that id plays its
 * effect.
 */
#include "lobby/abilities/ability_cells.h"

#include "backend/signals.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine_effect.h"
#include "progression/abilities/ability_manager.h"

namespace ww {
namespace {

/// The limb lies along its x axis, from its pivot.
void ReachTo(RectTransform& limb, Vec2 end) {
    // Length and direction both come from the end point: (3, 4) gives a limb 5 long, turned about
    // 53 degrees from the x axis.
    limb.SetSize(Axis::Horizontal, Length(end));
    limb.Self().SetLocalRotation(Heading(end) - Heading(kRight));
}

bool IsLastTier(int tier) {
    return tier == AbilityManager::kTierCount - 1;
}

}  // namespace

WW_COMPONENT(AbilityCell);
WW_COMPONENT(AbilityTierCell);

void AbilityCell::Describe(Schema& schema) {
    schema.Field("icon", _icon);
    schema.Field("background", _background);
    schema.Field("lowerLimb", _lowerLimb);
    schema.Field("upperLimb", _upperLimb);
    schema.Required("lines", _lines);
    schema.Field("effectLine", _effectLine);
    schema.Field("canActiveNoti", _canActiveNoti);
    schema.Field("animator", _animator);
    schema.Field("shine", _shine);
    schema.Required("activeSprites", _activeSprites);
    schema.Required("lineSprites", _lineSprites);
    schema.Required("inactiveSprites", _inactiveSprites);
    schema.Handler("OnPressedIcon", this, &AbilityCell::OnPressedIcon);
}

void AbilityCell::OnEnable() {
    // Hidden again on each enable, so an effect line left on by an earlier celebration does not
    // reappear.
    _effectLine->Self().SetActive(false);
}

void AbilityCell::PreInit(int tier, float x, float rowHeight) {
    _tier = tier;
    RectTransform::Of(Self()).SetAnchoredPosition({x, 0});
    // The end is relative to the cell, so -x leads back to the row's middle: a cell at 120 in a
    // row 200 high reaches to (-120, -100). The limbs of all cells in a row thus meet at one point
    // below and one above.
    ReachTo(*_lowerLimb, {-x, -rowHeight / 2});
    ReachTo(*_upperLimb, {-x, rowHeight / 2});
    _upperLimb->Self().SetActive(!IsLastTier(tier));
    _signals->Subscribe<AbilityActiveSignal>(this, [this](const AbilityActiveSignal& signal) {
        // Compares with the id at the time of the signal, so the one subscription stays right
        // after `UpdateData` gives the cell another ability.
        if (signal.data == _id) Celebrate();
    });
}

void AbilityCell::UpdateData(SkillID id, bool isActive, bool canActive) {
    _id = id;
    _canActive = canActive;
    const AbilityType type = AbilityManager::TypeOf(id);
    const auto header = static_cast<size_t>(AbilityManager::HeaderOf(id));

    _icon->SetSprite(isActive    ? _spriteLoader->GetAbilityIconActivated(type)
                     : canActive ? _spriteLoader->GetAbilityIconDisabled(type)
                                 : _spriteLoader->GetAbilityIconDimming(type));
    // An active cell takes its header's background. Otherwise the bool is the index: 0 for a
    // closed tier, 1 for the open one.
    _background->SetSprite(isActive ? _activeSprites.at(header) : _inactiveSprites.at(canActive));
    // The badge asks for more than the open tier: the cost must be affordable too.
    _canActiveNoti->SetActive(!isActive && canActive && _abilities->CanAfford(_tier));
    for (const Ref<Image>& line : _lines) {
        line->Self().SetActive(isActive);
        line->SetSprite(_lineSprites.at(header));
    }
    // Set even while the line is hidden, so that `Celebrate` can show it in the right colour at
    // once.
    _effectLine->SetSprite(_lineSprites.at(header));
}

void AbilityCell::OnPressedIcon() {
    _signals->Fire(OnPressedAbilityCellSignal{_id, _tier, _canActive});
}

void AbilityCell::Celebrate() {
    _effectLine->Self().SetActive(true);
    _shine->Play();
    _animator->Restart("AbilityTab_Enable");
}

void AbilityTierCell::Describe(Schema& schema) {
    schema.Field("cell", _cellPrefab);
    schema.Field("cellParent", _cellParent);
    schema.Field("connector", _connector);
    schema.Field("nextPriceText", _nextPriceText);
    schema.Required("pitch", _pitch);
}

void AbilityTierCell::PreInit(int tier) {
    _tier = tier;
    Self().name = fmt::format("Tier{}", tier);
    _connector->SetActive(!IsLastTier(tier));
    _nextPriceText->SetText(std::to_string(AbilityManager::CostOf(tier + 1)));

    // Every header has the same shape.
    const int count = static_cast<int>(AbilityManager::Options(AbilityHeaderType::ATK, tier).size());
    for (int i = 0; i < count; ++i) {
        auto& cell = _cellPrefab.Instantiate<AbilityCell>(_cellParent);
        cell.Self().name = fmt::format("Option{}", i + 1);
        // Centres the cells around 0: three at a pitch of 100 stand at -100, 0 and 100, two at -50
        // and 50. Dividing by a float keeps the half step that an even count needs.
        cell.PreInit(tier, _pitch * (i - (count - 1) / 2.f), RectTransform::Of(Self()).Height());
        _cells.push_back(&cell);
    }
    // The limbs of its neighbours pass behind the middle one.
    _cells[count / 2]->Self().SetAsLastSibling();
}

void AbilityTierCell::UpdateData(AbilityHeaderType header) {
    const std::vector<SkillID> ids = AbilityManager::Options(header, _tier);
    // One tier per header counts as open, so the cells of the other rows get false, whether those
    // lie below or above it.
    const bool isOpen = _abilities->OpenTier(header) == _tier;
    for (size_t i = 0; i < _cells.size(); ++i)
        _cells[i]->UpdateData(ids.at(i), _abilities->IsActive(ids.at(i)), isOpen);
}

}  // namespace ww
