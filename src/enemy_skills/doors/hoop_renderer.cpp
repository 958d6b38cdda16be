#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace ww::enemy_skills {
namespace {

/// Bends a strip into a circle whose radius is the object's scale. Unlike a scaled picture it stays sharp and as wide.
class HoopRenderer : public Renderer {
public:
    void Describe(Schema& schema) override {
        Renderer::Describe(schema);
        schema.Field("sprite", _sprite);
        schema.Field("width", _width);
    }

private:
    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override {
        constexpr int kSegments = 120;
        const float radius = Self().Scale().x, width = std::min(_width, radius);
        // As long as the outer edge needs, so that no gaps open there.
        const float length = 2 * kPi * (radius + width / 2) / kSegments;
        const Rect segment = Rect::Around({0, radius}, {length, width});
        for (int i = 0; i < kSegments; ++i) {
            const Affine turned = Affine::Of(Position(), 360.f * static_cast<float>(i) / kSegments, Vec2(1));
            list.Add(_sprite, segment, toScreen * turned, BasePaint(alpha));
        }
    }

    /// Runs from left to right.
    Sprite _sprite;
    float _width = 1;
};

}  // namespace

WW_COMPONENT(HoopRenderer);

}  // namespace ww::enemy_skills
