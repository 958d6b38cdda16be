/*
 * Shows a scene's first screen and keeps its canvases matched to the screen's shape, checking for
 * a new size on each update.
 */
#include "app/scenes/screen_scene.h"

#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "foundation/screens/screen_manager.h"

namespace ww {
namespace {

/// Width over height.
constexpr float kWidestTallScreen = 0.55f;

}  // namespace

void ScreenScene::Describe(Schema& schema) {
    schema.Field("screenRoot", _screenRoot);
    schema.Field("popupRoot", _popupRoot);
}

void ScreenScene::OnEnable() {
    // A battle may have paused itself behind the fader.
    Time::SetScale(1);
}

void ScreenScene::Update() {
    if (_screenSize != Device::Get().screenSize) AdjustScaleMatch();
}

void ScreenScene::ShowFirstScreen(std::string name) {
    ScreenManager::Instance()->PreInit(*_screenRoot);
    // Matched before the first screen is shown, so that it does not appear at the wrong scale.
    AdjustScaleMatch();
    ScreenManager::Instance()->ChangeScreen(std::move(name));
}

void ScreenScene::AdjustScaleMatch() {
    _screenSize = Device::Get().screenSize;
    // A 1920 by 1080 screen has an aspect of about 1.78 and gets 1, while 1080 by 2400 has 0.45
    // and gets 0.
    const float match = Device::Get().Aspect() > kWidestTallScreen ? 1 : 0;
    _popupRoot->Get<CanvasScaler>()->SetMatch(match);
    for (const auto& scaler : _screenRoot->GetAllInChildren<CanvasScaler>()) scaler->SetMatch(match);
}

}  // namespace ww
