#pragma once

#include "battle/entity/player.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace ww {

class Animator;
class Button;
class CanvasGroup;
class FireworkLauncher;
class Image;
class Reel;
class Text;

/// The five-reel roulette of a treasure chest. The prizes have been granted already, and it only reveals them: the
/// middle reel first, then the inner pair, then the outer. It runs on real time.
class TreasureManager : public Component {
public:
    void Describe(Schema& schema) override;

    /// Shows the machine, ready to spin. `targetSkills` have reached `level`; `wholeSkills`, of which there must be
    /// one at least, fill the other faces.
    void SettingItems(const SkillList& targetSkills, const SkillList& wholeSkills, const std::vector<int>& level);
    /// Spins, and while the reels spin, skips.
    void ButtonPush();
    void ReturnToGame();

private:
    /// The reel of the prize with this number.
    Reel& ReelOf(int prize) const;
    Wait Beat(float seconds) const { return RealSeconds(seconds / _speed); }

    void FillReels(const SkillList& targetSkills, const SkillList& wholeSkills, const std::vector<int>& level);
    void Reset();
    void ShowPrompt(Text& prompt, float blinkSeconds);
    /// Neither a prompt nor an answer to a tap.
    void StopListening();
    void SteadyMachine();

    Routine StartAnim();
    Routine RollMiddle();
    Routine RollPair(int firstPrize, float shake);
    Tween StopPair(int firstPrize);
    Tween StopAloud(int prize);
    Routine WindDown();
    Routine ForceStop();
    void End();

    std::vector<Ref<Reel>> _slots;
    Ref<Image> _background;
    Ref<Button> _rollButton;
    Ref<Text> _waitNotifyText, _skipNotifyText;
    /// The second one celebrates five prizes.
    Ref<Animator> _titleAnimator, _titleAnimator5;
    Ref<FireworkLauncher> _firework;
    Ref<Object> _endBtn;
    Ref<CanvasGroup> _result, _slot;
    /// Every duration of the show is divided by this.
    float _speed = 1.8f;

    int _prizeCount = 0;
    bool _spinning = false;
    Tween _notifyTween, _shake;
};

}  // namespace ww
