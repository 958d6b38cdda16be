/*
 * Derives canvas scale, canvas size and camera size from the window. Each result builds on the one
 * before: the match gives the scale, the window divided by the scale gives the canvas size, and
 * half its height in world units gives the camera size. DeviceUtil repeats the chain with its own
 * choice of match.
 */
#include "foundation/utils/device_util.h"

#include "engine/device/device.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace ww {
namespace {

constexpr float kBroadScreenRatio = 0.55f;
constexpr Vec2 kNormalSize{1080, 1920};

Vec2 Window() {
    return Device::Get().screenSize;
}

float OrthographicSizeOf(Vec2 canvasSize) {
    // A canvas 1920 units high gives 1920 / 100 / 2 = 9.6.
    return canvasSize.y / kNominalPerWorldUnit / 2;
}

}  // namespace

float CanvasUtil::GetScaleMatch(bool isLandScapeGame) {
    if (isLandScapeGame) return Window().y / Window().x >= kBroadScreenRatio ? 0 : 1;
    // A 1080x1920 window has 0.5625 and fits by height; 1125x2436 has about 0.46 and fits by
    // width.
    return Device::Get().Aspect() >= kBroadScreenRatio ? 1 : 0;
}

float CanvasUtil::GetCanvasScale(Vec2 targetResolutionSize, float matchWidthOrHeight, bool isLandScapeGame) {
    const float match = matchWidthOrHeight < 0 ? GetScaleMatch(isLandScapeGame) : matchWidthOrHeight;
    return MatchedScale(Window(), targetResolutionSize, match);
}

Vec2 CanvasUtil::GetResolutionCanvasSize(Vec2 targetResolutionSize, float matchWidthOrHeight) {
    return Window() / GetCanvasScale(targetResolutionSize, matchWidthOrHeight);
}

float CanvasUtil::GetOrthographicSize(Vec2 targetResolution) {
    return OrthographicSizeOf(GetResolutionCanvasSize(targetResolution));
}

int CanvasUtil::GetNormalizedWidth() {
    return ToInt(Device::Get().Aspect() * kNormalSize.y);
}

int CanvasUtil::GetNormalizedHeight() {
    return ToInt(Window().y / Window().x * kNormalSize.x);
}

float DeviceUtil::GetScaleMatch() {
    const Vec2 display = Device::Get().displaySize;
    return CanvasUtil::GetScaleMatch(display.x > display.y);
}

float DeviceUtil::GetCanvasScale(Vec2 targetResolutionSize, float matchWidthOrHeight) {
    // The match is settled here because CanvasUtil, given a negative one, would choose as for a
    // portrait game.
    return CanvasUtil::GetCanvasScale(targetResolutionSize,
                                      matchWidthOrHeight < 0 ? GetScaleMatch() : matchWidthOrHeight);
}

Vec2 DeviceUtil::GetResolutionCanvasSize(Vec2 targetResolutionSize, float matchWidthOrHeight) {
    return Window() / GetCanvasScale(targetResolutionSize, matchWidthOrHeight);
}

float DeviceUtil::GetOrthographicSize(Vec2 targetResolution) {
    return OrthographicSizeOf(GetResolutionCanvasSize(targetResolution));
}

}  // namespace ww
