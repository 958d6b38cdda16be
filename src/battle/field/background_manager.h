#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace ww {

class BackgroundObject;
class ObjectPool;
class Player;
struct StageData;

/// A stage's ground: one tile, repeated along each axis that it does not bound.
struct BackgroundResource {
    void Describe(Schema& schema);

    /// A stage whose background has "S-" in its id drops no scrolls.
    std::string backgroundID;
    Prefab backgroundObject;
    /// The step from tile to tile.
    Vec2 size{};
};

/// `assets/settings/backgrounds.xml`.
struct BackgroundTable {
    static const std::vector<BackgroundResource>& Resources();
    /// Null for an unknown id.
    static const BackgroundResource* Get(std::string_view id);
};

/// Lays the tiles, moves them ahead of the hero, and decides where boxes stand.
class BackgroundManager : public Component {
public:
    void Describe(Schema& schema) override;

    /// Also sets the battle's stage arena.
    void Init(Player& player, const StageData& stageData);
    Color BackgroundColor() const;
    /// For each slot of the tile at this place, whether it wants a box. Drawn at the first call for the place.
    std::vector<bool>& BoxData(Vec2 tilePosition, size_t slots);

private:
    BackgroundObject& AddTile(Vec2 position);
    Routine WrapTiles(Vec2 step);
    Routine RefreshBox();

    Ref<ObjectPool> _spriteObjPool;
    Ref<Player> _player;
    std::vector<Ref<BackgroundObject>> _tiles;
    std::map<std::pair<float, float>, std::vector<bool>> _boxData;
};

/// One tile. Its children "LD" and "RT", when it has them, are the corners of the stage arena.
class BackgroundObject : public Component {
public:
    void Describe(Schema& schema) override;

    /// The world position of a child; zero when there is none.
    Vec2 Corner(std::string_view name) const;
    /// Brings the slots in line with what they want, but only out of sight.
    void CreateBox(BackgroundManager& manager);

    std::vector<Ref<Object>> boxPosList;
    Color backgroundColor;

private:
    void PlaceBox(int slot);

    /// Per slot: the game time until which it stays empty after its box broke.
    std::map<int, float> _respawnTimes;
};

}  // namespace ww
