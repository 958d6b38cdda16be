/*
 * Queues rectangles whose layout input changed and lays out each queued tree in one go.
 * `Invalidate` climbs to the outermost group concerned and stores that root once; `Flush` takes
 * the roots and hands the active ones to `Rebuild`, which runs fitters and then groups for one
 * axis after the other. `_busy` marks the tree being worked on, so that changes made there by the
 * pass itself do not queue it again.
 */
#include "engine/ui/layout.h"

#include "engine/ui/layout_group.h"

namespace ww {
namespace {

template <class T>
T* FindEnabled(const Object& object) {
    T* found = object.Get<T>().Get();
    return found && found->Enabled() ? found : nullptr;
}

void FitTree(const Object& object, Axis axis) {
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const Object& child = object.ChildAt(i); child.ActiveSelf()) FitTree(child, axis);
    // Comes after the children, because the length a group prefers may rest on the sizes they have
    // just taken.
    if (auto* fitter = FindEnabled<SizeFitter>(object)) fitter->Guard([&] { fitter->Fit(axis); });
}

void ArrangeTree(const Object& object, Axis axis) {
    if (auto* group = FindEnabled<LayoutGroup>(object)) group->Guard([&] { group->Arrange(axis); });
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const Object& child = object.ChildAt(i); child.ActiveSelf()) ArrangeTree(child, axis);
}

/// The outermost of the groups that a change of this rectangle may reach, or else the rectangle itself.
RectTransform& LayoutRoot(RectTransform& rect) {
    const auto parent = rect.ParentRect();
    // The first parent without an enabled group ends the climb. A label in group B in group A
    // leads to A, but with a plain rectangle between A and B it leads to B.
    return parent && FindEnabled<LayoutGroup>(parent->Self()) ? LayoutRoot(*parent) : rect;
}

}  // namespace

void Layout::Rebuild(RectTransform& rect) {
    Layout& layout = World::Use<Layout>();
    const Vec2 size = rect.Size();
    const Object* outer = std::exchange(layout._busy, &rect.Self());
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        FitTree(rect.Self(), axis);
        ArrangeTree(rect.Self(), axis);
    }
    layout._busy = outer;
    // A new size matters to the groups above, which this call did not run. `_busy` is restored
    // first, since `Invalidate` ignores what lies within it.
    if (rect.Size() != size && &LayoutRoot(rect) != &rect) Invalidate(rect);
}

void Layout::Flush() {
    Layout& layout = World::Use<Layout>();
    if (layout._busy) return;
    for (LayoutGroup* group : layout._watched)
        if (group->NoticeChildChanges()) Invalidate(group->GetRect());
    // The list is emptied before the loop, so roots queued during a rebuild wait for the next
    // flush instead of altering the list being walked.
    for (const Ref<RectTransform>& root : std::exchange(layout._pending, {}))
        if (root && root->Self().Active()) Rebuild(*root);
}

void Layout::Invalidate(RectTransform& rect) {
    // Groups and fitters invalidate themselves when they are activated.
    if (!rect.Self().Active()) return;
    Layout& layout = World::Use<Layout>();
    if (layout._busy && rect.Self().IsWithin(*layout._busy)) return;

    RectTransform& root = LayoutRoot(rect);
    if (!FindEnabled<LayoutGroup>(root.Self()) && !FindEnabled<SizeFitter>(root.Self())) return;
    if (std::ranges::count(layout._pending, &root, &Ref<RectTransform>::Get) == 0) layout._pending.emplace_back(&root);
}

void Layout::Watch(LayoutGroup& group) {
    World::Use<Layout>()._watched.push_back(&group);
}

void Layout::Unwatch(LayoutGroup& group) {
    std::erase(World::Use<Layout>()._watched, &group);
}

}  // namespace ww
