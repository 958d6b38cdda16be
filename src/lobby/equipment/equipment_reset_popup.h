#pragma once

#include "backend/models/equipment_info.h"
#include "engine/async/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ww {

class EquipmentCell;
class EquipmentManager;
class EquipmentResetScrollView;
class Image;
class LocalizedText;
class PopupHeader;
class SignalBus;
class SpriteLoader;

/// `Reset` is that of the rank.
WW_ENUM(EquipmentResetHeaderType, LevelDown, Reset);

/// The equipment popup's sheet for undoing a piece's levels or its rank, with a preview of what comes back.
class EquipmentResetPopup final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void Init(EquipmentPtr info);

    void OnPressedHeader(EquipmentResetHeaderType type);
    void OnPressedResetButton();
    void OnPressedClose() { Self().SetActive(false); }

    /// What a reset gave back, which is the player's once the popup's transaction is saved.
    Event<const ItemCounts&> onReset;

private:
    std::vector<Ref<PopupHeader>> _headers;
    Ref<EquipmentCell> _cell;
    Ref<EquipmentResetScrollView> _resultList;
    /// Says why the piece cannot be reset.
    Ref<Object> _lowerLevel;
    Ref<LocalizedText> _descText, _cantResetText;
    Ref<Image> _resetButtonImage;
    /// Active, and not.
    std::vector<Sprite> _resetButtonSprites;

    Inject<EquipmentManager> _rules;
    Inject<SignalBus> _signals;
    Inject<SpriteLoader> _spriteLoader;

    EquipmentResetHeaderType _type = EquipmentResetHeaderType::LevelDown;
    EquipmentPtr _info;
};

}  // namespace ww
