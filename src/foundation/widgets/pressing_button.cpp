/*
 * Animates a press by moving the main image to the shadow's height and back to 0. Changes of
 * sprite or distance go through `AcceptImages`, which lays out both images again; each access to
 * an image runs `Init` first, which finds the children and applies the shadow colour.
 */
#include "foundation/widgets/pressing_button.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"

namespace ww {
namespace {

constexpr float kPressTime = 0.1f;
/// Colours whose squared distance is below this are the same.
constexpr float kSameColor = 1e-10f;

}  // namespace

WW_COMPONENT(PressingButton);

void PressingButton::Describe(Schema& schema) {
    ButtonAniBase::Describe(schema);
    schema.Field("pressingDown", _pressingDown);
    schema.Field("buttonSprite", _buttonSprite);
    schema.Field("shadowColor", _shadowColor);
    schema.Field("isSmooth", isSmooth);
}

void PressingButton::PlayButtonAni(bool isDown) {
    Object& main = MainImage().Self();
    // With the main image at rest at 0 and a distance of 30, the shadow lies at -30, which is
    // where a press ends.
    const float y = isDown ? ShadowImage().Self().LocalPosition().y : 0;
    KillTweens(main);
    if (isSmooth)
        TweenLocalMoveY(main, y, kPressTime);
    else
        main.SetLocalPosition({main.LocalPosition().x, y});
}

void PressingButton::AcceptImages(bool isSetNative) {
    if (!_buttonSprite) return Log::Info("Please Insert Sprite..!");
    const bool sliced = _buttonSprite.HasBorder();
    // Set before the loop, because both images copy the button's size there.
    if (isSetNative && !sliced) GetRect().SetSize(_buttonSprite.Size());
    for (Image* image : {&MainImage(), &ShadowImage()}) {
        image->SetSprite(_buttonSprite);
        image->type = sliced ? ImageType::Sliced : ImageType::Simple;
        image->GetRect().SetSize(GetRect().Size());
    }
    ShadowImage().Self().SetLocalPosition(MainImage().Self().LocalPosition() - Vec2(0, _pressingDown));
}

void PressingButton::SetShadowColor(Color color) {
    // Sums the squared channel differences, so rounding noise causes no new layout: an alpha off
    // by 0.000001 gives 1e-12 and is ignored.
    const Color squares = (color - _shadowColor) * (color - _shadowColor);
    if (squares.r + squares.g + squares.b + squares.a >= kSameColor) Change(_shadowColor, color);
}

PressingButton& PressingButton::Init() {
    if (!_mainImage) _mainImage = Self().Child("MainImage").Get<Image>();
    if (!_shadowImage) _shadowImage = Self().Child("ShadowImage").Get<Image>();
    _shadowImage->SetColor(_shadowColor);
    // Later siblings are drawn on top, so this keeps the main image over its shadow.
    _mainImage->Self().SetAsLastSibling();
    return *this;
}

}  // namespace ww
