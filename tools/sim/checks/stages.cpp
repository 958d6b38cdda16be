/*
 * Reads each stage's sheet through the downloader, links its rows to enemies and backgrounds, and
 * checks that the rows can be played. On the way it gathers the enemy ids that stages and
 * summoners use, and at the end compares them with the enemy tables.
 */
#include "battle/entity/enemy_data.h"
#include "battle/field/background_manager.h"
#include "data/sheet/rows.h"
#include "data/sheet/sheet_downloader.h"
#include "data/stage/stage_sheet_reader.h"
#include "driver/battle_plan.h"
#include "engine/core/assets.h"
#include "engine/core/words.h"
#include "engine/scene/xml.h"
#include "engine/text/localization.h"
#include "sim/check.h"

namespace ww::sim {
namespace {

void CheckRow(const EnemyInfo& row, const StageInfo& stage) {
    const EnemyData& enemy = *row.enemyData;
    if (row.summonDelay <= 0) Fail("the delay must be above 0");
    if (row.healthMultiply <= 0) Fail("the health multiplier must be above 0");
    // A boss row from 60 to 60.5 fails, and so does one that starts exactly at the stage's end.
    if (enemy.enemyType == EnemyType::Boss &&
        (row.summonEndTime < row.summonStartTime + 1 || row.summonStartTime >= stage.stageEndTime))
        Fail("a boss row must start within the stage and last a second, or the stage cannot be won");
    if (enemy.enemyType == EnemyType::Wall &&
        (enemy.moveSets.empty() || MarchDirection(enemy.moveSets[0].moveSetID) == Vec2{}))
        Fail("a wall needs a Clamp move set");
}

/// Minions are in no row: the templates of those who summon them name their ids.
void CollectSummoned(const XmlElement& element, std::set<int>& ids) {
    // Attributes are not told apart by name: any text that is a whole number goes in. Numbers that
    // are no enemy's id do no more than sit in the set.
    for (const XmlAttribute& attribute : element.attributes)
        if (const auto id = ExactNumber<int>(attribute.text)) ids.insert(*id);
    for (const XmlElement& child : element.children) CollectSummoned(child, ids);
}

}  // namespace

WW_CHECK(Stages) {
    // Filled by the sheets and then by the templates, and read only after both; reading it earlier
    // would report enemies as unmet.
    std::set<int> met;
    for (const BattlePlan& plan : BattlePlan::AllStages()) {
        const std::string sheet = StageSheetReader::SheetName(plan.type, plan.stage);
        findings.Try([&] {
            Within("sheets/" + sheet + ".csv", [&] {
                StageData stage;
                // The sheet arrives through a callback, and the lines below use it at once, so
                // they count on the callback having run by the time the call returns.
                SheetDownloader::DownloadStage(sheet, [&](StageData read) { stage = std::move(read); });
                // Turns ids into pointers. CheckRow dereferences enemyData, so linking has to come
                // first.
                stage.Link([&](int id) { return EnemyTable::Of(plan.type).Find(id); }, BackgroundTable::Get);
                if (!stage.stageInfo.backgroundResource)
                    Fail("there is no background '{}'", stage.stageInfo.backgroundID);
                // A loop of its own, ahead of the row checks: a bad row ends this sheet, and the
                // enemies in the rows after it would otherwise be reported as met in no stage.
                for (const EnemyInfo& row : stage.enemyInfos) met.insert(row.enemyID);
                for (size_t i = 0; i < stage.enemyInfos.size(); ++i)
                    Within(fmt::format("row {}", i + 1), [&] { CheckRow(stage.enemyInfos[i], stage.stageInfo); });
            });
        });
    }

    findings.Try([&] {
        for (const std::string& file : Assets::List("templates/enemies", ".xml"))
            CollectSummoned(XmlElement::Load("templates/enemies/" + file + ".xml"), met);
        for (const StageType type : EnumValues<StageType>()) {
            for (const EnemyData& enemy : EnemyTable::Of(type).enemyIDs) {
                // Added and not thrown, so that an enemy can have both faults and the walk
                // continues. An enemy listed for several stage types gives the same text and
                // counts once.
                if (!met.contains(enemy.id)) findings.Add(fmt::format("enemy {} is met in no stage", enemy.id));
                if (!Localization::Has("EnemyName", enemy.enemyName))
                    findings.Add(fmt::format("enemy {}: EnemyName has no entry '{}'", enemy.id, enemy.enemyName));
            }
        }
    });
}

}  // namespace ww::sim
