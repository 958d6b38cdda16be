#pragma once

#include "foundation/popups/popup_base2.h"

namespace ww {

class ConsumableModel;
class ItemDataManager;
class LocalizedText;
class PlayerModel;
class QuickGenerateScrollView;
class RankPopup;
class SceneChanger;
class Text;

/// The way into the next floor of the ranking arena, and to its board.
class RankingPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void OnPressedBackKey() override;

private:
    void OnPressedBattleButton();
    void OnPressedRankingButton();

    int _energyPrice = 5;
    Ref<Text> _energyPriceText;
    Ref<RankPopup> _rankPopup;
    Ref<QuickGenerateScrollView> _quickGenerateScrollView;
    Ref<LocalizedText> _floorStringEvent;
    /// The first is always there.
    std::vector<Ref<Object>> _difficultyMarks;

    Inject<PlayerModel> _player;
    Inject<ConsumableModel> _consumable;
    Inject<ItemDataManager> _items;
    Inject<SceneChanger> _sceneChanger;

    /// The energy has been taken for a battle that is yet to begin.
    bool _isEntering = false;
};

}  // namespace ww
