/*
 * Fits root canvases to the screen and enters canvases in the canvas stack while they are enabled.
 * A scaler on the same object turns the screen size into pixels per unit. The canvas takes that as
 * its local scale and divides the screen by it for its size, so that the two multiply back to the
 * whole screen.
 */
#include "engine/ui/canvas.h"

#include "engine/device/device.h"
#include "engine/ui/canvas_stack.h"

namespace ww {

WW_COMPONENT(Canvas);
WW_COMPONENT(CanvasScaler);

void Canvas::Describe(Schema& schema) {
    schema.Field("sortingOrder", sortingOrder);
    schema.Field("overrideSorting", overrideSorting);
}

bool Canvas::IsRoot() const {
    const auto parent = Self().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

void Canvas::FitScreen() {
    const Vec2 screen = Device::Get().screenSize;
    // One that overrides the sorting is meant to lie inside another, also while it waits to be put there.
    if (!IsRoot() || overrideSorting || screen.x <= 0 || screen.y <= 0) return;
    const auto scaler = Get<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    Self().SetLocalScale(Vec2{scale});
    // With the default scaler, a 540 x 1200 screen gives the scale min(0.5, 0.625) = 0.5 and a
    // canvas of 1080 x 2400 units.
    GetRect().SetSize(screen / scale);
    SetPosition(screen * GetRect().Pivot());
}

void Canvas::OnEnable() {
    FitScreen();
    CanvasStack::Get().Add(*this);
}

void Canvas::OnDisable() {
    CanvasStack::Get().Remove(*this);
}

void CanvasScaler::Describe(Schema& schema) {
    schema.Field("referenceSize", referenceSize);
    schema.Field("mode", mode);
    schema.Field("match", _match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (mode == ScaleMode::Match) return MatchedScale(screenSize, referenceSize, _match);
    return std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
}

void CanvasScaler::SetMatch(float match) {
    _match = match;
    if (const auto canvas = Get<Canvas>()) canvas->FitScreen();
}

float MatchedScale(Vec2 screenSize, Vec2 reference, float match) {
    const Vec2 fit = screenSize / reference;
    // Blending logarithms lets opposite ratios cancel: fits of 2 and 0.5 at match 0.5 give 1,
    // where a plain average would give 1.25.
    return std::exp2(Lerp(std::log2(fit.x), std::log2(fit.y), Clamp01(match)));
}

}  // namespace ww
