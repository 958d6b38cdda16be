#pragma once

#include "data/item/item_types.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class Animator;
class BackEndLogManager;
class BackEndTableManager;
class ItemDataManager;
class PlayerModel;
class QuestManager;
class QuickGenerateScrollView;
class Text;

/// Celebrates a new account level. Closing it grants the rewards and is the only write of the level, so a level-up that
/// was never closed is offered again.
class LevelUpPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void ShowDone() override;
    void HideWill() override;
    /// The levels of that request were never won, as those of a mail claim that the service refused; other levels
    /// keep their rewards.
    void ShowWithdrawn() override;

    /// `level` is the one before. Level-ups that come before it closes add up.
    void SetData(const ItemCounts& rewards, int level, int preExp, int exp);

private:
    /// One `SetData`: the levels from `level` up to `reached`, and what they pay.
    struct LevelUp {
        ItemCounts rewards;
        int level = 0, reached = 0, preExp = 0, exp = 0;
    };

    /// Forgets what the levels that the player no longer holds would pay.
    void KeepLevelsHeld();
    ItemCounts Rewards() const;
    void ShowLevelUps();
    void ShowLevel();

    Ref<Animator> _animator;
    Ref<Text> _levelText;
    Ref<QuickGenerateScrollView> _quickGenerateScrollView;

    Inject<PlayerModel> _player;
    Inject<ItemDataManager> _items;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndLogManager> _log;
    Inject<QuestManager> _quests;

    /// Not granted yet, in the order given.
    std::vector<LevelUp> _levelUps;
};

}  // namespace ww
