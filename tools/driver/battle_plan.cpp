/*
 * Decides which battle to play and brings a game into it. A plan comes from text such as "gold:3"
 * or from listing the stages whose sheets exist, and Enter then signs in, adjusts progress and
 * gear in the models, and starts the battle last, so that the battle begins with them in place.
 * Stages count from 1 in text and from 0 in the plan.
 */
#include "driver/battle_plan.h"

#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/models/upgrade_model.h"
#include "data/config/remote_config.h"
#include "data/setting/equipment_setting.h"
#include "data/stage/stage_sheet_reader.h"
#include "engine/core/assets.h"
#include "engine/core/words.h"

namespace ww {
namespace {

// The position of a name is the value of its StageType: ForStage casts one way and Name the other,
// so the order here must follow the enum.
constexpr std::string_view kTypeNames[] = {"main", "gold", "ranking"};
/// The main stage that a player has reached by the time he takes on each further floor of a content.
constexpr int kStagesPerGoldFloor = 5, kStagesPerRankingFloor = 2;

// Rows of the par gear file are read through Describe, but Enter also builds one from a plain list
// of values, so the order of the fields matters.
struct Outfit {
    void Describe(Schema& schema) {
        schema.Required("rank", rank);
        schema.Required("level", level);
        schema.Required("parts", parts);
    }

    ItemRank rank = ItemRank::Common;
    int level = 1;
    std::vector<EquipmentParts> parts;
};

bool Exists(StageType type, int stage) {
    // The sign is tested first: "main:0" becomes stage -1 and is refused without a look at the
    // sheets.
    return stage >= 0 && Assets::Exists("sheets/" + StageSheetReader::SheetName(type, stage) + ".csv");
}

void Wear(GameDriver& driver, const Outfit& outfit) {
    auto& owned = driver.Get<EquipmentModel>().equipmentList;
    owned.clear();
    for (const EquipmentParts part : outfit.parts)
        owned.push_back(MakeEquipment({"item_" + ToString(part) + "_0", outfit.rank, part, outfit.level, true}));
}

void LearnEverything(UpgradeModel& upgrades) {
    for (auto& [type, active] : upgrades.abilityDic) active = true;
    // A type beyond the end of the configured array throws here.
    for (auto& [type, level] : upgrades.InfinityAbilityDic)
        level = RemoteConfig::Get().InfinityAbilityMaxLvArr.at(static_cast<size_t>(type));
}

}  // namespace

BattlePlan BattlePlan::ForStage(std::string_view text) {
    const auto words = Words(text, ":");
    // Text without exactly two words gets the end pointer and no number, so all malformed input
    // fails in the one check below.
    const auto* name = words.size() == 2 ? std::ranges::find(kTypeNames, words[0]) : std::end(kTypeNames);
    const auto number = words.size() == 2 ? ExactNumber<int>(words[1]) : std::nullopt;
    if (name == std::end(kTypeNames) || !number) Fail("--stage: '{}' is not main:N, gold:N or ranking:N", text);

    const BattlePlan plan{static_cast<StageType>(name - kTypeNames), *number - 1};
    if (!Exists(plan.type, plan.stage)) Fail("--stage: there is no stage {}", text);
    return plan;
}

std::vector<BattlePlan> BattlePlan::AllStages() {
    std::vector<BattlePlan> plans;
    for (const StageType type : {StageType::Default, StageType::Gold})
        for (int stage = 0; Exists(type, stage); ++stage) plans.push_back({type, stage});
    plans.push_back({StageType::Ranking});
    return plans;
}

std::string BattlePlan::Name() const {
    return fmt::format("{}:{}", kTypeNames[static_cast<int>(type)], stage + 1);
}

void BattlePlan::Enter(GameDriver& driver) const {
    driver.SignIn();
    auto& progress = driver.Get<PlayerModel>();
    // Progress is raised, never lowered.
    if (type == StageType::Default) progress.maxStage = std::max(progress.maxStage, stage);

    if (gear == Gear::Par) {
        const auto outfits = ReadAsset<std::vector<Outfit>>("settings/par_gear.xml");
        const int pace = type == StageType::Gold ? kStagesPerGoldFloor : kStagesPerRankingFloor;
        // Rows are indexed by main stage from 0. The second gold floor is stage 1, giving 2 * 5 -
        // 1 = 9, the row of main:10. Stages past the table use its last row.
        const size_t reached = type == StageType::Default ? stage : (stage + 1) * pace - 1;
        Wear(driver, outfits.at(std::min(reached, outfits.size() - 1)));
    } else if (gear == Gear::Max) {
        const int level = driver.Get<EquipmentSetting>().EquipmentMaxLevelDic.At(ItemRank::Legend);
        Wear(driver, {ItemRank::Legend, level, EnumValues<EquipmentParts>()});
        LearnEverything(driver.Get<UpgradeModel>());
    }
    driver.EnterBattle(stage, type);
}

}  // namespace ww
