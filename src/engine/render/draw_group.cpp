#include "engine/render/draw_group.h"

namespace ww {
namespace {

Vec2 OffsetOf(const Object* object) {
    const Ref<DrawGroup> group = object ? object->GetInParent<DrawGroup>() : nullptr;
    return group ? group->DrawOffset() : Vec2{};
}

}  // namespace

WW_COMPONENT(DrawGroup);

Vec2 DrawGroup::DrawOffset() const {
    return OffsetOf(Self().Parent().Get());
}

Vec2 DrawnPosition(const Object& object) {
    return object.Position() + OffsetOf(&object);
}

}  // namespace ww
