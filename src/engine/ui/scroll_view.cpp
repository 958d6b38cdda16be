/*
 * Scrolls by moving the content's anchored position, and keeps no offset of its own: Measure
 * derives it from where the content lies. Drags, the wheel, coasting and the setters all end in
 * MoveTo, which tells OnScrolled at once. LateUpdate either coasts or, during a drag, tracks the
 * velocity that coasting will start from, then compares spans to report changes from whatever
 * source.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace ww {
namespace {

/// Rates of exponential decay, per second.
constexpr float kCoastingDrag = 2.2f, kOvershootDrag = 22, kSpringBack = 12, kVelocitySmoothing = 18;
/// Below these, in units and units per second, the content has come to rest.
constexpr float kRestDistance = 0.25f, kRestSpeed = 4;
constexpr float kUnitsPerWheelNotch = 140;

// Factors for successive steps multiply to the factor for their sum, so the motion hardly depends
// on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end: ever less, and never a whole viewport.
float RubberBand(float pull, float viewport) {
    constexpr float kGive = 0.55f;
    // With a viewport of 400, a pull of 100 shows as about 48 and one of 400 as about 142. The
    // sign is kept.
    return viewport > 0 ? pull * kGive / (std::abs(pull) * kGive / viewport + 1) : 0;
}

/// The way the content travels as the offset grows.
Vec2 Forward(Axis direction) {
    return direction == Axis::Vertical ? kUp : -kRight;
}

}  // namespace

WW_COMPONENT(ScrollView);

void ScrollView::Describe(Schema& schema) {
    schema.Optional("content", _content);
    schema.Field("direction", direction);
    schema.Field("elastic", elastic);
    schema.Field("inertia", inertia);
    schema.Field("onValueChanged", onValueChanged);
}

RectTransform& ScrollView::Content() const {
    if (!_content) _content = &RectTransform::Of(Self().ChildAt(0));
    return *_content;
}

ScrollView::Span ScrollView::Measure() const {
    const RectTransform& content = Content();
    const Rect view = Viewport().LocalRect();
    const Rect area =
        Affine::Of(content.Self().LocalPosition(), 0, content.Self().LocalScale()).Bounds(content.LocalRect());

    // Content of 1000 whose top lies 200 above that of a viewport of 300 has offset 200 of at most
    // 700. Shorter content has spare room, and its pivot shares that out: with 0.5, offset 0 means
    // centred.
    Span span{.content = Along(area.Size(), direction), .viewport = Along(view.Size(), direction)};
    const float spare = std::max(span.viewport - span.content, 0.f);
    span.offset = direction == Axis::Vertical ? area.max.y - view.max.y + spare * (1 - content.Pivot().y)
                                              : view.min.x - area.min.x + spare * content.Pivot().x;
    return span;
}

float ScrollView::NormalizedPosition() const {
    const Span span = Measure();
    const float way = span.MaxOffset() > 0 ? span.offset / span.MaxOffset() : 0;
    return direction == Axis::Vertical ? 1 - way : way;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The layout must settle first, since MaxOffset depends on the content's size. The position is
    // not clamped; Coast brings back what lies past an end.
    SettleLayout();
    StopMovement();
    MoveTo((direction == Axis::Vertical ? 1 - position : position) * MaxOffset());
}

void ScrollView::SetOffset(float offset) {
    SettleLayout();
    StopMovement();
    MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::SettleLayout() {
    // InvalidateLayout does nothing for an inactive object, so there the content is rebuilt
    // outright.
    if (Self().Active())
        Layout::Flush();
    else
        Layout::Rebuild(Content());
}

void ScrollView::MoveTo(float offset) {
    // Moves by the difference, so the anchors do not matter and the other axis stays put.
    Content().SetAnchoredPosition(Content().AnchoredPosition() + Forward(direction) * (offset - Offset()));
    OnScrolled();
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
    return glm::dot(Viewport().ScreenToLocal(event.position), Forward(direction));
}

bool ScrollView::PrefersDrag(Vec2 way) const {
    return std::abs(Along(way, direction)) >= std::abs(Along(way, Across(direction)));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // From where the pointer was before this move, so that a flick of a single move counts.
    _pointerOffset = PointerOffset({.position = event.position - event.delta});
    _pull = Measure().Overshoot();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Span span = Measure();
    const float pointer = PointerOffset(event);
    const float step = pointer - std::exchange(_pointerOffset, pointer);
    // The overshoot on screen is already damped, so it is swapped for the raw pull before the step
    // is added. After a pull of -100 at the start, a step of 30 gives -70, which is damped afresh.
    const float wanted = span.offset - span.Overshoot() + _pull + step;
    const float inside = std::clamp(wanted, 0.f, span.MaxOffset());
    _pull = elastic ? wanted - inside : 0;
    MoveTo(inside + RubberBand(_pull, span.viewport));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    // An overshoot still springs back, as Coast acts on it even at zero velocity.
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * kUnitsPerWheelNotch);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    Span span = Measure();
    if (_velocity == 0 && std::abs(span.Overshoot()) < kRestDistance) return;

    span.offset += _velocity * seconds;
    const float overshoot = span.Overshoot();
    _velocity *= Decay(overshoot == 0 ? kCoastingDrag : kOvershootDrag, seconds);
    if (std::abs(_velocity) < kRestSpeed || (overshoot != 0 && !elastic)) StopMovement();

    const float left = elastic ? overshoot * Decay(kSpringBack, seconds) : 0;
    // The first part is the offset clamped to the ends. An overshoot of 40 shrinks to about 22 in
    // 0.05 seconds, and snaps to the end once under kRestDistance.
    MoveTo(span.offset - overshoot + (std::abs(left) < kRestDistance ? 0 : left));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!_dragging)
        Coast(seconds);
    else if (seconds > 0)
        _velocity = Lerp((Offset() - _lastSpan.offset) / seconds, _velocity, Decay(kVelocitySmoothing, seconds));

    // _lastSpan is stored before the calls, so a move made by a listener is noticed in the next
    // frame.
    if (const Span span = Measure(); std::exchange(_lastSpan, span) != span) {
        OnScrolled();
        onValueChanged.Invoke(NormalizedPosition());
    }
}

}  // namespace ww
