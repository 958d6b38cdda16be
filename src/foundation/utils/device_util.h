#pragma once

#include "engine/core/math.h"

namespace ww {

/// Layout that depends on the window. A match of 0 fits the reference size by width and 1 by height; a negative match
/// stands for the one that `GetScaleMatch` chooses.
struct CanvasUtil {
    /// A screen whose short side is under 0.55 of its long side fits its short side.
    static float GetScaleMatch(bool isLandScapeGame);
    /// Pixels to the canvas unit.
    static float GetCanvasScale(Vec2 targetResolutionSize, float matchWidthOrHeight = -1, bool isLandScapeGame = false);
    /// The window in canvas units.
    static Vec2 GetResolutionCanvasSize(Vec2 targetResolutionSize, float matchWidthOrHeight = -1);
    /// The camera size at which a world unit is 100 canvas units.
    static float GetOrthographicSize(Vec2 targetResolution);
    /// The window's width at a height of 1920.
    static int GetNormalizedWidth();
    /// The window's height at a width of 1080.
    static int GetNormalizedHeight();
};

/// The same, with the orientation taken from the display.
struct DeviceUtil {
    static float GetScaleMatch();
    static float GetCanvasScale(Vec2 targetResolutionSize, float matchWidthOrHeight = -1);
    static Vec2 GetResolutionCanvasSize(Vec2 targetResolutionSize, float matchWidthOrHeight = -1);
    static float GetOrthographicSize(Vec2 targetResolution);
};

}  // namespace ww
