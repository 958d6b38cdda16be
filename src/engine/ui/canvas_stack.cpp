/*
 * Draws the live canvases over one another and finds the object under the pointer. Canvases that
 * sort themselves become layers, and each layer is walked as a tree that takes in the nested
 * canvases without a sorting of their own. Drawing runs from back to front and hit testing from
 * front to back over the same layers, so the pointer meets first what was drawn last.
 */
#include "engine/ui/canvas_stack.h"

#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"

namespace ww {
namespace {

// A component that is there but not live counts as absent, so a disabled group or mask has no
// effect.
template <class T>
const T* FindLive(const Object& object) {
    const T* found = object.Get<T>().Get();
    return found && found->IsLive() ? found : nullptr;
}

/// Whether a child is dealt with as part of its parent's layer. A disabled canvas hides all that is in it.
bool SharesLayer(const Object& child) {
    if (!child.Active()) return false;
    const auto canvas = child.Get<Canvas>();
    return !canvas || (canvas->IsLive() && !canvas->overrideSorting);
}

// Draws the object's own components first and then its children in order, which puts children over
// their parent.
void DrawTree(DrawList& list, const Object& object, float alpha) {
    if (const auto* group = FindLive<CanvasGroup>(object)) alpha *= Clamp01(group->alpha);
    // Alphas only multiply on the way down, so nothing below could become visible again.
    if (alpha <= 0) return;

    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* graphic = FastCast<const Graphic>(component.get()))
            graphic->Guard([&] { graphic->Draw(list, object.Matrix(), alpha); });
        else if (const auto* renderer = FastCast<const Renderer>(component.get()))
            renderer->Draw(list, {}, alpha);
    }

    // Pushed after the object's own graphics, so that it clips the descendants alone. The pop
    // below must pair with it, or the clip would spread to later siblings.
    const auto* mask = FindLive<RectMask>(object);
    if (mask) list.PushClip(object.Matrix().Bounds(mask->Opening()));
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const Object& child = object.ChildAt(i); SharesLayer(child)) DrawTree(list, child, alpha);
    if (mask) list.PopClip();
}

// True when the determinant is zero, as with a scale of 0 on one axis. Such a map has no inverse,
// and HitInTree needs one.
bool IsFlat(const Affine& map) {
    return map.x.x * map.y.y == map.x.y * map.y.x;
}

// Mirrors DrawTree: children are tried from last to first, and the object itself only when none of
// them is hit.
Object* HitInTree(Object& object, Vec2 point) {
    const auto* group = FindLive<CanvasGroup>(object);
    if ((group && !group->blocksPointer) || IsFlat(object.Matrix())) return nullptr;

    const Vec2 local = object.Matrix().Inverse().Point(point);
    // A point outside the opening skips the children, but the object itself may still catch it.
    if (const auto* mask = FindLive<RectMask>(object); !mask || mask->Opening().Contains(local)) {
        for (int i = object.ChildCount() - 1; i >= 0; --i) {
            Object& child = object.ChildAt(i);
            if (Object* hit = SharesLayer(child) ? HitInTree(child, point) : nullptr) return hit;
        }
    }
    const bool catches = std::ranges::any_of(object.Components(), [&](const auto& component) {
        const auto* ui = FastCast<const UiComponent>(component.get());
        return ui && ui->IsLive() && ui->Catches(local);
    });
    return catches ? &object : nullptr;
}

// Starts at the parent because the walk through the layer applies the group on the canvas's own
// object. Counting that group here too would fade it twice.
CanvasGroup::Effect GroupsAbove(const Canvas& layer) {
    return CanvasGroup::EffectOn(layer.Self().Parent().Get());
}

}  // namespace

CanvasStack::CanvasStack() : System({Phase::Input}) {
    // Made second, so that it finds the canvases fitted to this frame's screen.
    World::Use<PointerRouter>();
    Frame::Overlay().Subscribe(this, [this](DrawList& list) { Draw(list); });
}

void CanvasStack::Run(Phase) {
    for (size_t i = 0; i < _canvases.size(); ++i) _canvases[i]->FitScreen();
}

std::vector<Canvas*> CanvasStack::Layers() const {
    std::vector<Canvas*> layers;
    std::ranges::copy_if(_canvases, std::back_inserter(layers), &Canvas::SortsItself);
    // The sort has to be stable: canvases of equal order then stay in the order in which they were
    // added.
    std::ranges::stable_sort(layers, {}, &Canvas::sortingOrder);
    return layers;
}

void CanvasStack::Draw(DrawList& list) const {
    for (const Canvas* layer : Layers()) DrawTree(list, layer->Self(), GroupsAbove(*layer).alpha);
}

Ref<Object> CanvasStack::HitTest(Vec2 point) const {
    const auto layers = Layers();
    for (const Canvas* layer : layers | std::views::reverse)
        if (Object* hit = GroupsAbove(*layer).blocksPointer ? HitInTree(layer->Self(), point) : nullptr) return hit;
    return nullptr;
}

}  // namespace ww
