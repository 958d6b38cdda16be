#pragma once

#include "engine/render/draw_group.h"

namespace ww {

class DrawList;
struct Paint;

/// Marks a component that draws the renderers below it itself, over the world: a canvas.
class OverlayRoot {
protected:
    ~OverlayRoot() = default;
};

/// Something that shows in the world, or among the UI when it is below a canvas. In the world a higher `order` lies
/// over a lower one; within an order, what stands lower on the screen lies in front.
class Renderer : public Component {
public:
    Renderer();
    void Describe(Schema& schema) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// The factor on the alpha of every renderer that is an `effect`. Their own `Alpha` does not show it.
    static float EffectOpacity();
    static void SetEffectOpacity(float opacity);

    /// What the painter needs to know to cull a renderer without reading it.
    struct Extent {
        enum Kind : uint8_t {
            /// Only `MayShowIn` can tell.
            kAsk,
            /// Nothing shows outside a box around the object's origin.
            kBox,
            /// Nothing shows at all.
            kNothing
        };
        Kind kind = kAsk;
        /// Half the sides of the box, in the object's own space. The box holds the drawing however it is flipped.
        Vec2 reach{};
    };

    /// False when nothing would show inside this part of the world. Erring toward true only costs time. Asked only
    /// of renderers whose extent is `kAsk`.
    virtual bool MayShowIn(const Rect& /*view*/) const { return true; }
    /// `toScreen` maps the world; `alpha` is what the canvas groups above leave of the colour's own.
    virtual void Draw(DrawList& list, const Affine& toScreen, float alpha) const = 0;

    int order = 0;
    bool effect = false;
    bool additive = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Object& moved, Keep keep) override;

    /// An idle renderer shows nothing for now, and the painter does not look at it until it is busy again.
    void SetIdle(bool idle);

    /// A renderer that knows where it can show says so here, and calls `ExtentChanged` whenever that may change: the
    /// painter keeps the answer, so that culling reads neither the renderer nor its sprite.
    virtual Extent GetExtent() const { return {}; }
    void ExtentChanged();

    /// The colour, the effect opacity, the figure's alpha and the blending.
    Paint BasePaint(float alpha) const;
    /// How far the body that carries this is drawn from its true position.
    Vec2 DrawOffset() const { return _group ? _group->DrawOffset() : Vec2{}; }
    /// From the object's own space to where it is drawn in the world.
    Affine DrawnMatrix() const {
        const Affine& matrix = Poses::Matrix(PoseIndex());
        return {matrix.x, matrix.y, matrix.origin + DrawOffset()};
    }

private:
    friend class WorldPainter;

    Color _color = kWhite;
    Ref<DrawGroup> _group;
    /// Counts up with creation, and settles what order and y leave open.
    uint32_t _serial;
    /// Its place in the painter's list.
    int _slot = -1;
    /// Live, and drawn by the painter rather than by a canvas.
    bool _inWorld = false;
    bool _idle = false;
};

}  // namespace ww
