#pragma once

#include "data/item/item_types.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/text/text_key.h"

namespace ww {

class LocalizedText;
class ObjectPool;
class SmartLocalizeStringEvent;
class SpriteLoader;
class Text;

/// One line of a battle's rewards.
struct ResultItemData {
    std::string itemID;
    int itemAmount = 0;
    /// The rank that its cell shows.
    ItemRank itemTier = ItemRank::Common;
    ItemType itemType = ItemType::None;
};

/// The popup at the end of a battle. Fill it in the order declared, and then start its `Animation`.
class ResultManager : public Component {
public:
    void Describe(Schema& schema) override;

    /// `prevTime` is the best time so far, in seconds; a negative one asks for the gold dungeon's layout.
    void Init(float prevTime);

    /// A better time shows as the new best once it is saved (`ShowSaved`): a record that is not kept is no record.
    void SetFinalTime(int resultTime);
    /// `stageName` is an entry of the table "Stage".
    void SetStageResult(const std::string& stageName, bool isWin);
    void SetScore(int goldAmount, int killAmount);
    void SetItemData(const std::vector<ResultItemData>& items);
    /// Brings the parts in one after another, on real time.
    void Animation();
    void Skip();
    /// Says that the result is on its way to the service.
    void ShowSaving();
    /// Shows the new best time, when there is one, for a result that the service has kept.
    void ShowSaved();
    /// Says that the result was not saved, and `why`.
    void ShowUnsaved(const TextKey& why);

private:
    /// What each of the two layouts has of its own.
    struct Widgets {
        void Describe(Schema& schema);

        Ref<Object> root, popup, exitButton, clearImage, failImage, itemParent;
        Ref<LocalizedText> stageNameText;
        Ref<Text> goldResult, killResult;
    };

    const Widgets& Shown() const { return _isGold ? _gold : _default; }
    Tween Reveal(Object& part, float delay, float seconds = 0.3f);
    void ShowBestTime(float seconds, bool isNew);
    void ShowNotice(TextKey text);

    Widgets _default, _gold;
    Ref<Object> _skipButton, _skipHint, _statButton;
    Ref<LocalizedText> _notice;
    Ref<ObjectPool> _itemPool;

    Ref<Object> _newText;
    Ref<Text> _timeText, _prevTimeText;
    Ref<SmartLocalizeStringEvent> _prevTimeEvent;

    Ref<Object> _goldBossClearImage, _goldBossFailImage, _goldRewardImage;
    Ref<Text> _goldRewardText;
    TextKey _clearText, _rewardText;

    Inject<SpriteLoader> _spriteLoader;
    float _prevResultTime = 0;
    int _resultTime = 0;
    bool _isWin = false, _isGold = false;
    std::vector<Tween> _tweens;
};

}  // namespace ww
