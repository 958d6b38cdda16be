#pragma once

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace ww {

class SpriteRenderer;

/// A decoration or obstacle that makes way for a boss fight, and comes back once nobody is looking.
class Blocker : public Component {
    void Start() override;
    void FixedUpdate() override;

    Ref<SpriteRenderer> _sprite;
    Ref<Collider> _col;
};

/// Scatters objects over a grid, for laying out a tile.
class RandomObjectPlacer : public Component {
public:
    struct ObjectInfo {
        void Describe(Schema& schema);

        Prefab targetObject;
        /// The share of the cells that get one.
        float spawnPercent = 0;
    };

    void Describe(Schema& schema) override;

    /// Replaces the children of `parentObject`.
    void PlaceObject();

    Ref<Object> parentObject;
    std::vector<ObjectInfo> targetObjectList;
    Rect rect;
    float distance = 1;
    /// How far an object may lie from its cell's corner.
    float randomPower = 0;
};

}  // namespace ww
