#pragma once

#include <vector>

#include "engine/core/math.h"

namespace ww {

class Source;

/// A colour over the times 0 to 1, authored as one colour or as keys: "0: #fff | 0.6: #fc3 | 1: #f300".
class Gradient {
public:
    Gradient(Color color = kWhite) : _keys{{0, color}} {}
    Gradient(Color from, Color to) : _keys{{0, from}, {1, to}} {}

    Color Evaluate(float time) const;

private:
    friend void ReadValue(const Source& source, Gradient& gradient);

    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> _keys;
};

void ReadValue(const Source& source, Gradient& gradient);

}  // namespace ww
