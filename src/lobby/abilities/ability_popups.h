#pragma once

#include <optional>
#include <vector>

#include "data/skill/skill_id.h"
#include "engine/render/sprite.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class AbilityManager;
class Image;
class LocalizedText;
class SpriteLoader;
class Text;

/// Describes one option of the tree, and offers the one thing that can be done with it.
class AbilityInfoPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;

    /// `canActive`: its tier is the open one.
    void Init(SkillID id, int tier, bool canActive);
    void OnPressedActiveButton();
    void OnPressedChangeButton();
    void OnPressedCancleButton();
    /// Fills in the description's values, whenever its text has been produced.
    void UpdateCompleted();

private:
    /// In the order of the buttons; `Nothing` has none.
    enum class Offer { Buy, Swap, GiveBack, Locked, Nothing };

    Offer OfferFor(SkillID id, bool canActive) const;

    Ref<Image> _icon, _badge;
    /// By header.
    std::vector<Sprite> _badgeSprites;
    Ref<LocalizedText> _titleText, _descriptionText;
    std::vector<Ref<Object>> _buttons;
    /// One on each button that has a price.
    std::vector<Ref<Text>> _priceTexts;

    Inject<AbilityManager> _abilities;
    Inject<SpriteLoader> _spriteLoader;

    std::optional<SkillID> _id;
    int _tier = 0;
};

/// Asks before the whole tree is given back.
class AbilityResetPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void ShowWill() override;
    void OnPressedResetButton();

private:
    Ref<Text> _refundText;

    Inject<AbilityManager> _abilities;
};

}  // namespace ww
