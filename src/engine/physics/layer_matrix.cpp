/*
 * Builds the table of layer relations from the settings and looks layers up by name. The
 * constructor first collects the names, then resolves the relations into bit masks, in which a
 * layer's index is its bit. CollisionLayer holds such an index, found through the per-run matrix.
 */
#include "engine/physics/layer_matrix.h"

#include <algorithm>
#include <limits>

#include "engine/core/per_run.h"
#include "engine/physics/collision_layer.h"
#include "engine/scene/schema.h"

namespace ww {

LayerMatrix::LayerMatrix() {
    const XmlElement& root = XmlElement::Load("settings/layers.xml");
    for (const XmlElement& element : root.children) {
        std::string name, relation;
        Schema::Load(element, nullptr, [&](Schema& schema) {
            schema.Required("name", name);
            schema.Field("meets", relation);
            schema.Field("blocks", relation);
        });
        if (IndexOf(name) >= 0) element.place.Fail(fmt::format("there is a layer '{}' already", name));
        // Checked before the layer is added: a 16-bit mask takes indices 0 to 15, so the
        // seventeenth layer fails.
        if (Count() == std::numeric_limits<Mask>::digits) element.place.Fail("too many layers");
        _layers.push_back({name});
    }
    // A second pass, because a layer may name one that comes after it. Each child has added
    // exactly one layer, so both lists share their indices.
    for (int layer = 0; layer < Count(); ++layer) {
        Relate(layer, root.children[layer].Find("meets"), &Layer::meets);
        Relate(layer, root.children[layer].Find("blocks"), &Layer::blocks);
    }
}

void LayerMatrix::Relate(int layer, const XmlAttribute* others, Mask Layer::*relation) {
    if (!others) return;
    for (const Source& name : Source(*others).Items()) {
        const int other = IndexOf(name.Text());
        if (other < 0) name.Fail(fmt::format("unknown layer '{}'", name.Text()));
        // Set on both sides to keep the relation mutual: if layer 0 names layer 2, layer 0 gains
        // the value 4 and layer 2 the value 1.
        _layers[layer].*relation |= 1 << other;
        _layers[other].*relation |= 1 << layer;
    }
}

int LayerMatrix::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_layers, name, &Layer::name);
    return found == _layers.end() ? -1 : static_cast<int>(found - _layers.begin());
}

CollisionLayer::CollisionLayer(std::string_view name) : _index(PerRun<LayerMatrix>().IndexOf(name)) {
    if (_index < 0) Fail("unknown layer '{}'", name);
}

void ReadValue(const Source& source, CollisionLayer& layer) {
    if (PerRun<LayerMatrix>().IndexOf(source.Text()) < 0) source.Fail(fmt::format("unknown layer '{}'", source.Text()));
    layer = CollisionLayer(source.Text());
}

}  // namespace ww
