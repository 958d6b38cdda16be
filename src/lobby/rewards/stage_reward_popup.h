#pragma once

#include "engine/render/sprite.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class Image;
class ItemDataManager;
class ItemRow;
class LocalizedText;
class PlayerModel;
class Text;
struct StageSetting;

/// Shows the one-time reward for clearing the selected main stage, and pays it.
class StageRewardPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void ShowWill() override;

    void OnPressedReceiveButton();

private:
    /// A picture with one sprite for when there is nothing to take, and one for when there is.
    struct SpritePair {
        void Describe(Schema& schema);

        Ref<Image> image;
        Sprite idle, claimable;
    };

    void Refresh();

    std::vector<SpritePair> _spritePairs;
    std::vector<Ref<Object>> _glowObjects;
    Ref<Object> _receiveButton;
    Ref<LocalizedText> _cannotReceiveText;
    Ref<Text> _title;
    Ref<ItemRow> _items;

    Inject<PlayerModel> _player;
    Inject<StageSetting> _stageSetting;
    Inject<ItemDataManager> _itemDataManager;
};

}  // namespace ww
