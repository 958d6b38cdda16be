/*
 * Loads the battle sprite settings into a two-level map, group first and id second, and answers
 * lookups from it. `Find` and `Get` share the one `SpriteTable` that `PerRun` holds; `Get` builds
 * on `Find` and turns an empty result into an error.
 */
#include "battle/util/sprite_table.h"

#include "engine/core/ordered_map.h"
#include "engine/core/per_run.h"
#include "engine/scene/schema.h"

namespace ww {
namespace {

struct Entry {
    void Describe(Schema& schema) {
        schema.Required("id", spriteID);
        schema.Required("sprite", sprite);
    }

    std::string spriteID;
    Sprite sprite;
};

struct SpriteGroup {
    void Describe(Schema& schema) {
        schema.Required("id", groupID);
        schema.Field("prefix", prefix);
        schema.Field("list", list);
    }

    std::string groupID;
    /// Every sprite whose name starts like this belongs to the group, under the rest of its name.
    std::string prefix;
    std::vector<Entry> list;
};

struct SpriteTable {
    SpriteTable() {
        for (const SpriteGroup& group : ReadAsset<std::vector<SpriteGroup>>("settings/battle_sprites.xml")) {
            auto& sprites = groups.GetOrAdd(group.groupID);
            // The listed entries go in before the sprites found by prefix, so under the same id
            // the listed one stays.
            for (const Entry& entry : group.list) sprites.TryAdd(entry.spriteID, entry.sprite);
            // Every name starts with an empty prefix, so without this test such a group would take
            // in all sprites. With the prefix "icon_", the sprite "icon_sword" gets the id
            // "sword".
            if (group.prefix.empty()) continue;
            for (const Sprite sprite : Sprite::All(group.prefix))
                sprites.TryAdd(sprite.Name().substr(group.prefix.size()), sprite);
        }
    }

    OrderedMap<std::string, OrderedMap<std::string, Sprite>> groups;
};

}  // namespace

Sprite SpriteInfo::Find(std::string_view group, std::string_view id) {
    const auto* sprites = PerRun<SpriteTable>().groups.Find(group);
    return sprites ? sprites->ValueOr(id) : Sprite();
}

Sprite SpriteInfo::Get(std::string_view group, std::string_view id) {
    if (const Sprite sprite = Find(group, id)) return sprite;
    Fail("settings/battle_sprites.xml: the group '{}' has no '{}'", group, id);
}

}  // namespace ww
