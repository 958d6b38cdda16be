/*
 * Turns a collider's settings and its object's pose into an outline in the world: up to four
 * points and a radius around them. Switching a collider on or off adds it to the physics system or
 * removes it, and a changed setting is reported while it has a slot there. Placement::Refresh
 * works the outline out again only after a change of pose or shape; an outline that cannot be used
 * becomes an empty one.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"

namespace ww {

WW_COMPONENT(CircleCollider);
WW_COMPONENT(BoxCollider);
WW_COMPONENT(EdgeCollider);

void Collider::Describe(Schema& schema) {
    schema.Property<&Collider::IsTrigger, &Collider::SetTrigger>("trigger", this);
    schema.Property<&Collider::Offset, &Collider::SetOffset>("offset", this);
    schema.Optional("receiver", receiver);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == IsTrigger()) return;
    if (IsLive()) OnDisable();
    // Triggers and solid colliders are kept in different places, so a live collider is removed
    // under its old kind and added under the new one. The flag has to change between the two.
    _presence.solid = !trigger;
    if (IsLive()) OnEnable();
}

void Collider::OnEnable() {
    World::Use<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() {
    World::Use<PhysicsSystem>().Remove(*this);
}

void Collider::Reshaped() {
    // While the collider is off there is nothing to update; a fresh placement counts as reshaped
    // and reads the current values.
    if (_slot >= 0) World::Use<PhysicsSystem>().Reshape(*this);
}

Shape Collider::WorldShape() const {
    const Affine& toWorld = Poses::Matrix(PoseIndex());
    // Only flat on both axes ends here; each shape decides what a single flat axis means.
    if (toWorld.x == Vec2{} && toWorld.y == Vec2{}) return {};
    const Shape shape = ShapeIn(toWorld, toWorld.Point(_offset));
    // A pose that is not a number would upset the search and the solver.
    const Vec2 centre = shape.Centre();
    // One sum tests all three numbers, as an infinity or a NaN in any of them leaves it not
    // finite.
    return std::isfinite(centre.x + centre.y + shape.radius) ? shape : Shape();
}

void Placement::Refresh(ContactFinder& finder) {
    const unsigned version = Poses::Version(pose);
    // The flag starts out true, so the first call places the outline whatever the version.
    if (version == poseVersion && !reshaped) return;
    poseVersion = version;
    reshaped = false;
    finder.Place(collider->_presence, collider->WorldShape());
}

void CircleCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Property<&CircleCollider::Radius, &CircleCollider::SetRadius>("radius", this);
}

Shape CircleCollider::ShapeIn(const Affine& toWorld, Vec2 centre) const {
    // A circle stays a circle under uneven scale: radius 0.5 at scale 2 by 3 becomes 1.5.
    return _radius > 0 ? Shape{{centre}, 1, _radius * LargerScale(toWorld)} : Shape();
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Property<&BoxCollider::Size, &BoxCollider::SetSize>("size", this);
}

Shape BoxCollider::ShapeIn(const Affine& toWorld, Vec2 centre) const {
    // Half the box along each of its turned and scaled axes. A 2 by 1 box, unturned at scale 1,
    // gives (1, 0) and (0, 0.5), so its corners run from (-1, -0.5) round to (-1, 0.5).
    const Vec2 x = toWorld.x * (_size.x / 2), y = toWorld.y * (_size.y / 2);
    // A single flat axis is enough to empty a box, since its corners would fall together in pairs.
    if (x == Vec2{} || y == Vec2{}) return {};
    return {{centre - x - y, centre + x - y, centre + x + y, centre - x + y}, 4};
}

void EdgeCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Property<&EdgeCollider::From, &EdgeCollider::SetFrom>("from", this);
    schema.Property<&EdgeCollider::To, &EdgeCollider::SetTo>("to", this);
    schema.Property<&EdgeCollider::Radius, &EdgeCollider::SetRadius>("radius", this);
}

Shape EdgeCollider::ShapeIn(const Affine& toWorld, Vec2 centre) const {
    // A negative radius counts as 0, which still leaves a line to touch, whereas a circle of
    // radius 0 is empty.
    const float radius = std::max(_radius, 0.f) * LargerScale(toWorld);
    // The centre already holds the object's position and the offset, so the ends are added to it
    // as directions.
    return {{centre + toWorld.Vector(_from), centre + toWorld.Vector(_to)}, 2, radius};
}

}  // namespace ww
