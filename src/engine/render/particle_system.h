#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/moving_renderer.h"
#include "engine/render/sprite.h"

namespace ww {

/// Throws small sprites. Lengths are in the object's own units, so canvas units among the UI. A `Vec2` marked "range"
/// holds the least and the most, and each particle draws its own value. Deactivation clears the particles.
class ParticleSystem final : public MovingRenderer {
public:
    void Describe(Schema& schema) override;

    /// Throws the burst, and emits for `duration` from now. Particles that are in the air stay.
    void Play();
    /// Ends the emission; particles that are in the air live on.
    void Stop() { _emitting = false; }
    void Clear() {
        _particles.clear();
        _owed = 0;
    }
    /// They appear at the end of the frame, so a pool may activate an object first and place it afterwards.
    void Emit(int count);
    /// Moves the particles that are in the air, in the world.
    void Shift(Vec2 distance);

    bool IsEmitting() const { return _emitting; }
    bool IsPlaying() const { return _emitting || _owed >= 1 || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    bool MayShowIn(const Rect&) const override { return !_particles.empty(); }
    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

    Sprite sprite;
    bool playOnEnable = true;
    /// Starts over, with the burst, after each `duration`.
    bool loop = false;
    float duration = 1;
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    int maxParticles = 200;
    /// The particles move with the object instead of staying where they were thrown.
    bool local = false;

    /// Range: how far from the origin a particle starts, along its heading.
    Vec2 radius{};
    /// A box around the origin in which the start is scattered.
    Vec2 box{};
    /// Degrees counter-clockwise from the object's up, and the width of the fan around that.
    float direction = 0, spread = 360;
    /// Ranges: seconds, units a second, the sprite's width, degrees, degrees a second.
    Vec2 lifetime{1, 1}, speed{1, 1}, size{0.3f, 0.3f}, rotation{}, spin{};
    /// Turns each particle's up along its path.
    bool align = false;
    /// Downward, in units a second squared.
    float gravity = 0;
    /// Speed falls to 1/e in 1/`drag` seconds.
    float drag = 0;
    /// Each particle takes one of these, if there are any.
    std::vector<Color> colors;
    Gradient colorOverLife{kWhite, kWhite.WithAlpha(0)};
    /// A factor on the size.
    Curve sizeOverLife{1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;

private:
    /// How it was thrown; where it is now follows from its age.
    struct Particle {
        Vec2 start, velocity;
        float gravity, age, lifetime, size, rotation, spin;
        Color color;
    };

    Particle Throw(const Affine& space) const;
    void SetEmitting(bool emitting);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0;
    /// Particles, and the fraction of one, that are yet to be thrown.
    float _owed = 0;
};

}  // namespace ww
