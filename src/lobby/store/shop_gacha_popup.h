#pragma once

#include "data/item/item_types.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class Animator;
class GachaResultCell;
class Image;
class SpriteLoader;

/// Opens the chest for each result of a draw in turn. The pieces are granted and saved by then.
class ShopGachaPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void ShowDone() override;
    void HideWill() override;
    void OnPressedBackKey() override;

    void SetData(std::vector<std::string> results);

private:
    /// `Waiting` before the first result, and after the last.
    enum class State { Waiting, Revealing, Revealed };

    void ShowNext();
    void Dress(ItemRank rank);
    void OnPressedScreen();
    void OnPressedSkipButton();
    void AniEnd();
    void PlaySound(const std::string& path);

    Ref<Animator> _animator;
    Ref<GachaResultCell> _prize;
    Ref<Image> _cellEffect;
    /// They take the rank's entry of `_effectColors`, which goes by `RankColor`.
    std::vector<Ref<Image>> _effectImages;
    std::vector<Color> _effectColors;
    /// Active for an Epic or better.
    Ref<Object> _epicEffect;
    Ref<Object> _skipButton;
    Inject<SpriteLoader> _spriteLoader;

    std::vector<std::string> _results;
    size_t _index = 0;
    State _state = State::Waiting;
};

}  // namespace ww
