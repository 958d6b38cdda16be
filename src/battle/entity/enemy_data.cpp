/*
 * Reads the enemy records of each run type from XML and finds them by id. The first request loads
 * every table at once: an index names the rosters of each type, and their records are joined into
 * one list. Lookups return pointers into these lists.
 */
#include "battle/entity/enemy_data.h"

#include <map>

#include "engine/scene/schema.h"

namespace ww {
namespace {

struct TableSource {
    void Describe(Schema& schema) {
        schema.Required("type", type);
        schema.Required("rosters", rosters);
    }

    // `Tables` unpacks the two fields by position, so their order matters.
    StageType type = StageType::Default;
    std::vector<std::string> rosters;
};

struct Tables {
    Tables() {
        // Records keep the order of the rosters and of the entries within them, which decides the
        // one `Find` returns when an id occurs twice.
        for (const auto& [type, rosters] : ReadAsset<std::vector<TableSource>>("settings/enemy_tables.xml"))
            for (const std::string& roster : rosters)
                for (EnemyData& data : ReadAsset<std::vector<EnemyData>>("settings/enemies/" + roster + ".xml"))
                    byType[type].enemyIDs.push_back(std::move(data));
    }

    std::map<StageType, EnemyTable> byType;
};

}  // namespace

void EnemyData::Describe(Schema& schema) {
    schema.Required("id", id);
    schema.Required("name", enemyName);
    schema.Required("sprite", enemySprite);
    schema.Field("animator", entityAnimatorInfo);
    schema.Field("type", enemyType);
    // The type has to be read before this, as it decides whether a missing template is an error.
    if (enemyType == EnemyType::Normal || enemyType == EnemyType::Wall)
        schema.Optional("prefab", specialPrefab);
    else
        schema.Required("prefab", specialPrefab);
    schema.Field("ignoreMoveSet", ignoreMoveSet);
    schema.Field("moveSets", moveSets);
    schema.Field("betterReward", betterReward);
    schema.Field("shadowSize", shadowSize);
}

const EnemyTable& EnemyTable::Of(StageType type) {
    // A type gets an entry only with its first record, so `at` throws for one that has none.
    return PerRun<Tables>().byType.at(type);
}

const EnemyData* EnemyTable::Find(int enemyID) const {
    const auto found = std::ranges::find(enemyIDs, enemyID, &EnemyData::id);
    return found == enemyIDs.end() ? nullptr : &*found;
}

const EnemyData& EnemyTable::Get(int enemyID) const {
    if (const EnemyData* data = Find(enemyID)) return *data;
    Fail("there is no enemy {}", enemyID);
}

void ReadValue(const Source& source, const EnemyData*& data) {
    data = EnemyTable::Of(StageType::Default).Find(Read<int>(source));
    if (!data) source.Fail(fmt::format("there is no enemy {}", source.Text()));
}

}  // namespace ww
