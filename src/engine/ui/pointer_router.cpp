/*
 * Goes through the frame's pointer inputs in order and turns them into hover, press, drag, click
 * and wheel calls on components. Each input first updates `_event` and the hovered set; a down
 * then fills `_pressed` and `_dragOrigin`, a movement may turn the press into a drag, and an up
 * ends both before any click is sent. Receivers are kept as `Ref` lists and checked again at each
 * send, because an earlier handler may have destroyed or disabled them. Calls that close a pair
 * (up, exit, end of drag) also reach components that are no longer live.
 */
#include "engine/ui/pointer_router.h"

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_stack.h"

namespace ww {
namespace {

using Receivers = std::vector<Ref<Component>>;

/// How far a finger may tremble and still tap, as a fraction of the screen's width.
constexpr float kTapSlack = 0.015f;

/// The live handlers on an object and its ancestors, nearest first.
template <class Handler>
Receivers HandlersFrom(Ref<Object> object) {
    Receivers handlers;
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    return handlers;
}

Ref<Object> ObjectOf(const Receivers& receivers) {
    // The first receiver may have been destroyed since the list was gathered; the list then counts
    // as having no object.
    return !receivers.empty() && receivers.front() ? &receivers.front()->Self() : nullptr;
}

Receivers OnlyOn(Ref<Object> object, Receivers receivers) {
    std::erase_if(receivers, [&](const Ref<Component>& receiver) { return object != &receiver->Self(); });
    return receivers;
}

template <class Handler>
Receivers NearestHandlers(Ref<Object> object) {
    const Receivers all = HandlersFrom<Handler>(std::move(object));
    return OnlyOn(ObjectOf(all), all);
}

enum class Reach { Live, AlsoInactive };

template <class Handler, class Parameter, class Argument>
void Send(const Receivers& receivers, void (Handler::*method)(Parameter), const Argument& argument,
          Reach reach = Reach::Live) {
    for (const Ref<Component>& receiver : receivers)
        if (receiver && (reach == Reach::AlsoInactive || receiver->IsLive()))
            receiver->Guard([&] { (dynamic_cast<Handler&>(*receiver).*method)(argument); });
}

Receivers Without(Receivers receivers, const Receivers& others) {
    std::erase_if(receivers, [&](const auto& receiver) { return std::ranges::count(others, receiver) > 0; });
    return receivers;
}

const DragHandler& AsDragHandler(const Ref<Component>& component) {
    return dynamic_cast<const DragHandler&>(*component);
}

Ref<Object> HitAt(Vec2 point) {
    return CanvasStack::Get().HitTest(point);
}

}  // namespace

Ref<Object> PointerRouter::PressTargetAt(Vec2 point) {
    return ObjectOf(HandlersFrom<PressHandler>(HitAt(point)));
}

void PointerRouter::Run(Phase) {
    const Input& input = Input::Get();
    for (const PointerInput& pointer : input.PointerEvents()) {
        _event.delta = pointer.position - _event.position;
        _event.position = pointer.position;
        Hover();
        if (pointer.kind == PointerInput::Kind::Down) Press();
        // An up that also moved is a movement first, so a quick flick can still become a drag
        // instead of a click. The jump to where a down lands is not dragging.
        if (pointer.kind != PointerInput::Kind::Down && _event.delta != Vec2{}) Move();
        if (pointer.kind == PointerInput::Kind::Up) Release();
    }
    if (input.Wheel() != 0)
        Send(NearestHandlers<WheelHandler>(HitAt(_event.position)), &WheelHandler::OnWheel, input.Wheel());
}

void PointerRouter::Hover() {
    // Handlers found in both sets hear nothing: when the pointer goes from one button to another
    // in the same panel, the panel gets neither an exit nor an enter.
    const Receivers before = std::exchange(_hovered, HandlersFrom<HoverHandler>(HitAt(_event.position)));
    Send(Without(before, _hovered), &HoverHandler::OnPointerExit, _event, Reach::AlsoInactive);
    Send(Without(_hovered, before), &HoverHandler::OnPointerEnter, _event);
}

void PointerRouter::Press() {
    // A window that loses the pointer may never report its release.
    LetGo();
    _event.pressPosition = _event.position;
    _dragOrigin = HitAt(_event.position);
    _pressed = NearestHandlers<PressHandler>(_dragOrigin);
    Send(HandlersFrom<DragHandler>(_dragOrigin), &DragHandler::OnDragPossible, _event);
    Send(_pressed, &PressHandler::OnPointerDown, _event);
}

void PointerRouter::Move() {
    if (_dragOrigin) TryToBeginDrag();
    // Nobody is called until a drag has begun. The movement that begins it is also its first
    // `OnDrag`.
    Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::TryToBeginDrag() {
    const Receivers candidates = HandlersFrom<DragHandler>(_dragOrigin);
    if (candidates.empty()) return;
    const Vec2 way = _event.position - _event.pressPosition;
    // The distance counts from the press, not from the last event, so slow movements add up: on a
    // screen 1000 pixels wide a drag starts at 15. Only the nearest handler is asked whether to
    // skip this wait.
    if (!AsDragHandler(candidates.front()).DragsAtOnce() && Length(way) < kTapSlack * Device::Get().screenSize.x)
        return;

    const auto willing = std::ranges::find_if(candidates, [&](auto& c) { return AsDragHandler(c).PrefersDrag(way); });
    const Ref<Object> dragged = &(willing != candidates.end() ? *willing : candidates.front())->Self();
    _dragged = OnlyOn(dragged, candidates);
    // Keeps later movements from choosing a receiver again.
    _dragOrigin = nullptr;
    // A button inside a list that takes the drag gets its up now and can no longer be clicked. If
    // the dragged object is the pressed one, its press lasts until the release.
    if (ObjectOf(_pressed) != dragged) EndPress();
    Send(_dragged, &DragHandler::OnBeginDrag, _event);
}

void PointerRouter::Release() {
    // Worked out before `LetGo` empties both lists. When nothing was pressed and nothing is under
    // the pointer, two empty objects compare equal, but the list of receivers is empty as well.
    const bool tapped = _dragged.empty() && PressTargetAt(_event.position) == ObjectOf(_pressed);
    const Receivers clicked = tapped ? _pressed : Receivers();
    LetGo();
    Send(clicked, &PressHandler::OnPointerClick, _event);
}

void PointerRouter::EndPress() {
    // The list is emptied before the calls, so a handler that leads back here cannot cause a
    // second up.
    Send(std::exchange(_pressed, {}), &PressHandler::OnPointerUp, _event, Reach::AlsoInactive);
}

void PointerRouter::LetGo() {
    _dragOrigin = nullptr;
    EndPress();
    Send(std::exchange(_dragged, {}), &DragHandler::OnEndDrag, _event, Reach::AlsoInactive);
}

}  // namespace ww
