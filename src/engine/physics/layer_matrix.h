#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

struct XmlAttribute;

/// Which collision layers have to do with each other, from "settings/layers.xml". Both relations are mutual.
class LayerMatrix {
public:
    /// One bit for each layer.
    using Mask = uint16_t;

    LayerMatrix();

    int Count() const { return static_cast<int>(_layers.size()); }
    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    /// The layers whose contacts with this one are reported.
    Mask Meets(int layer) const { return _layers[layer].meets; }
    /// The layers whose solid colliders cannot pass those of this one: the ones it meets, and the ones it only blocks.
    Mask Blocks(int layer) const { return _layers[layer].meets | _layers[layer].blocks; }

private:
    struct Layer {
        std::string name;
        Mask meets = 0, blocks = 0;
    };

    void Relate(int layer, const XmlAttribute* others, Mask Layer::*relation);

    std::vector<Layer> _layers;
};

}  // namespace ww
