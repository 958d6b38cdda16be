#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_heap.h"
#include "engine/physics/collision_layer.h"
#include "engine/scene/pose.h"

namespace ww {

class Component;
class Schema;

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// Which pose stays as it is when an object changes parent.
enum class Keep { World, Local };

/// `dynamic_cast<T*>`, remembered for each class that is asked about. A cast that fails walks the whole class tree and
/// compares names, and a crowd's hits and drawings ask thousands of times a frame.
template <class T, class Base>
T* FastCast(Base* base) {
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    thread_local std::vector<Known> known;
    if (!base) return nullptr;
    const std::type_info* type = &typeid(*base);
    const auto at = [base](std::ptrdiff_t offset) {
        return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(base)) + offset);
    };
    for (const Known& entry : known)
        if (entry.type == type) return entry.offset == kNotA ? nullptr : at(entry.offset);
    T* cast = dynamic_cast<T*>(base);
    known.push_back({type, cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(base) : kNotA});
    return cast;
}

/// A node of the scene tree: a name, a 2D pose, components and children. Its parent owns it; keep a `Ref` to it.
class alignas(64) Object final : public Tracked {
public:
    WW_SCENE_HEAP

    /// A new, active, empty object under `parent`, or at the top of the scene.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);

    Object(const Object&) = delete;
    ~Object() override;

    /// Takes effect at once, for the whole subtree. The memory stays readable until the frame ends.
    void Destroy();
    /// Moves this to the top of the part of the tree that outlives scene changes.
    void KeepAcrossScenes();

    /// The object's own flag.
    bool ActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active.
    bool Active() const { return _active; }
    /// Runs the enable or disable hooks of the subtree before it returns. Deactivation ends the subtree's routines.
    void SetActive(bool active);

    /// Empty at the top of the scene.
    Ref<Object> Parent() const;
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& ChildAt(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The child with this name or slash path, active or not; empty when there is none.
    Ref<Object> Find(std::string_view path) const;
    /// The same, but an error when there is none.
    Object& Child(std::string_view path) const;
    /// The first descendant with this name, in hierarchy order.
    Ref<Object> FindDescendant(std::string_view wanted, Search search = Search::ActiveOnly) const;
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    /// Defined in component.h.
    template <class T>
    T& Add();
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components)
            if (T* found = FastCast<T>(component.get())) return found;
        return nullptr;
    }

    /// Looks at this object and then its ancestors, active or not.
    template <class T>
    Ref<T> GetInParent() const {
        Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

    /// Looks at this object and then its descendants, in hierarchy order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !_active) return nullptr;
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (Component* component : SubtreeComponents(search))
            if (T* found = FastCast<T>(component)) all.emplace_back(found);
        return all;
    }

    Vec2 LocalPosition() const { return Poses::At(_pose).position; }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return Poses::At(_pose).rotation; }
    Vec2 LocalScale() const { return Poses::At(_pose).scale; }
    void SetLocalPosition(Vec2 position) { Poses::SetLocalPosition(_pose, position); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    Vec2 Position() const { return Matrix().origin; }
    float Rotation() const;
    /// The product of the scales up the tree; exact unless a turned object has an unevenly scaled parent.
    Vec2 Scale() const;
    void SetPosition(Vec2 position) { Poses::SetPosition(_pose, position); }
    void SetRotation(float degrees);
    Vec2 Up() const { return Direction(Rotation()); }
    Vec2 Right() const { return Rotated(kRight, Rotation()); }

    /// From this object's space to the world.
    const Affine& Matrix() const { return Poses::Matrix(_pose); }
    /// Changes whenever `Matrix` may have.
    unsigned PoseVersion() const { return Poses::Version(_pose); }
    /// The object's place in `Poses`, which stays the same for its whole life.
    uint32_t PoseIndex() const { return _pose; }

    /// The attributes that templates set and clips key.
    void Describe(Schema& schema);

private:
    friend class Blueprint;
    friend class World;

    Object();
    Object& AddChild(std::string childName, bool held);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void Release();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void MarkDestroyed();
    void ExpireSubtree();
    std::vector<Component*> SubtreeComponents(Search search) const;

    /// Everything that settling the matrix reads lies in the pose: a pass over many matrices reads no object.
    uint32_t _pose = Poses::Take();
    Object* _parent = nullptr;
    bool _activeSelf = true;
    bool _active = true;
    /// Inactive whatever its flag says: while it is being loaded, and once it is destroyed.
    bool _held = false;
    bool _destroyed = false;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

public:
    // Behind the tree, as few hot paths read them.
    std::string name;
    /// The collision layer of this object's colliders.
    CollisionLayer layer;
    std::string tag;
};

}  // namespace ww
