#pragma once

#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ww {

class Animator;
class Image;
class ParticleSystem;

/// One reel of the roulette: a strip of seven faces that scrolls round behind two shutters, on real time. It always
/// stops on its first face.
class Reel : public Component {
public:
    static constexpr int kFaces = 7;

    void Describe(Schema& schema) override;

    /// The strip's end repeats its start, so that it wraps without a seam.
    void SetFaces(const std::array<Sprite, kFaces>& faces);
    void TurnAtRandom();
    void Close();
    void Open(float seconds);
    /// One turn takes `seconds`.
    void Spin(float seconds);
    Tween Stop(float seconds);
    /// Open and stopped, at once.
    void Snap();

private:
    void Scroll(float offset);
    void Land();
    void PlaceShutters(float opening);

    /// Lights the frame with its states "Start" and "End".
    Ref<Animator> _selected;
    Ref<Object> _shutterUp, _shutterDown, _strip;
    std::vector<Ref<Image>> _items;
    Ref<ParticleSystem> _starEffect;
    float _offset = 0;
};

}  // namespace ww
