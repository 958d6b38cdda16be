#pragma once

#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class Image;
class LocalizedText;
class PlayerModel;
class SignalBus;
class SpriteLoader;
class StageFigure;

/// The selected main stage's island, title and creatures, and the arrows that move `GlobalValue::curStage`.
class StageSelector final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void ChangeBackgroundImage(int stage);
    void SetStageTitle();
    /// A step past either end is ignored.
    void OnPressedMoveStage(int value);

private:
    void ShowLock();

    Ref<Image> _backgroundImage;
    Ref<LocalizedText> _titleText, _lockText;
    Ref<Object> _lockObject, _effectObject, _leftArrow, _rightArrow;
    Ref<StageFigure> _bossFigure, _monsterFigure;

    Inject<PlayerModel> _player;
    Inject<SpriteLoader> _spriteLoader;
    Inject<SignalBus> _signals;
};

}  // namespace ww
