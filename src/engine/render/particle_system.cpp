/*
 * Throws particles and draws them from a solved formula instead of moving them step by step.
 * `Play` and `Emit` add to `_owed` and wake the renderer; `Advance` then ages the particles, drops
 * the dead, adds what `rate` yields and throws the whole part of the debt. `Draw` works out place,
 * turn and colour from how a particle was thrown and its age, so it changes no state.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/render/draw_list.h"

namespace ww {
namespace {

// `Draw` divides by the lifetime, so it must not be 0 even when the authored range is.
constexpr float kShortestLife = 1e-3f;
/// Less than this would drown the solved motion in rounding.
constexpr float kLeastDrag = 0.01f;

/// Apart from the game's source, so that the quality setting cannot change a battle.
struct ParticleRandom : RandomStream {};

float Pick(Vec2 range) {
    return PerRun<ParticleRandom>().Range(range.x, range.y);
}

float Around(float width) {
    return Pick({-width / 2, width / 2});
}

float QualityShare() {
    return Device::Get().quality > 0 ? 1 : 0.5f;
}

}  // namespace

WW_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Schema& schema) {
    MovingRenderer::Describe(schema);
    schema.Required("sprite", sprite);
    schema.Field("playOnEnable", playOnEnable);
    schema.Field("loop", loop);
    schema.Field("duration", duration);
    schema.Field("burst", burst);
    schema.Field("rate", rate);
    schema.Field("maxParticles", maxParticles);
    schema.Field("local", local);
    schema.Field("radius", radius);
    schema.Field("box", box);
    schema.Field("direction", direction);
    schema.Field("spread", spread);
    schema.Field("lifetime", lifetime);
    schema.Field("speed", speed);
    schema.Field("size", size);
    schema.Field("rotation", rotation);
    schema.Field("spin", spin);
    schema.Field("align", align);
    schema.Field("gravity", gravity);
    schema.Field("drag", drag);
    schema.Field("colors", colors);
    schema.Field("colorOverLife", colorOverLife);
    schema.Field("sizeOverLife", sizeOverLife);
    schema.Property<&ParticleSystem::IsEmitting, &ParticleSystem::SetEmitting>("emitting", this);
    schema.Handler("Play", this, &ParticleSystem::Play);
    schema.Handler("Stop", this, &ParticleSystem::Stop);
    schema.Handler("Emit", this, &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    MovingRenderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    MovingRenderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::SetEmitting(bool emitting) {
    if (emitting != _emitting) emitting ? Play() : Stop();
}

void ParticleSystem::Play() {
    if (!IsLive()) return;
    _emitting = true;
    _elapsed = 0;
    Emit(burst);
}

void ParticleSystem::Emit(int count) {
    if (!IsLive()) return;
    // Rounding up keeps small bursts alive at half quality: 1 stays 1, and 5 becomes 3. It wakes
    // even for 0, because `Play` with no burst still needs `Advance` to emit by `rate`.
    _owed += std::ceil(count * QualityShare());
    Wake();
}

void ParticleSystem::Shift(Vec2 distance) {
    // Local particles keep their start in the object's space, so a world distance must be brought
    // there first.
    if (local) distance = Self().Matrix().Inverse().Vector(distance);
    for (Particle& particle : _particles) particle.start += distance;
}

ParticleSystem::Particle ParticleSystem::Throw(const Affine& space) const {
    // When particles live in the world, gravity takes on the object's scale but not its turn, so
    // it still pulls straight down.
    const float scale = Length(space.y);
    const Vec2 heading = Direction(direction + Around(spread));
    const Vec2 scatter{Around(box.x), Around(box.y)};
    return {.start = space.Point(scatter + heading * Pick(radius)),
            .velocity = space.Vector(heading * Pick(speed)),
            .gravity = gravity * scale,
            .age = 0,
            .lifetime = std::max(Pick(lifetime), kShortestLife),
            .size = Pick(size) * scale,
            .rotation = Pick(rotation),
            .spin = Pick(spin),
            .color = colors.empty() ? kWhite : colors[PerRun<ParticleRandom>().Next() % colors.size()]};
}

bool ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_emitting) {
        // Without `loop` only the time left in `duration` counts: at 0.95 of 1 second, a step of
        // 0.1 yields 0.05 seconds of `rate`.
        _owed += rate * QualityShare() * (loop ? seconds : std::min(seconds, duration - _elapsed));
        _elapsed += seconds;
        if (_elapsed >= duration) loop ? Play() : Stop();
    }

    // Most systems owe nothing in a frame, and the fields that throwing reads lie on other cache lines.
    if (_owed >= 1) {
        // What finds no room is dropped, not saved up: with 3.4 owed and room for 2, two are
        // thrown and 0.4 stays.
        const int count = std::min(FloorToInt(_owed), maxParticles - ParticleCount());
        _owed -= std::floor(_owed);
        for (int i = 0; i < count; ++i) _particles.push_back(Throw(local ? Affine{} : DrawnMatrix()));
    }
    return IsPlaying();
}

void ParticleSystem::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    if (!sprite) return;
    const Affine space = local ? toScreen * DrawnMatrix() : toScreen;
    const Rect& drawn = sprite.WorldRect();
    // Scaled to a width of 1, so that `size` is the width and the height keeps the sprite's
    // proportions: a sprite of 2 by 1 at size 0.3 is drawn 0.3 by 0.15.
    const Rect unitWide{drawn.min / drawn.Size().x, drawn.max / drawn.Size().x};
    Paint paint = BasePaint(alpha);
    const Color tint = paint.tint;

    for (const Particle& particle : _particles) {
        // Motion under constant gravity and linear drag, solved.
        const float age = particle.age;
        const bool dragged = drag > kLeastDrag;
        // At age 1 with a drag of 1, `kept` is 0.37, `coasted` 0.63 and `fallen` 0.37; without
        // drag they are 1, 1 and 0.5.
        const float kept = dragged ? std::exp(-drag * age) : 1;
        const float coasted = dragged ? (1 - kept) / drag : age;
        const float fallen = dragged ? (age - coasted) / drag : age * age / 2;
        const Vec2 pull{0, -particle.gravity};
        const Vec2 position = particle.start + particle.velocity * coasted + pull * fallen;
        const float heading = align ? Heading(particle.velocity * kept + pull * coasted) : 0;

        const float life = age / particle.lifetime;
        const Affine pose = Affine::Of(position, heading + particle.rotation + particle.spin * age,
                                       Vec2(particle.size * sizeOverLife.Evaluate(life)));
        paint.tint = tint * particle.color * colorOverLife.Evaluate(life);
        list.Add(sprite, unitWide, space * pose, paint);
    }
}

}  // namespace ww
