#pragma once

#include <vector>

#include "engine/motion/ease.h"

namespace ww {

class Source;

/// A number over time, authored as an ease name or as keys: "0: 0 | 0.3 OutSine: -0.2 | 1 InQuad: 1". A key's ease
/// leads up to it and is linear when left out. Outside its keys a curve is flat.
class Curve {
public:
    /// From 0 to 1 over the times 0 to 1.
    Curve(Ease ease = Ease::Linear) : _keys{{0, 0, Ease::Linear}, {1, 1, ease}} {}
    /// A straight line over the times 0 to 1.
    Curve(float from, float to) : _keys{{0, from, Ease::Linear}, {1, to, Ease::Linear}} {}

    float Evaluate(float time) const;

private:
    friend void ReadValue(const Source& source, Curve& curve);

    struct Key {
        float time, value;
        Ease ease;
    };
    std::vector<Key> _keys;
};

}  // namespace ww
