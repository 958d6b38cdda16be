/*
 * Keeps a renderer in the world painter's list while it is live, not idle and not under an
 * overlay. The hooks for enabling, disabling and a change of parent set `_inWorld`, and `SetIdle`
 * compares that with `_slot` to add or remove it. `BasePaint` mixes the paint that drawing starts
 * from.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/world_painter.h"

namespace ww {
namespace {

struct Shared {
    float effectOpacity = 1;
    uint32_t created = 0;
};

bool UnderOverlay(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().Get())
        for (const auto& component : at->Components())
            if (FastCast<const OverlayRoot>(component.get())) return true;
    return false;
}

}  // namespace

Renderer::Renderer() : _serial(PerRun<Shared>().created++) {}

void Renderer::Describe(Schema& schema) {
    schema.Property<&Renderer::GetColor, &Renderer::SetColor>("color", this);
    schema.Property<&Renderer::Alpha, &Renderer::SetAlpha>("alpha", this);
    schema.Field("order", order);
    schema.Field("effect", effect);
    schema.Field("additive", additive);
}

void Renderer::SetColor(Color color) {
    const bool clear = _color.a <= 0;
    _color = color;
    // Only a change between clear and visible is reported, so a fade does not make the painter
    // reshape at each step.
    if (clear != (_color.a <= 0)) ExtentChanged();
}

void Renderer::ExtentChanged() {
    if (_slot >= 0) PerRun<WorldPainter>().Reshape(*this);
}

float Renderer::EffectOpacity() {
    return PerRun<Shared>().effectOpacity;
}

void Renderer::SetEffectOpacity(float opacity) {
    PerRun<Shared>().effectOpacity = opacity;
}

void Renderer::OnEnable() {
    _group = Self().GetInParent<DrawGroup>();
    _inWorld = !UnderOverlay(Self());
    SetIdle(_idle);
}

void Renderer::OnDisable() {
    _inWorld = false;
    SetIdle(_idle);
}

void Renderer::SetIdle(bool idle) {
    _idle = idle;
    const bool painted = _inWorld && !idle;
    if (painted == (_slot >= 0)) return;
    if (painted)
        PerRun<WorldPainter>().Add(*this);
    else
        PerRun<WorldPainter>().Remove(*this);
}

void Renderer::OnParentChanged(Object&, Keep) {
    if (!IsLive()) return;
    // The calls name the base class so that overrides do not run: a particle system would
    // otherwise lose its particles, and might play anew, when its parent changes.
    Renderer::OnDisable();
    Renderer::OnEnable();
}

Paint Renderer::BasePaint(float alpha) const {
    const DrawGroup* group = _group.Get();
    const float figure = group ? group->DrawAlpha() : 1;
    // A colour alpha of 0.8, a canvas alpha of 0.5 and effects at 0.5 give 0.2.
    return {.tint = _color.WithAlpha(_color.a * alpha * (effect ? EffectOpacity() : 1) * figure), .additive = additive};
}

}  // namespace ww
