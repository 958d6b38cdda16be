/*
 * Keeps three views of the scene tree in step: the `unique_ptr` lists that own children, the
 * `_parent` pointers, and the parent numbers in `Poses`. A change of parent has to update all
 * three. `_active` caches the combined flags of an object and its ancestors, so whatever alters a
 * flag or a parent ends in `RefreshActive`, which settles the flags and then refreshes the
 * components. Matrices come from `Poses`, while rotation and scale are worked out by walking up
 * the parents.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

/// An odd number of flips above an object reverses its sense of rotation.
float Handedness(const Object* parent) {
    // A world scale of (-1, 1) mirrors and gives -1; (-1, -1) is only a half turn and gives 1. A
    // zero axis counts as unflipped.
    const Vec2 scale = parent ? parent->Scale() : Vec2{1};
    return scale.x * scale.y < 0 ? -1.f : 1.f;
}

}  // namespace

Object::Object() = default;

Object::~Object() {
    // Members are destroyed after this body, so destructors of components must no longer use the
    // pose: its slot is already on the free list.
    Poses::Give(_pose);
}

Object& Object::Create(std::string name, Ref<Object> parent) {
    return (parent ? *parent : World::Current().SceneRoot()).AddChild(std::move(name), false);
}

Object& Object::AddChild(std::string childName, bool held) {
    Object& child = *_children.emplace_back(new Object);
    child.name = std::move(childName);
    child._parent = this;
    // No `MarkMoved` is needed: a fresh pose has `checkedAt` 0 while `changes` starts at 1, so its
    // first read builds the matrix anyway.
    Poses::At(child._pose).parent = _pose;
    child._held = held;
    // Set directly, without hooks, as the child has no components yet.
    child._active = _active && !held;
    return child;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    component->_pose = _pose;
    // The component joins the list before `Refresh`, so its hooks can already find it. The raw
    // pointer is fetched first, so a hook that adds more components and regrows the vector does no
    // harm.
    _components.emplace_back(std::move(component))->Refresh();
}

// Needs a parent, and leaves `_parent` as it was: `SetSiblingIndex` relies on that, and other
// callers must replace it. The result is the sole owner, so dropping it deletes the subtree.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    const auto slot = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Object::Destroy() {
    // The mark covers the whole subtree, so a hook that destroys this object or a descendant again
    // changes nothing.
    if (_destroyed) return;
    // Every disable hook runs before any destroy hook, and every handle stays good until both have run.
    MarkDestroyed();
    // Holding the root is enough, because descendants derive their state from their parent's
    // `_active`.
    _held = true;
    RefreshActive();
    // By now the whole subtree is inactive, so an `ActiveOnly` search would find nothing to
    // notify.
    for (Component* component : SubtreeComponents(Search::IncludeInactive)) component->NotifyDestroyed();
    ExpireSubtree();
    if (!_parent) return;
    World::Current().FreeAtFrameEnd(Detach());
    // Cleared only now, because `Detach` finds the sibling list through it.
    _parent = nullptr;
    Poses::At(_pose).parent = Pose::kNone;
}

void Object::MarkDestroyed() {
    _destroyed = true;
    for (const auto& child : _children) child->MarkDestroyed();
}

void Object::ExpireSubtree() {
    Expire();
    for (const auto& component : _components) component->Expire();
    for (const auto& child : _children) child->ExpireSubtree();
}

void Object::KeepAcrossScenes() {
    SetParent(&World::Current().PersistentRoot());
}

// Under an inactive ancestor this only stores the flag; hooks run once the ancestors become
// active.
void Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// Ends the hold that `AddChild` began. A subtree built meanwhile becomes active here in one go, if
// its flags and ancestors allow it.
void Object::Release() {
    _held = false;
    RefreshActive();
}

void Object::RefreshActive() {
    // The flags of the whole subtree settle first, because a hook may change the tree.
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed) component->Refresh();
}

// Stops where the result stays the same, since nothing below can change either: a child switched
// off by its own flag keeps its branch untouched when the parent wakes. Routines stop here, before
// the first disable hook.
void Object::SpreadActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && !_held && (!_parent || _parent->_active);
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActive(changed);
}

Ref<Object> Object::Parent() const {
    // A parent without a parent is a root of the tree, which is hidden from callers and so is left
    // out of `Path` too.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& target = parent ? *parent : World::Current().SceneRoot();
    if (&target == _parent || _destroyed) return;
    // Without this check the object would end up owned by its own descendant, and every walk up
    // the parents would go round forever. `IsWithin` counts the object itself, so that case fails
    // too.
    if (target.IsWithin(*this)) Fail("{} cannot become a child of {}", Path(), target.Path());

    // Read before the links change, as these values depend on the old parent.
    const Vec2 position = Position(), scale = Scale();
    const float rotation = Rotation();
    target._children.push_back(Detach());
    _parent = &target;
    Pose& pose = Poses::At(_pose);
    pose.parent = target._pose;
    // Must follow the new parent number, since it walks the chain above the pose.
    Poses::MarkMoved(_pose);
    if (keep == Keep::World) {
        const Vec2 outer = target.Scale();
        // World scale 2 under a parent of scale 4 gives 0.5. An axis the parent flattens to zero
        // cannot be undone and keeps its local scale. Writing to the pose directly is enough,
        // because it is still marked stale and no matrix of it was built since.
        if (outer.x != 0) pose.scale.x = scale.x / outer.x;
        if (outer.y != 0) pose.scale.y = scale.y / outer.y;
        SetRotation(rotation);
        SetPosition(position);
    }
    for (Component* component : SubtreeComponents(Search::IncludeInactive))
        component->Guard([&] { component->OnParentChanged(*this, keep); });
    // Last, so `OnParentChanged` runs before any enable or disable hook that the new parent
    // causes.
    RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", Path(), index);
    return *_children[index];
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The clamp counts the children left after `Detach`, so `index` is the final place: moving A
    // to 1 in A, B, C gives B, A, C, and a huge index gives 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss goes on to the next child of the same name: "arm/hand" is found under a second
        // "arm" if the first has no "hand".
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object& Object::Child(std::string_view path) const {
    if (const auto found = Find(path)) return *found;
    Fail("{} has no child '{}'", Path(), path);
}

// Searches depth first, so a match deep in the first child beats a later direct child. With
// `ActiveOnly`, an inactive child hides its whole branch.
Ref<Object> Object::FindDescendant(std::string_view wanted, Search search) const {
    for (const auto& child : _children) {
        if (search == Search::ActiveOnly && !child->_active) continue;
        if (child->name == wanted) return child.get();
        if (auto found = child->FindDescendant(wanted, search)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    const auto parent = Parent();
    return parent ? parent->Path() + '/' + name : name;
}

// Returns a copy of the pointers, parents before children, so hooks may change the tree while a
// caller loops over it.
std::vector<Component*> Object::SubtreeComponents(Search search) const {
    std::vector<Component*> all;
    const auto collect = [&](const auto& self, const Object& object) -> void {
        if (search == Search::ActiveOnly && !object._active) return;
        for (const auto& component : object._components) all.push_back(component.get());
        for (const auto& child : object._children) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

void Object::SetLocalRotation(float degrees) {
    // Writing the same value again marks nothing, which spares the matrices below a rebuild.
    if (std::exchange(Poses::At(_pose).rotation, degrees) != degrees) Poses::MarkMoved(_pose);
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(Poses::At(_pose).scale, scale) != scale) Poses::MarkMoved(_pose);
}

float Object::Rotation() const {
    const float rotation = LocalRotation();
    // Under a parent turned by 30 with scale (-1, 1), a local 10 gives 30 - 10 = 20.
    return _parent ? _parent->Rotation() + Handedness(_parent) * rotation : rotation;
}

Vec2 Object::Scale() const {
    return _parent ? _parent->Scale() * LocalScale() : LocalScale();
}

void Object::SetRotation(float degrees) {
    // Inverts `Rotation`; a sign of 1 or -1 is its own inverse. World 20 under that same parent
    // gives -(20 - 30) = 10.
    SetLocalRotation(_parent ? Handedness(_parent) * (degrees - _parent->Rotation()) : degrees);
}

void Object::Describe(Schema& schema) {
    schema.Field("name", name);
    schema.Field("layer", layer);
    schema.Field("tag", tag);
    schema.Property<&Object::ActiveSelf, &Object::SetActive>("active", this);
    schema.Property<&Object::LocalPosition, &Object::SetLocalPosition>("position", this);
    schema.Property<&Object::LocalRotation, &Object::SetLocalRotation>("rotation", this);
    schema.Property<&Object::LocalScale, &Object::SetLocalScale>("scale", this);
    schema.Axes<&Object::LocalPosition, &Object::SetLocalPosition>("x", "y", this);
    schema.Axes<&Object::LocalScale, &Object::SetLocalScale>("scaleX", "scaleY", this);
}

}  // namespace ww
