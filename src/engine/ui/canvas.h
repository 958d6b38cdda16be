#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/ui_component.h"

namespace ww {

/// The top of a tree of UI. A root canvas covers the screen. Inside a canvas, later siblings lie over earlier ones.
class Canvas final : public UiComponent, public OverlayRoot {
public:
    void Describe(Schema& schema) override;

    bool IsRoot() const;
    /// Whether it is ordered among the other canvases, rather than by its place in its parent canvas.
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    /// Makes a root canvas cover the screen. Happens by itself on activation and in each frame.
    void FitScreen();

    /// Higher lies over lower; of equal ones, that which was activated last.
    int sortingOrder = 0;
    /// Lets a nested canvas use its `sortingOrder`. It then escapes the masks above it, but not the groups. Such a
    /// canvas is never fitted to the screen, even before it is put into another.
    bool overrideSorting = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// `Match` blends the scales that fit the width and the height; `Expand` always shows the whole reference size.
WW_ENUM(ScaleMode, Match, Expand);

/// Decides how many pixels a unit of the root canvas on its object takes.
class CanvasScaler final : public UiComponent {
public:
    void Describe(Schema& schema) override;

    float ScaleFor(Vec2 screenSize) const;

    float Match() const { return _match; }
    /// 0 fits the width and 1 the height. Only the `Match` mode reads it.
    void SetMatch(float match);

    Vec2 referenceSize{1080, 1920};
    ScaleMode mode = ScaleMode::Expand;

private:
    float _match = 0;
};

/// The geometric blend of the two scales at which `reference` fills the screen's width (0) or height (1).
float MatchedScale(Vec2 screenSize, Vec2 reference, float match);

}  // namespace ww
