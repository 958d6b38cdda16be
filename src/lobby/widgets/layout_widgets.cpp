/*
 * Sizes rectangles by what they hold: one takes the summed heights of a list, another is animated
 * between a fixed folded height and one worked out from its cells. Neither watches its contents,
 * so a new height comes with the next call.
 */
#include "lobby/widgets/layout_widgets.h"

#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

constexpr float kFoldedHeight = 40, kFoldTime = 0.15f;
constexpr float kOpenExtraHeight = 200, kOpenTime = 0.2f;

}  // namespace

WW_COMPONENT(ContentSize);
WW_COMPONENT(Accodion_UI);
WW_COMPONENT(DragDisableScrollRect);

void ContentSize::Describe(Schema& schema) {
    schema.Field("contents", Contents);
}

void ContentSize::UpdateContentSize() {
    float height = 0;
    for (const Ref<RectTransform>& content : Contents) height += content->Height();
    GetRect().SetSize(Axis::Vertical, height);
}

void Accodion_UI::Describe(Schema& schema) {
    schema.Field("cellSize", CellSize);
    schema.Field("count", Count);
    schema.Field("isDrop", isDrop);
    schema.Handler("OnPressedDropButton", this, &Accodion_UI::OnPressedDropButton);
}

void Accodion_UI::OnPressedDropButton() {
    isDrop = !isDrop;
    // With a `CellSize` of 100 and a `Count` of 3 it opens to 300 + 200 = 500.
    const float height = isDrop ? CellSize * static_cast<float>(Count) + kOpenExtraHeight : kFoldedHeight;
    // A press during the animation turns it round from the current height; the old tween would
    // otherwise pull at the same size.
    KillTweens(GetRect());
    TweenSizeDelta(GetRect(), {GetRect().SizeDelta().x, height}, isDrop ? kOpenTime : kFoldTime);
}

}  // namespace ww
