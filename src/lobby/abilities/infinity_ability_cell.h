#pragma once

#include <string>
#include <vector>

#include "backend/models/upgrade_model.h"
#include "engine/scene/component.h"

namespace ww {

class Image;
class LocalizedText;
class RectTransform;
class Text;

/// The card of one infinity ability. It lies face down until the ability has a level.
class InfinityAbilityCell final : public Component {
public:
    /// The entry "InfinityAbility_<kind>_<number>" of the table "InfinityAbility".
    static void ShowEntry(LocalizedText& label, std::string_view kind, InfinityAbilityType type);
    /// What the ability gives at a level.
    static void ShowValue(LocalizedText& label, InfinityAbilityType type, int level);

    void Describe(Schema& schema) override;

    void PreInit(InfinityAbilityType type);
    void TextUpdate(int level);
    /// Becomes a copy of another card.
    void CopyFrom(const InfinityAbilityCell& other);
    /// The roulette's mark.
    void SetSelected(bool selected) { _SelectObject->SetActive(selected); }
    /// Shows the bubble for a moment.
    void OnPressedIcon();
    /// Hides the bubble.
    void StopCorou();

private:
    Routine ShowInfo();

    std::vector<Ref<Object>> _unlockedObjects;
    Ref<Object> _lockedObject, _SelectObject, _infoObject;
    /// The pictures that differ from card to card.
    std::vector<Ref<Image>> _images;
    Ref<Text> _levelText;
    Ref<LocalizedText> _titleText, _infoText;
    Ref<RectTransform> _infoMainRectTransform;
    /// Of the bubble.
    float _lockedWidth = 0, _unlockedWidth = 0;

    InfinityAbilityType _type = {};
    int _level = 0;
};

}  // namespace ww
