#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/moving_renderer.h"
#include "engine/render/sprite.h"

namespace ww {

/// A ribbon along the way that its object has lately gone. Disabling and deactivation clear it.
class TrailRenderer final : public MovingRenderer {
public:
    void Describe(Schema& schema) override;

    void Clear() { _points.clear(); }
    /// Moves all points, in the world.
    void Shift(Vec2 distance);
    int PointCount() const { return static_cast<int>(_points.size()); }

    bool MayShowIn(const Rect&) const override { return _points.size() > 1; }
    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

    /// While false the ribbon does not grow, and fades where it lies.
    bool emitting = true;
    /// Seconds that a point lasts.
    float time = 0.25f;
    /// In world units, whatever the object's scale; so is the least distance between two points.
    float width = 0.3f, spacing = 0.1f;
    /// Both run from the head (0) to the tail (1).
    Curve widthOverLife{1, 0};
    Gradient gradient{kWhite, kWhite.WithAlpha(0)};
    /// Stretched along the ribbon, its left end at the tail.
    Sprite sprite = Sprite::Get("particle/trail");

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;

private:
    struct Point {
        Vec2 position;
        float age;
        /// False for the first point after a pause in emitting.
        bool joined;
    };

    void Extend(Vec2 head);

    /// Oldest first.
    std::vector<Point> _points;
    bool _wasEmitting = false;
};

}  // namespace ww
