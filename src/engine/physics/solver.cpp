/*
 * Lets Box2D push solid colliders apart while the objects' poses and the rigidbodies stay the
 * authority. Each step refreshes the shapes, hands outlines, places, masses and velocities over to
 * Box2D, runs it, and takes places and velocities back for the dynamic ones. Boxes are built at
 * the first step that needs them and rebuilt only when the outline or the kind of body changes.
 * What was last handed over is remembered for each solid, so that untouched ones are left alone.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody.h"

namespace ww {
namespace {

// A packed crowd keeps the same spacing with these as with Box2D's usual 8 and 3, in half the time.
constexpr int kVelocityIterations = 2;
constexpr int kPositionIterations = 1;

/// Differences below this are rounding, not a change of shape or place.
constexpr float kTolerance = 0.002f;

/// Keeps the order of any masses, in a range where impulses cannot overflow.
float SolverMass(float mass) {
    constexpr float kLightest = 1e-4f, kPlain = 1e6f, kSqueeze = 0.2f;
    // Written as a negation so that a mass that is not a number ends up here too, along with zero
    // and negative ones.
    if (!(mass > kLightest)) return kLightest;
    if (mass <= kPlain) return mass;
    // A mass of 1e11 becomes 1e7, for 1e5 to the power of 0.2 is 10. Infinity is cut to the
    // largest float first, to keep the result finite.
    return kPlain * std::pow(std::min(mass, std::numeric_limits<float>::max()) / kPlain, kSqueeze);
}

/// Box2D cannot part circles whose centres coincide, so no two bodies stand exactly where their objects do.
Vec2 Nudge(uint64_t serial) {
    constexpr float kGoldenAngle = 137.50776f;
    // Half the tolerance long, so HandOver does not take the nudge itself for a change of place.
    // The remainder keeps the angle small enough for float precision.
    return Direction(static_cast<float>(serial % 4096) * kGoldenAngle) * (kTolerance / 2);
}

// Makes outlines comparable wherever they stand, and puts the ends of an edge at opposite points.
Shape AroundCentre(Shape shape) {
    const Vec2 centre = shape.Centre();
    for (int i = 0; i < shape.count; ++i) shape.points[i] -= centre;
    return shape;
}

bool Alike(const Shape& a, const Shape& b) {
    for (int i = 0; i < a.count; ++i)
        if (SqrLength(a.points[i] - b.points[i]) > kTolerance * kTolerance) return false;
    return a.count == b.count && std::abs(a.radius - b.radius) <= kTolerance;
}

/// Box2D refuses a polygon whose corners all but meet or lie in a line.
bool HasArea(const Shape& box) {
    const Vec2 u = box.points[1] - box.points[0], v = box.points[3] - box.points[0];
    // The cross product is the area, so this asks for a height above two slops over the longer
    // side: a box 1 wide and one slop high fails.
    return std::abs(u.x * v.y - u.y * v.x) > 2 * b2_linearSlop * std::max(Length(u), Length(v));
}

// Picks a polygon for a proper box, an edge for two ends or a box too thin, and a circle for
// whatever has shrunk to a point. The three shapes are declared up front because the definition
// only points at one until CreateFixture copies it.
void AddFixture(b2Body& body, const Shape& outline, const b2Filter& filter) {
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    fixture.friction = 0;
    fixture.filter = filter;

    if (outline.count == 4 && HasArea(outline)) {
        b2Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = ToBox2D(outline.points[i]);
        polygon.Set(corners, 4);
        fixture.shape = &polygon;
    } else if (Length(outline.points[0]) > b2_linearSlop) {
        // The outline lies around its centre, so the other end is the mirror image of the first.
        // For a thin box this is its diagonal.
        edge.SetTwoSided(ToBox2D(outline.points[0]), ToBox2D(-outline.points[0]));
        edge.m_radius += outline.radius;
        fixture.shape = &edge;
    } else {
        circle.m_radius = outline.radius;
        fixture.shape = &circle;
    }
    body.CreateFixture(&fixture);
}

}  // namespace

// The world has no gravity of its own, because Accelerate already puts it into the velocities.
// Box2D's sleeping is off too, as sleep is the rigidbody's affair.
Solver::Solver(const LayerMatrix& matrix) : _matrix(matrix), _world(std::make_unique<b2World>(b2Vec2_zero)) {
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
    _world->SetAutoClearForces(false);
}

Solver::~Solver() = default;

// Reuses a vacant slot if there is one. Slots never shift, since the collider keeps its index, and
// the outlines run parallel to the solids.
int Solver::Add(Collider& collider, Rigidbody* body) {
    if (_free.empty()) {
        _free.push_back(static_cast<int>(_solids.size()));
        _solids.emplace_back();
        _outlines.emplace_back();
    }
    const int index = _free.back();
    _free.pop_back();
    _solids[index] = {{&collider, collider.PoseIndex()}, body};
    return index;
}

void Solver::Remove(int solid) {
    // Must come before the slot is cleared, or the box would stay in the world with nothing
    // pointing to it.
    Discard(_solids[solid]);
    _solids[solid] = {};
    _free.push_back(solid);
}

void Solver::Step(ContactFinder& finder) {
    for (size_t i = 0; i < _solids.size(); ++i) {
        Solid& solid = _solids[i];
        if (!solid.placement.collider) continue;
        // Comes first, because HandOver reads the shape that this brings up to date.
        solid.placement.Refresh(finder);
        HandOver(solid, _outlines[i]);
    }
    _world->Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    for (Solid& solid : _solids)
        if (solid.dynamic) TakeBack(solid);
}

void Solver::Refresh(ContactFinder& finder) {
    for (Solid& solid : _solids)
        if (solid.placement.collider) solid.placement.Refresh(finder);
}

// Brings the solid's box in line with its collider and body. An empty shape loses its box until it
// has an outline again; a solid without a live, dynamic body gets a static box.
void Solver::HandOver(Solid& solid, Shape& builtOutline) {
    const Presence& presence = solid.placement.collider->_presence;
    const Shape& shape = presence.shape;
    if (shape.Empty()) return Discard(solid);

    Rigidbody* body = solid.body;
    const bool dynamic = body && body->IsLive() && !body->IsStatic();
    const Shape outline = AroundCentre(shape);
    const Vec2 position = Poses::Matrix(solid.placement.pose).origin;
    const Vec2 toObject = position - shape.Centre();

    const bool rebuild = !solid.box || dynamic != solid.dynamic || !Alike(outline, builtOutline);
    // The position is compared exactly, for TakeBack stored the very value it read. An object
    // nobody moved therefore keeps Box2D's own place, while a teleport or a shifted collider sets
    // it anew.
    if (rebuild || position != solid.leftAt || SqrLength(toObject - solid.toObject) > kTolerance * kTolerance) {
        const Vec2 centre = shape.Centre() + (dynamic ? Nudge(presence.serial) : Vec2{});
        if (rebuild) {
            Discard(solid);
            // Set after Discard, which clears it, and before Build, which reads it.
            solid.dynamic = dynamic;
            Build(solid, outline, centre);
            builtOutline = outline;
        } else {
            solid.box->SetTransform(ToBox2D(centre), 0);
        }
        solid.toObject = position - centre;
        solid.leftAt = position;
    }
    if (!dynamic) return;

    // Accelerated here, while it is at hand, and only once should it have more than one solid collider.
    if (!std::exchange(body->_solved, true)) body->Accelerate();
    // A new box knows nothing of the old one's mass, so a rebuild sets it even when it is
    // unchanged.
    if (std::exchange(solid.mass, body->mass) != body->mass || rebuild) {
        const b2MassData mass{SolverMass(body->mass), b2Vec2_zero, 0};
        solid.box->SetMassData(&mass);
    }
    solid.box->SetLinearVelocity(ToBox2D(body->_velocity));
}

void Solver::Build(Solid& solid, const Shape& outline, Vec2 position) {
    b2BodyDef definition;
    definition.type = solid.dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = ToBox2D(position);
    definition.fixedRotation = true;
    solid.box = _world->CreateBody(&definition);

    const int layer = solid.placement.collider->_presence.layer;
    b2Filter filter;
    filter.categoryBits = 1 << layer;
    // Box2D lets two fixtures collide only if each one's mask has the other's category, which the
    // mutual relations provide.
    filter.maskBits = _matrix.Blocks(layer);
    AddFixture(*solid.box, outline, filter);
}

void Solver::Discard(Solid& solid) {
    if (solid.box) _world->DestroyBody(std::exchange(solid.box, nullptr));
    // Keeps Step from taking anything back from a box that is gone.
    solid.dynamic = false;
}

void Solver::TakeBack(Solid& solid) {
    // The body's own pose, reached without a look at the body's first cache line or its object.
    const uint32_t pose = solid.placement.pose;
    const Vec2 centre = FromBox2D(solid.box->GetPosition());
    // A box that stayed where it was leaves the pose unwritten.
    if (centre != solid.leftAt - solid.toObject) Poses::SetPosition(pose, centre + solid.toObject);
    // Read back instead of computed, because the next HandOver looks for an exact match.
    solid.leftAt = Poses::Matrix(pose).origin;
    Rigidbody& body = *solid.body;
    // A sleeping body can be shoved aside, but does not pick up speed from it.
    if (!body._sleeping) body._velocity = FromBox2D(solid.box->GetLinearVelocity());
}

}  // namespace ww
