#pragma once

#include "engine/async/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace ww {

/// Moves a content rectangle along one axis behind a viewport, in unscaled time. It catches the pointer all over its
/// own rectangle; a `RectMask` on the viewport hides what sticks out.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    void Describe(Schema& schema) override;

    /// The first child, unless the template names another. When it all fits, its pivot says where it rests.
    RectTransform& Content() const;
    /// The parent of the content.
    RectTransform& Viewport() const { return *Content().ParentRect(); }

    /// 0 shows the bottom or the left end, 1 the top or the right end. Beyond them while the content is pulled too far.
    float NormalizedPosition() const;
    /// Moves the content at once, after any pending layout, and stops it. `onValueChanged` follows late in the frame.
    void SetNormalizedPosition(float position);
    /// How far the viewport is from the top or the left end, in its own units.
    float Offset() const { return Measure().offset; }
    /// As `SetNormalizedPosition`, but never past an end.
    void SetOffset(float offset);
    /// The offset at the far end; 0 when all of the content fits.
    float MaxOffset() const { return Measure().MaxOffset(); }

    void StopMovement() { _velocity = 0; }

    bool Catches(Vec2 point) const override { return GetRect().LocalRect().Contains(point); }
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool PrefersDrag(Vec2 way) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Axis direction = Axis::Vertical;
    /// The content can be pulled past its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    /// Raised with the normalised position, late in each frame in which the content moved or a size changed.
    Event<float> onValueChanged;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    /// Called at once whenever this view has moved its content, and late in a frame in which anything else did.
    virtual void OnScrolled() {}

private:
    /// Where the content lies: its length and its offset, and the length of the viewport.
    struct Span {
        float offset = 0, content = 0, viewport = 0;

        float MaxOffset() const { return std::max(content - viewport, 0.f); }
        float Overshoot() const { return offset - std::clamp(offset, 0.f, MaxOffset()); }
        bool operator==(const Span&) const = default;
    };

    Span Measure() const;
    void SettleLayout();
    void MoveTo(float offset);
    void Coast(float seconds);
    /// The pointer's place in the viewport, growing as the offset does.
    float PointerOffset(const PointerEvent& event) const;

    mutable Ref<RectTransform> _content;
    /// Of the offset, per second.
    float _velocity = 0;
    bool _dragging = false;
    /// While dragging: where the pointer was last, and how far it has pulled past an end.
    float _pointerOffset = 0, _pull = 0;
    Span _lastSpan;
};

}  // namespace ww
