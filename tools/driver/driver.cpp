#include "driver/driver.h"

#include "engine/core/words.h"
#include "engine/render/picture.h"

namespace ww {
namespace {

using Objects = std::vector<Object*>;

bool GoesBy(const Object& object, std::string_view name) {
    return object.name.starts_with(name) &&
           (object.name.size() == name.size() || std::string_view(object.name).substr(name.size()) == "(Clone)");
}

void CollectBelow(const Object& parent, std::string_view name, Objects& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.ChildAt(i);
        if (!child.Active()) continue;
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

    const auto index = ExactNumber<size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!index) Fail("'{}' has no number in its brackets", step);
    return *index < found.size() ? Objects{found[*index]} : Objects{};
}

int FramesIn(float seconds) {
    return std::max(1, RoundToInt(seconds / Driver::kFrame));
}

}  // namespace

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) _program.Advance(kFrame);
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, float timeout) {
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
    Objects found{&World::Current().SceneRoot(), &World::Current().PersistentRoot()};
    for (const std::string_view step : Words(path, "/")) found = Narrow(found, step);
    return found.empty() ? nullptr : found.front();
}

Object& Driver::Find(std::string_view path) const {
    if (const Ref<Object> found = TryFind(path)) return *found;
    Fail("no active object '{}' in the scene '{}'", path, World::Current().SceneName());
}

void Driver::Feed(PointerInput::Kind kind, Vec2 point) {
    Input::Get().FeedPointer(kind, point);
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
    PointerDown(point);
    PointerUp();
}

void Driver::DragFrom(Vec2 point, Vec2 distance, float seconds) {
    PointerDown(point);
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) PointerMove(point + distance * (static_cast<float>(frame) / frames));
    PointerUp();
}

void Driver::PressKey(Key key) {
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
