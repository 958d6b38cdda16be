/*
 * Lays pooled ground tiles around the origin and keeps them under the player with two routines.
 * One carries tiles left behind to the far side of the grid; the other draws anew, every five
 * seconds, which slots want a box and lets each tile act on it. The wishes are stored by tile
 * position, not by tile, so a moved tile takes up those of its new place. `Init` comes first,
 * since it sets the player, the pool's prefab and the arena that the rest relies on.
 */
#include "battle/field/background_manager.h"

#include "battle/entity/obstacles.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/pool/object_pool.h"
#include "battle/util/in_game_util.h"
#include "engine/core/random.h"

namespace ww {
namespace {

constexpr float kBoxChance = 0.4f;
constexpr float kBoxRespawnSeconds = 40;
// Must equal the number of columns and rows laid in `Init`, or a wrapped tile would land on
// another or leave a gap.
constexpr int kTilesAcross = 4;

struct Backgrounds {
    std::vector<BackgroundResource> resources = ReadAsset<std::vector<BackgroundResource>>("settings/backgrounds.xml");
};

void DrawBoxes(std::vector<bool>& wanted) {
    // The elements of a `vector<bool>` are proxies, so the copy in `flag` still writes into the
    // vector.
    for (auto flag : wanted) flag = Random::Value() <= kBoxChance;
}

}  // namespace

WW_COMPONENT(BackgroundManager);
WW_COMPONENT(BackgroundObject);

void BackgroundResource::Describe(Schema& schema) {
    schema.Required("id", backgroundID);
    schema.Field("tile", backgroundObject);
    schema.Required("size", size);
}

const std::vector<BackgroundResource>& BackgroundTable::Resources() {
    return PerRun<Backgrounds>().resources;
}

const BackgroundResource* BackgroundTable::Get(std::string_view id) {
    const auto found = std::ranges::find(Resources(), id, &BackgroundResource::backgroundID);
    return found == Resources().end() ? nullptr : &*found;
}

void BackgroundManager::Describe(Schema& schema) {
    schema.Field("tilePool", _spriteObjPool);
}

void BackgroundManager::Init(Player& player, const StageData& stageData) {
    const BackgroundResource* resource = stageData.stageInfo.backgroundResource;
    if (!resource) Fail("there is no background '{}'", stageData.stageInfo.backgroundID);
    _player = &player;
    _spriteObjPool->poolingObjectPrefab = resource->backgroundObject;

    // The first tile lies at the origin and is needed before the others, because its corner
    // markers say which axes are bounded.
    const BackgroundObject& first = AddTile({});
    const Arena arena{{first.Corner("LD"), first.Corner("RT")}};
    Battle().masterRect = arena;
    if (arena.IsSet()) player.SetPosition(arena.Centre());

    // A bounded axis gets a step of 0, which keeps the loop below from repeating tiles along it.
    // With neither axis bounded there are 16 tiles, with one bounded 4, and with both only the
    // first.
    const Vec2 step{arena.BoundsX() ? 0 : resource->size.x, arena.BoundsY() ? 0 : resource->size.y};
    for (const float column : {-2.f, -1.f, 0.f, 1.f})
        for (const float row : {-2.f, -1.f, 0.f, 1.f})
            if ((column != 0 || row != 0) && (column == 0 || step.x > 0) && (row == 0 || step.y > 0))
                AddTile(Vec2{column, row} * step);

    if (step != Vec2{}) StartRoutine(WrapTiles(step));
    StartRoutine(RefreshBox());
}

BackgroundObject& BackgroundManager::AddTile(Vec2 position) {
    BackgroundObject& tile = *_tiles.emplace_back(&_spriteObjPool->GetObject<BackgroundObject>(position));
    BoxData(position, tile.boxPosList.size());
    return tile;
}

Color BackgroundManager::BackgroundColor() const {
    return _tiles.at(0)->backgroundColor;
}

// `slots` counts only when the place is new. Keys are exact floats, so a tile must return to
// precisely the same position to find its wishes again. The reference stays valid while other
// places are added, as map nodes do not move.
std::vector<bool>& BackgroundManager::BoxData(Vec2 tilePosition, size_t slots) {
    const auto [entry, added] = _boxData.try_emplace({tilePosition.x, tilePosition.y}, slots);
    if (added) DrawBoxes(entry->second);
    return entry->second;
}

Routine BackgroundManager::WrapTiles(Vec2 step) {
    // The view is narrower along one axis, so there a tile has to be more views away before it moves.
    const float aspect = Battle().camera->Aspect();
    // At an aspect of 0.5 the margin is 2 along x and 0 along y, so a tile wraps beyond -4 or 4.64
    // in x, but beyond -2 or 2.64 in y.
    const Vec2 margin = aspect < 1 ? Vec2{1 / aspect, 0} : Vec2{0, aspect};
    while (true) {
        const Vec2 before = _player->Position();
        co_await Seconds(0.1f);
        const Vec2 moved = _player->Position() - before;
        for (const auto& tile : _tiles) {
            const Vec2 seen = InGameUtil::GetCameraPos(tile->Position());
            Vec2 position = tile->Position();
            for (const int axis : {0, 1}) {
                // Only tiles behind the player's movement wrap, so one standing still moves none.
                // A tile at column -2 goes to column 2, just past the last one at 1.
                if (moved[axis] > 0 && seen[axis] < -2 - margin[axis]) position[axis] += kTilesAcross * step[axis];
                if (moved[axis] < 0 && seen[axis] > 2.64f + margin[axis]) position[axis] -= kTilesAcross * step[axis];
            }
            tile->SetPosition(position);
        }
    }
}

Routine BackgroundManager::RefreshBox() {
    co_await NextFrame();
    while (true) {
        // Places that no tile covers at the moment are drawn again too.
        for (auto& [place, wanted] : _boxData) DrawBoxes(wanted);
        for (const auto& tile : _tiles) tile->CreateBox(*this);
        co_await Seconds(5);
    }
}

void BackgroundObject::Describe(Schema& schema) {
    schema.Field("boxPosList", boxPosList);
    schema.Required("backgroundColor", backgroundColor);
}

Vec2 BackgroundObject::Corner(std::string_view name) const {
    const auto marker = Self().Find(name);
    return marker ? marker->Position() : Vec2{};
}

void BackgroundObject::CreateBox(BackgroundManager& manager) {
    std::vector<bool>& wanted = manager.BoxData(Position(), boxPosList.size());
    for (int i = 0; i < std::ssize(boxPosList); ++i) {
        const Object& slot = *boxPosList[i];
        if (InGameUtil::CheckCameraPos(slot.Position(), 0.05f)) continue;

        const bool occupied = slot.ChildCount() > 0;
        if (occupied == wanted[i]) {
            wanted[i] = false;
        } else if (occupied) {
            // Taking a box away asks for a wider margin outside the view than placing one does, 1
            // against 0.05.
            if (!InGameUtil::CheckCameraPos(slot.Position(), 1)) Battle().boxObjectPool->ReturnObject(slot.ChildAt(0));
        } else if (Time::Now() >= _respawnTimes[i]) {
            PlaceBox(i);
        }
    }
}

void BackgroundObject::PlaceBox(int slot) {
    Box& box = Battle().boxObjectPool->GetObject<Box>(boxPosList[slot]->Position());
    box.Init({});
    // Such a box does not become a child of the slot, so the slot still counts as empty at the
    // next pass.
    if (box.clampedOnFirstFrame) return;
    box.groupIndex = slot;
    box.groupInfo = Position();
    box.Self().SetParent(boxPosList[slot]);
    box.Self().SetLocalScale(Vec2(0.4f));
    box.OnEntityDead.Subscribe(this, [this, slot](EntityBase&) {
        // A box broken at 100 seconds keeps its slot empty until 140; after that a refresh must
        // also want one there while the slot is out of view.
        _respawnTimes[slot] = Time::Now() + kBoxRespawnSeconds;
        return true;
    });
}

}  // namespace ww
