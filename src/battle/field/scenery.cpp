/*
 * Holds two separate components: one hides a sprite and its collider during the boss phase, the
 * other fills a tile with randomly scattered prefabs.
 */
#include "battle/field/scenery.h"

#include "battle/flow/game_management.h"
#include "battle/util/in_game_util.h"
#include "battle/wave/wave_manager.h"
#include "engine/core/random.h"

namespace ww {

WW_COMPONENT(Blocker);
WW_COMPONENT(RandomObjectPlacer);

void Blocker::Start() {
    _sprite = Get<SpriteRenderer>();
    _col = Get<Collider>();
    if (_sprite)
        _sprite->order = _col ? 0 : -10;
    else
        SetEnabled(false);
}

void Blocker::FixedUpdate() {
    // Hiding is immediate, but a hidden sprite returns only while out of view, so that it does not
    // pop up on screen. The sprite's own enabled flag remembers which case applies.
    const bool shown =
        !Battle().waveManager->BossPhase() && (_sprite->Enabled() || !InGameUtil::CheckCameraPos(Position(), 0.1f));
    _sprite->SetEnabled(shown);
    if (_col) _col->SetEnabled(shown);
}

void RandomObjectPlacer::ObjectInfo::Describe(Schema& schema) {
    schema.Field("targetObject", targetObject);
    schema.Required("spawnPercent", spawnPercent);
}

void RandomObjectPlacer::Describe(Schema& schema) {
    schema.Field("parentObject", parentObject);
    schema.Field("targetObjectList", targetObjectList);
    schema.Required("rect", rect);
    schema.Field("distance", distance);
    schema.Field("randomPower", randomPower);
    schema.Handler("PlaceObject", this, &RandomObjectPlacer::PlaceObject);
}

void RandomObjectPlacer::PlaceObject() {
    const Vec2 first = glm::floor(rect.min / distance), cells = glm::floor(rect.max / distance) - first;
    const int rows = ToInt(cells.y), count = std::max(ToInt(cells.x), 0) * std::max(rows, 0);

    std::vector<Prefab> grid;
    for (const ObjectInfo& info : targetObjectList)
        grid.insert(grid.end(), std::max(FloorToInt(info.spawnPercent * static_cast<float>(count)), 0),
                    info.targetObject);
    // Pads the grid with empty prefabs, or cuts the last entries when the shares add up to more
    // than 1. A share of 0.25 over 40 cells fills 10.
    grid.resize(count);
    for (int i = 0; i < 500 && count > 0; ++i) std::swap(grid[0], grid[Random::Range(0, count)]);

    for (const auto& child : parentObject->Children()) child->Destroy();
    for (int cell = 0; cell < count; ++cell) {
        if (!grid[cell]) continue;
        const Vec2 jitter{Random::Value(), Random::Value()};
        // Cells run column by column: with 5 rows, cell 7 is column 1, row 2.
        const Vec2 corner = first + Vec2(cell / rows, cell % rows);
        grid[cell].Instantiate(parentObject).SetLocalPosition(corner * distance + jitter * randomPower);
    }
}

}  // namespace ww
