#pragma once

#include "engine/scene/component.h"

namespace ww {

/// An upright, orthographic view of the world, centred on its object. Without one, only the canvases show.
/// Viewport points run from (0, 0) at the screen's lower left corner to (1, 1) at its upper right.
class Camera final : public Component {
public:
    void Describe(Schema& schema) override;

    /// The live camera that was enabled last; empty when there is none.
    static Ref<Camera> Main();

    /// The screen's width over its height.
    float Aspect() const;
    /// The part of the world that shows.
    Rect View() const { return Rect::Around(Position(), Vec2{Aspect(), 1} * (2 * size)); }
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    /// From the world to screen pixels.
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }

    /// Half the height of the view, in world units.
    float size = 11;
    Color background = Color::Hex(0x2f2858);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ww
