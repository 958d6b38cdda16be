/*
 * Passes a figure's offset and alpha down a chain of nested groups. By default a group asks the
 * one around it, and the outermost gives no offset and full alpha.
 */
#include "engine/render/draw_group.h"

namespace ww {
namespace {

Ref<DrawGroup> GroupAbove(const Object& object) {
    // Starting at the parent keeps a group from becoming its own outer one.
    const Ref<Object> parent = object.Parent();
    return parent ? parent->GetInParent<DrawGroup>() : nullptr;
}

}  // namespace

WW_COMPONENT(DrawGroup);

Vec2 DrawGroup::DrawOffset() const {
    const DrawGroup* outer = _outer.Get();
    return outer ? outer->DrawOffset() : Vec2{};
}

float DrawGroup::DrawAlpha() const {
    const DrawGroup* outer = _outer.Get();
    return outer ? outer->DrawAlpha() : 1;
}

void DrawGroup::OnEnable() {
    _outer = GroupAbove(Self());
}

void DrawGroup::OnParentChanged(Object&, Keep) {
    if (IsLive()) _outer = GroupAbove(Self());
}

Vec2 DrawnPosition(const Object& object) {
    const Ref<DrawGroup> group = object.GetInParent<DrawGroup>();
    return object.Position() + (group ? group->DrawOffset() : Vec2{});
}

}  // namespace ww
