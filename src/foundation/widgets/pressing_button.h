#pragma once

#include "engine/ui/image.h"
#include "foundation/widgets/button_ani_base.h"

namespace ww {

/// One sprite twice: the child "MainImage" stands over the child "ShadowImage", and a press pushes it down onto it.
class PressingButton final : public ButtonAniBase {
public:
    void Describe(Schema& schema) override;
    void PlayButtonAni(bool isDown) override;

    /// Gives both images the sprite and their places. With `isSetNative`, a sprite without a border sizes the button.
    void AcceptImages(bool isSetNative);

    /// How far the shadow lies below the main image.
    int PressingDown() const { return _pressingDown; }
    void SetPressingDown(int distance) { Change(_pressingDown, distance); }
    Sprite ButtonSprite() const { return _buttonSprite; }
    void SetButtonSprite(Sprite sprite) { Change(_buttonSprite, sprite); }
    Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(Color color);

    Image& MainImage() { return *Init()._mainImage; }
    Image& ShadowImage() { return *Init()._shadowImage; }
    RectTransform& MainTrs() { return MainImage().GetRect(); }
    RectTransform& ShadowTrs() { return ShadowImage().GetRect(); }

    bool isSmooth = true;

private:
    PressingButton& Init();

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) AcceptImages(false);
    }

    int _pressingDown = 30;
    Sprite _buttonSprite;
    Color _shadowColor = kBlack.WithAlpha(0.5f);
    Ref<Image> _mainImage, _shadowImage;
};

}  // namespace ww
