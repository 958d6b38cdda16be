/*
 * Finds objects by path and plays the program through pointer, key and text input. The program's
 * clock moves on only in Step, so whatever waits does so by stepping and testing again. A tap
 * waits for the object, scrolls to it, checks with the canvas hit test that the pointer would meet
 * it, and then feeds the press and the release. Failures end in Fail, with a message that names
 * what was sought.
 */
#include "driver/driver.h"

#include "engine/core/words.h"
#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/scroll_view.h"

namespace ww {
namespace {

using Objects = std::vector<Object*>;

// "Cell" matches "Cell" and "Cell(Clone)", but not "Cell2".
bool GoesBy(const Object& object, std::string_view name) {
    return object.name.starts_with(name) &&
           (object.name.size() == name.size() || std::string_view(object.name).substr(name.size()) == "(Clone)");
}

void CollectBelow(const Object& parent, std::string_view name, Objects& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.ChildAt(i);
        if (!child.Active()) continue;
        // Parents can lie inside one another when names repeat, and the same child is then met
        // more than once. It is kept once, or an index such as "[2]" would count it twice.
        if (GoesBy(child, name) && std::ranges::find(found, &child) == found.end()) found.push_back(&child);
        CollectBelow(child, name, found);
    }
}

/// What one step of a path, "Name" or "Name[index]", finds below the objects.
Objects Narrow(const Objects& parents, std::string_view step) {
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    Objects found;
    for (const Object* parent : parents) CollectBelow(*parent, step.substr(0, bracket), found);
    if (bracket == step.npos) return found;

    // For "Cell[2]" the bracket is at 4 and the length is 7, so one character is taken from
    // position 5.
    const auto index = ExactNumber<size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!index) Fail("'{}' has no number in its brackets", step);
    // An index past the matches gives nothing instead of failing, so that WaitFor can wait for a
    // third cell to appear.
    return *index < found.size() ? Objects{found[*index]} : Objects{};
}

Vec2 MiddleOf(const Object& object) {
    return RectTransform::Of(object).ScreenRect().Centre();
}

bool TakesPresses(const Object& object) {
    return std::ranges::any_of(
        object.Components(), [](const auto& component) { return dynamic_cast<const PressHandler*>(component.get()); });
}

/// Centres the object in each scroll view that hides it.
void ScrollTo(const Object& object) {
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        const Ref<ScrollView> view = above->Get<ScrollView>();
        // Parts of the view outside its content, which scrolling doesn't move, are passed over.
        if (!view || !object.IsWithin(view->Content().Self())) continue;
        const Rect viewport = view->Viewport().LocalRect();
        const Vec2 point = view->Viewport().ScreenToLocal(MiddleOf(object));
        const Vec2 away = point - viewport.Centre();
        // The vertical offset grows against y: a point with away.y of -300 adds 300 to the offset.
        if (!viewport.Contains(point))
            view->SetOffset(view->Offset() + (view->direction == Axis::Vertical ? -away.y : away.x));
    }
}

int FramesIn(float seconds) {
    // At least one frame, however short the time; 0.3 s gives 18.
    return std::max(1, RoundToInt(seconds / Driver::kFrame));
}

}  // namespace

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) _program->Advance(kFrame);
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, float timeout) {
    // The condition is tested before the first step and again after the last: 10 s allows 600
    // steps and 601 tests.
    for (int left = FramesIn(timeout); !done(); Step())
        if (left-- == 0) Fail("gave up waiting for {} after {} s", what, timeout);
}

Object& Driver::WaitFor(std::string_view path, float timeout) {
    WaitUntil([&] { return static_cast<bool>(TryFind(path)); }, fmt::format("'{}'", path), timeout);
    return Find(path);
}

void Driver::WaitForScene(std::string_view name, float timeout) {
    WaitUntil([&] { return World::Current().SceneName() == name; }, fmt::format("the scene '{}'", name), timeout);
}

Ref<Object> Driver::TryFind(std::string_view path) const {
    // The scene's root comes first, so its match wins over a persistent object of the same name.
    // The roots themselves are never matched, as the search starts below them.
    Objects found{&World::Current().SceneRoot(), &World::Current().PersistentRoot()};
    for (const std::string_view step : Words(path, "/")) found = Narrow(found, step);
    return found.empty() ? nullptr : found.front();
}

Object& Driver::Find(std::string_view path) const {
    if (const Ref<Object> found = TryFind(path)) return *found;
    Fail("no active object '{}' in the scene '{}'", path, World::Current().SceneName());
}

std::string Driver::Read(std::string_view path) const {
    return Find<Text>(path).ShownText();
}

std::vector<std::string> Driver::ReadAll(std::string_view path) const {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : Find(path).GetAllInChildren<Text>()) texts.push_back(label->ShownText());
    return texts;
}

bool Driver::Reachable(const Object& object) const {
    const Vec2 point = MiddleOf(object);
    if (!object.Active() || !Rect{{}, Device::Get().screenSize}.Contains(point)) return false;
    const Ref<Object> hit = CanvasStack::Get().HitTest(point);
    // Hitting a child counts, such as the label on a button. Hitting an ancestor counts just when
    // the object takes no presses itself: a label may be tapped through its button, but a button
    // that the pointer misses is not reached.
    return hit && (hit->IsWithin(object) || (object.IsWithin(*hit) && !TakesPresses(object)));
}

Vec2 Driver::Approach(Object& object) {
    const Ref<Object> target = &object;
    // Tries for 180 frames. On success it returns without another step, so the press goes to the
    // layout that was just tested.
    for (int left = FramesIn(kPatience); left > 0; --left, Step()) {
        ScrollTo(*target);
        if (Reachable(*target)) return MiddleOf(*target);
    }
    const Ref<Object> hit = CanvasStack::Get().HitTest(MiddleOf(*target));
    Fail("cannot touch '{}': the pointer meets {}", target->Path(), hit ? "'" + hit->Path() + "'" : "nothing");
}

void Driver::Tap(Object& object) {
    TapAt(Approach(object));
}

void Driver::Drag(std::string_view path, Vec2 distance, float seconds) {
    DragFrom(Approach(WaitFor(path, kPatience)), distance, seconds);
}

void Driver::Feed(PointerInput::Kind kind, Vec2 point) {
    Input::Get().FeedPointer(kind, point);
    // Stepping after the event gives the game a frame to see it before the next one.
    Step();
}

void Driver::PointerDown(Vec2 point) {
    Feed(PointerInput::Kind::Down, point);
}

void Driver::PointerMove(Vec2 point) {
    Feed(PointerInput::Kind::Move, point);
}

void Driver::PointerUp() {
    Feed(PointerInput::Kind::Up, Input::Get().PointerPosition());
}

void Driver::TapAt(Vec2 point) {
    // The press is fed without a step, so press and release arrive in the same frame.
    Input::Get().FeedPointer(PointerInput::Kind::Down, point);
    Feed(PointerInput::Kind::Up, point);
}

void Driver::DragFrom(Vec2 point, Vec2 distance, float seconds) {
    PointerDown(point);
    const int frames = FramesIn(seconds);
    // In 0.3 s there are 18 moves: the ninth is half way and the last is at the full distance,
    // where PointerUp then lets go. With press and release the drag takes 20 frames.
    for (int frame = 1; frame <= frames; ++frame) PointerMove(point + distance * (static_cast<float>(frame) / frames));
    PointerUp();
}

void Driver::PressKey(Key key) {
    // The key is down for one frame, and a second frame sees it released.
    for (const bool down : {true, false}) {
        HoldKey(key, down);
        Step();
    }
}

void Driver::Type(std::string_view text) {
    if (!Input::Get().TextEntry()) Fail("no text field has the keyboard");
    Input::Get().FeedText(text);
    Step();
}

void Driver::Screenshot(const std::filesystem::path& file) const {
    Picture::OfScreen().Save(file);
}

}  // namespace ww
