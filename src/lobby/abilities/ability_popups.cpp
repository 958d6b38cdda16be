/*
 * Runs the two dialogs of the ability tree, one for a single option and one for resetting the
 * whole tree. Init has to come before the button handlers of AbilityInfoPopup, because it stores
 * the option and tier that they pass to AbilityManager. It reduces the option's state to one
 * offer, which decides the visible button, the price and its colour. The handlers leave the change
 * to AbilityManager and then close the popup.
 */
#include "lobby/abilities/ability_popups.h"

#include "data/media/sound_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "progression/abilities/ability_description.h"
#include "progression/abilities/ability_manager.h"

namespace ww {
namespace {

constexpr Color kShortageColor{1, 0, 0, 1};

}  // namespace

WW_COMPONENT(AbilityInfoPopup);
WW_COMPONENT(AbilityResetPopup);

void AbilityInfoPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("icon", _icon);
    schema.Field("badge", _badge);
    schema.Required("badgeSprites", _badgeSprites);
    schema.Field("titleText", _titleText);
    schema.Field("descriptionText", _descriptionText);
    schema.Required("buttons", _buttons);
    schema.Required("priceTexts", _priceTexts);
    schema.Handler("OnPressedActiveButton", this, &AbilityInfoPopup::OnPressedActiveButton);
    schema.Handler("OnPressedChangeButton", this, &AbilityInfoPopup::OnPressedChangeButton);
    schema.Handler("OnPressedCancleButton", this, &AbilityInfoPopup::OnPressedCancleButton);
    schema.Handler("UpdateCompleted", this, &AbilityInfoPopup::UpdateCompleted);
}

void AbilityInfoPopup::Init(SkillID id, int tier, bool canActive) {
    _id = id;
    _tier = tier;
    _icon->SetSprite(_spriteLoader->GetAbilityIconActivated(AbilityManager::TypeOf(id)));
    _badge->SetSprite(_badgeSprites.at(static_cast<size_t>(AbilityManager::HeaderOf(id))));
    // Id 12 gives the title key "Attribute_12_Title" and the description key "Attribute_12".
    const std::string entry = fmt::format("Attribute_{}", static_cast<int>(id));
    _titleText->SetKey("Attribute", entry + "_Title");
    _descriptionText->SetKey("Attribute", entry);

    const Offer offer = OfferFor(id, canActive);
    // The offer's number is the index of the button that stays on: Swap is 1, so the second one
    // shows. Nothing is 4, which matches none of four buttons.
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->SetActive(i == static_cast<size_t>(offer));
    for (const Ref<Text>& price : _priceTexts) {
        // A swap shows 0, the other offers the tier's cost. Red is kept for a purchase that can't
        // be paid, so a locked option stays white.
        price->SetText(std::to_string(offer == Offer::Swap ? 0 : AbilityManager::CostOf(tier)));
        price->SetColor(offer == Offer::Buy && !_abilities->CanAfford(tier) ? kShortageColor : kWhite);
    }
}

// The order of the tests matters: an active option never reaches the swap test, and a swap is
// offered whether or not the tier is open.
AbilityInfoPopup::Offer AbilityInfoPopup::OfferFor(SkillID id, bool canActive) const {
    if (_abilities->IsActive(id)) return _abilities->IsTop(id) ? Offer::GiveBack : Offer::Nothing;
    if (_abilities->FindOtherActiveTier(id) >= 0) return Offer::Swap;
    return canActive ? Offer::Buy : Offer::Locked;
}

void AbilityInfoPopup::OnPressedActiveButton() {
    // The sound depends on the purchase succeeding; the popup closes either way.
    if (_abilities->Active(_id.value(), _tier))
        SoundManager::Instance()->Play("Lobby/AbilityActive", SoundManager::SoundType::Effect2D);
    OnPressedBackKey();
}

void AbilityInfoPopup::OnPressedChangeButton() {
    _abilities->AbilityChange(_id.value());
    OnPressedBackKey();
}

void AbilityInfoPopup::OnPressedCancleButton() {
    _abilities->AbilityCancle(_id.value(), _tier);
    OnPressedBackKey();
}

void AbilityInfoPopup::UpdateCompleted() {
    // Text can be produced before Init has set an option, and then there is no id to fill in
    // values for.
    if (!_id) return;
    const Color color = _descriptionText->GetColor();
    const bool highlight = color == kWhite || color == kBlack;
    _descriptionText->SetText(FillAbilityDescription(*_id, _descriptionText->GetText(), highlight));
}

void AbilityResetPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("refundText", _refundText);
    schema.Handler("OnPressedResetButton", this, &AbilityResetPopup::OnPressedResetButton);
}

void AbilityResetPopup::ShowWill() {
    PopupBase2::ShowWill();
    _refundText->SetText(fmt::format("+{}", _abilities->SpentPoints()));
}

void AbilityResetPopup::OnPressedResetButton() {
    _abilities->RestoreAbility();
    OnPressedBackKey();
}

}  // namespace ww
