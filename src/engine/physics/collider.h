#pragma once

#include "engine/physics/contact_finder.h"
#include "engine/scene/component.h"

namespace ww {

/// An outline that follows its object's position, rotation and scale, on its object's layer. At scale 0 it touches
/// nothing. `SetEnabled` switches it; the layer is read when it comes on.
///
/// Contacts are found once per physics step and delivered after it: all exits, then all enters, then a stay for every
/// pair, new ones included. They go to the components of both objects, to the trigger hooks when either collider is a
/// trigger and else to the collision hooks. A collider that is switched off gets no more enter or stay, and its exit
/// at the next step; switching it on again gives a new enter.
///
/// A solid collider is in the way of others. It yields when its own object has a dynamic `Rigidbody`.
///
/// Aligned to a cache line, so that putting its outline into the contact finder again touches three lines: the first,
/// with the class and the object, the second, with the offset and the layer, and the third, with the shape and the
/// fields of a circle or a box.
class alignas(64) Collider : public Component {
public:
    void Describe(Schema& schema) override;

    bool IsTrigger() const { return !_presence.solid; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Reshape(_offset, offset); }

    /// Takes this collider's contacts in place of its own object.
    Ref<Object> receiver;

protected:
    Collider() { _presence.solid = true; }

    /// `centre` is the offset in the world; `toWorld` is not flat on both axes.
    virtual Shape ShapeIn(const Affine& toWorld, Vec2 centre) const = 0;

    template <class T>
    void Reshape(T& field, T value) {
        if (std::exchange(field, value) != value) Reshaped();
    }

    /// What a radius is scaled by.
    static float LargerScale(const Affine& toWorld) {
        return std::sqrt(std::max(SqrLength(toWorld.x), SqrLength(toWorld.y)));
    }

private:
    friend class PhysicsSystem;
    friend class Solver;
    friend struct Placement;

    void OnEnable() final;
    void OnDisable() final;
    void Reshaped();
    Shape WorldShape() const;

    /// Its place among the physics system's triggers, or in the solver when it is solid; -1 while it is off.
    int _slot = -1;
    Vec2 _offset{};
    Presence _presence;
};

/// What the physics passes keep of a collider that is switched on, beside one another, so that one whose object has
/// neither moved nor been reshaped is passed over without a look at the collider or its components.
struct Placement {
    Collider* collider = nullptr;
    /// The object's.
    uint32_t pose = Pose::kNone;
    unsigned poseVersion = 0;
    bool reshaped = true;

    /// Puts the collider's outline into the finder again if it may have changed.
    void Refresh(ContactFinder& finder);
};

class CircleCollider final : public Collider {
public:
    void Describe(Schema& schema) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    Shape ShapeIn(const Affine& toWorld, Vec2 centre) const override;

    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    void Describe(Schema& schema) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(_size, size); }

private:
    Shape ShapeIn(const Affine& toWorld, Vec2 centre) const override;

    Vec2 _size{1, 1};
};

/// Everything within a radius of the line between two points.
class EdgeCollider final : public Collider {
public:
    void Describe(Schema& schema) override;

    Vec2 From() const { return _from; }
    void SetFrom(Vec2 from) { Reshape(_from, from); }
    Vec2 To() const { return _to; }
    void SetTo(Vec2 to) { Reshape(_to, to); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    Shape ShapeIn(const Affine& toWorld, Vec2 centre) const override;

    Vec2 _from{-0.5f, 0}, _to{0.5f, 0};
    float _radius = 0;
};

}  // namespace ww
