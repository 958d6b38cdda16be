/*
 * Checks the shipped settings, charts, icons and sheets against each other. Most checks go through
 * Shipped::Check, which loads the settings into the current world and passes them to a function
 * that splits its work into At calls. A broken rule is raised with Fail or Require, ends the
 * innermost At around it, and lands in Findings with its place. A fault raised outside an At ends
 * the whole check, which is used where later steps depend on the rule.
 */
#include <algorithm>

#include "data/config/level_data.h"
#include "data/config/local_config.h"
#include "data/config/names.h"
#include "data/item/item_util.h"
#include "data/item/string_extension.h"
#include "data/media/addressable_manager.h"
#include "data/media/sprite_loader.h"
#include "data/setting/game_setting_installer.h"
#include "data/setting/game_settings.h"
#include "data/sheet/csv_reader.h"
#include "data/sheet/rows.h"
#include "data/skill/skill_data.h"
#include "data/stage/stage_sheet_reader.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "sim/check.h"

namespace ww::sim {
namespace {

// Stage indices run from 0 to MaxStage inclusive, hence the one more.
constexpr size_t kStageCount = LocalConfig::MaxStage + 1;

/// The shipped settings and charts, loaded as the game loads them, and the questions that the checks put to them.
class Shipped {
public:
    /// Settings that do not load are the only finding.
    static void Check(Findings& findings, void (*check)(Shipped&)) {
        // The settings are loaded inside the Try as well, so a failure there is recorded and
        // `check` is not called.
        findings.Try([&] {
            Shipped shipped(findings);
            check(shipped);
        });
    }

    /// Runs a part of a check; a fault ends only that part, and is found at `place`.
    void At(const std::string& place, const std::function<void()>& part) const {
        // Within sits inside Try, so the place is attached before the fault is recorded. Parts can
        // therefore follow one another in a loop, each with its own outcome.
        _findings.Try([&] { Within(place, part); });
    }

    // Fails instead of returning null, so callers can use the reference at once. Some call it for
    // that failure alone and drop the result.
    const ItemData& Item(const std::string& id) const {
        const ItemData* item = settings.itemSetting.ItemDataDic.Find(id);
        if (!item) Fail("the catalogue has no item '{}'", id);
        return *item;
    }

    template <class Items>
    void RequireGrantable(const Items& items) const {
        // `items` may be a list of pairs as well as a dictionary, so an id can come twice: ("a",
        // 5), ("a", 3) fails at the second pair.
        std::set<std::string> seen;
        for (const auto& [id, count] : items) {
            // An unknown id fails here, before its type or amount is looked at.
            const ItemType type = Item(id).itemType;
            if (type == ItemType::None || type == ItemType::Daily || type == ItemType::MissionPoint ||
                type == ItemType::Package)
                Fail("'{}' cannot be a reward", id);
            if (count <= 0 || !seen.insert(id).second) Fail("'{}' must occur once, with a positive amount", id);
        }
    }

    void CheckRewardTexts(std::string_view table, const std::vector<std::string>& texts) const {
        // Each text is parsed inside its own part, so one that cannot be read does not hide the
        // entries after it. Entries are counted from 1 in the findings.
        for (size_t i = 0; i < texts.size(); ++i)
            At(fmt::format("{}: entry {}", table, i + 1),
               [&] { RequireGrantable(RogueLikeUtil::GetItemList(texts[i])); });
    }

    GameSettings& settings;

private:
    // `settings` is bound first, through Install; the charts are then loaded into that same
    // object, so a check sees both.
    explicit Shipped(Findings& findings) : settings(Install()), _findings(findings) { settings.LoadShippedCharts(); }

    static GameSettings& Install() {
        // The bindings must be in the world's container before Inject asks for the settings. They
        // belong to the current world, which is why this relies on each check having a program of
        // its own.
        GameSettingInstaller::InstallBindings(World::Current().ProjectContainer());
        return *Inject<GameSettings>();
    }

    Findings& _findings;
};

void Require(bool holds, std::string_view rule) {
    if (!holds) Fail("{}", rule);
}

void RequireText(std::string_view table, std::string_view entry) {
    if (!Localization::Has(table, entry)) Fail("there is no text {}/{}", table, entry);
}

// Looks for a neighbouring pair whose left value is not below its right one. 10, 20, 30 passes;
// 10, 20, 20 fails on the equal pair. A single value passes, and an empty list fails.
void RequireStrictlyRising(const auto& values) {
    Require(!values.empty() && std::ranges::adjacent_find(values, std::greater_equal()) == values.end(),
            "the values must rise");
}

void CheckEquipmentItem(const Shipped& shipped, const ItemData& item) {
    const EquipmentSetting& equipment = shipped.settings.equipmentSetting;
    const EquipmentData& data = equipment.GetEquipmentData(item.itemId);
    // The id is rebuilt from the equipment's own id and rank and must give back the item's id. The
    // catalogue and the equipment data must also agree on the rank, and the equipment id must
    // contain the name of its part.
    Require(StringExtension::GetEquipmentItemId(data.equipmentId, data.itemRank) == item.itemId &&
                data.itemRank == item.itemRank && Contains(data.equipmentId, ToString(data.part)),
            "its id, rank and part disagree");
    // An equipment line must be in the catalogue at every rank, not just at the rank of this item.
    // A gap is found under each item of the line, as the place differs.
    for (const ItemRank rank : EnumValues<ItemRank>())
        shipped.Item(StringExtension::GetEquipmentItemId(data.equipmentId, rank));
    // The highest level may equal the number of cost rows but not exceed it: with 50 rows, 50
    // passes and 51 fails. The signed size keeps the comparison free of unsigned conversion.
    Require(equipment.EquipmentMaxLevelDic.At(data.itemRank) <= std::ssize(equipment.EquipmentUpgradeCostList),
            "its highest level has no cost row");
    RequireText("Equipment", "Equipment_" + data.equipmentId);
}

/// Any other rank would give two stocks one stored key.
void CheckMergePartRank(const ItemData& item) {
    Require(item.itemRank == ItemRank::Epic1 || item.itemRank == ItemRank::Unique1,
            "its rank must be Epic1 or Unique1");
    // Takes the part out of the id, builds the id again from part and rank, and expects the same
    // text. Other types that reach this function are held to the rank rule alone.
    if (item.itemType == ItemType::MergePart)
        Require(
            ItemUtil::GetEquipmentMergePartId(ItemUtil::GetMergePartPart(item.itemId), item.itemRank) == item.itemId,
            "its number and rank disagree");
}

void CheckCatalogue(Shipped& shipped) {
    for (const ItemData& item : shipped.settings.itemSetting.ItemDataDic.Values())
        shipped.At("ItemSetting: " + item.itemId, [&] {
            // Comes first because the branches below are chosen by the stored type.
            Require(StringExtension::GetItemType(item.itemId) == item.itemType, "its id names another type");
            // Equipment leaves here: its text is looked up by equipment id in the Equipment table,
            // not by item id in Items.
            if (item.itemType == ItemType::Equipment) return CheckEquipmentItem(shipped, item);
            // Goes by the id, in lower case, and not by the type, so items of another type whose
            // id holds this word are covered too.
            if (Contains(ToLower(item.itemId), "mergepart")) CheckMergePartRank(item);
            RequireText("Items", item.itemId);
        });
    shipped.At("EquipmentSetting", [&] {
        // The opposite direction to the loop above: equipment data without a catalogue item would
        // not be reached from the catalogue. The first missing id ends this part.
        for (const std::string& id : shipped.settings.equipmentSetting.EquipmentDataDic.Keys()) shipped.Item(id);
    });
}

void CheckRewards(Shipped& shipped) {
    const GameSettings& settings = shipped.settings;
    const RemoteConfig& config = RemoteConfig::Get();
    shipped.CheckRewardTexts(ChartNames::StageRewardChart, settings.stageSetting.stageRewardList);
    shipped.CheckRewardTexts(ChartNames::DailyQuestRewardChart, settings.questSetting.dailyRewardList);
    shipped.CheckRewardTexts("AttendRewardList", config.AttendRewardList);
    shipped.CheckRewardTexts("AccAttendRewardList", config.AccAttendRewardList);

    std::vector<std::string> floorRewards;
    // This lookup stands outside any At, so a failure here ends the rest of the reward check.
    for (const auto& floor : settings.contentSetting.contentStageInfoDic.At(ContentType::Gold))
        floorRewards.push_back(floor.rewardInfo);
    shipped.CheckRewardTexts(ChartNames::GoldDungeonStageChart, floorRewards);

    // Walks the enumeration and not the dictionary, so that a type without an entry is asked for
    // as well.
    for (const AchievementType type : EnumValues<AchievementType>())
        shipped.At(ChartNames::AchievementChart,
                   [&] { shipped.RequireGrantable(settings.questSetting.achievementInfoDic.At(type).RewardDic); });
    // These rules live in the settings themselves. Each call has its own part, so one broken table
    // does not hide the next.
    shipped.At(ChartNames::DailyQuestChart, [&] { settings.questSetting.RequireDailyQuests(); });
    shipped.At(ChartNames::DailyQuestRewardChart, [&] { settings.questSetting.RequireDailyRewards(); });
    shipped.At(ChartNames::AchievementChart, [&] { settings.questSetting.RequireAchievements(); });
    shipped.At(ChartNames::StageRewardChart, [&] { settings.stageSetting.RequireStageRewards(); });
    shipped.At(ChartNames::GoldDungeonStageChart, [&] { settings.contentSetting.RequireGoldFloors(); });
    shipped.At(ChartNames::LevelExpChart, [] { RequireStrictlyRising(LevelData::Get().ExpList); });
    shipped.At(ChartNames::RemoteConfigChart, [&] {
        constexpr size_t kInfinityAbilities = 9;
        // Both lists need exactly 9 values; 9 maxima with 8 rises fail. The attendance rules below
        // are reached only when this holds.
        Require(config.InfinityAbilityMaxLvArr.size() == kInfinityAbilities &&
                    config.InfinityAbilityLvRiseArr.size() == kInfinityAbilities,
                "each infinity ability needs a maximum and a rise");
        config.RequireAttendanceRewards();
    });
}

void CheckStore(Shipped& shipped) {
    const StoreSetting& store = shipped.settings.storeSetting;
    for (const StoreCellInfo& product : store.storeInfoDic.Values())
        shipped.At("StoreChart: " + product.productId, [&] { shipped.RequireGrantable(product.itemInfos); });
    // Packages need a text besides grantable contents; the products above are checked for contents
    // only.
    for (const StoreCellInfo& package : store.packageItemDic.Values())
        shipped.At("PackageChart: " + package.productId, [&] {
            shipped.RequireGrantable(package.itemInfos);
            RequireText("Store Item", package.productId);
        });
    shipped.At("the daily shop", [&] {
        // The four steps share one part, so a fault in an earlier one keeps the later ones from
        // running. The last two calls are made only for the faults they may raise, as their
        // results are dropped.
        shipped.RequireGrantable(store.dailyShopEquipmentList);
        shipped.RequireGrantable(store.dailyShopScrollList);
        StoreSetting::RandomDShopRateDic(store.dailyShopRateScrollCountDic);
        StoreSetting::RandomDShopRateDic(store.dailyShopRateDiscountRateDic);
    });
    shipped.At("EquipmentGacha", [&] {
        // The lookup runs first, so an unknown id is reported as missing from the catalogue and
        // not as a wrong type. A weight of 0 fails too.
        for (const auto& [id, weight] : CsvReader::GachaRead("EquipmentGacha"))
            if (shipped.Item(id).itemType != ItemType::Equipment || weight <= 0)
                Fail("'{}' must be equipment with a positive weight", id);
    });
    shipped.At(ChartNames::EpicEquipmentGacha, [&] {
        // The comparison relies on ItemRank being declared from the lowest rank to the highest.
        for (const auto& [id, weight] : shipped.settings.gachaSetting.gachaInfo.At("Equipment").list)
            if (shipped.Item(id).itemRank < ItemRank::Epic1 || weight <= 0)
                Fail("'{}' must be epic or better, with a positive weight", id);
    });
}

void CheckIcons(Shipped& shipped) {
    const Promise<> loaded = World::Current().ProjectContainer().Make<AddressableManager>().LoadMainSceneAssets();
    // Steps the world by no time so that the load can settle before its promise is read. A
    // rejected load is rethrown outside any At and ends the check, instead of showing up as a
    // missing sprite for each entry below.
    World::Current().Advance(0);
    if (loaded.IsRejected()) std::rethrow_exception(loaded.Reason());

    SpriteLoader sprites;
    // Each sprite question gets a part of its own, with `what` as its place. The questions must
    // return bool, hence the bool() around a lone sprite; where two are joined, && already yields
    // one.
    const auto require = [&](const std::string& what, const std::function<bool()>& exists) {
        shipped.At(what, [&] { Require(exists(), "a sprite is missing"); });
    };
    const GameSettings& settings = shipped.settings;
    for (const ItemData& item : settings.itemSetting.ItemDataDic.Values()) {
        // Equipment icons are looked up by equipment id. Items that share that id give the same
        // fault text, which Findings keeps once.
        const bool worn = item.itemType == ItemType::Equipment;
        const std::string id = worn ? StringExtension::GetEquipmentId(item.itemId) : item.itemId;
        require(id, [&] {
            return (worn ? sprites.GetEquipmentIconSprite(id) : sprites.GetItemIcon(id)) &&
                   sprites.GetItemCellBg(item.itemRank);
        });
    }
    for (const std::string& id : settings.storeSetting.packageItemDic.Keys())
        require(id, [&] { return bool(sprites.GetItemIcon(id)); });
    // The sprites are numbered by position from 0: a list of three needs ic_store_gold_0, _1 and
    // _2.
    for (size_t i = 0; i < settings.storeSetting.goldMultiply.size(); ++i)
        require("a gold pack", [&] { return bool(sprites.GetStoreIconSprite(fmt::format("ic_store_gold_{}", i))); });
    for (size_t i = 0; i < settings.storeSetting.storeInfoDic.size(); ++i)
        require("a diamond pack", [&] { return bool(sprites.GetStoreIconSprite(fmt::format("ic_store_dia_{}", i))); });
    // Together with the two calls inside, this covers all four combinations of the flags.
    for (const bool upgraded : {false, true})
        require("an equipment overlay", [&] {
            return sprites.GetEquipmentIconDimming(upgraded, false) && sprites.GetEquipmentIconDimming(upgraded, true);
        });
    for (const EquipmentParts part : EnumValues<EquipmentParts>())
        require(ToString(part), [&] { return bool(sprites.GetEquipmentPartSymbol(part)); });
    for (const AbilityType type : EnumValues<AbilityType>())
        require(ToString(type), [&] {
            return sprites.GetAbilityIconActivated(type) && sprites.GetAbilityIconDimming(type) &&
                   sprites.GetAbilityIconDisabled(type);
        });
    for (const ContentType type : settings.contentSetting.contentDic.Keys())
        require(ToString(type), [&] { return bool(sprites.GetContentBgSprite(type)); });
    // The index starts at 0 and the name in the finding at 1, so index 0 is reported as stage 1.
    for (int stage = 0; stage <= LocalConfig::MaxStage; ++stage)
        require(fmt::format("the portal of stage {}", stage + 1),
                [&] { return bool(sprites.GetStagePortalBg(stage)); });
}

void CheckSpawnRows(const StageData& stage) {
    // Within only names the row and does not catch, so the first bad row ends the sheet.
    for (size_t i = 0; i < stage.enemyInfos.size(); ++i)
        Within(fmt::format("row {}", i + 1), [&row = stage.enemyInfos[i], &stage] {
            Require(row.summonPerSecond > 0 && row.summonDelay > 0 && row.healthMultiply > 0,
                    "its count, delay and health must be above 0");
            // A row from 10 to 11 passes; one from 10 to 10.5 does not.
            Require(row.summonEndTime >= row.summonStartTime + 1, "it must last a second");
            Require(row.summonStartTime <= stage.stageInfo.stageEndTime, "it starts after the stage's end");
        });
}

void CheckStages(Shipped& shipped) {
    const auto& times = shipped.settings.stageSetting.stageTimeList;
    const auto& floors = shipped.settings.contentSetting.contentStageInfoDic.At(ContentType::Gold);
    // Must stay ahead of the loop and outside any At: the loop indexes `times` up to kStageCount -
    // 1, and a shorter list would be read past its end.
    Require(times.size() == kStageCount, "StageSetting: each stage needs a time");

    // Pairs each kind of stage with its number of sheets; Ranking has one. The size_t{1} gives all
    // three pairs the same type, which the braced list needs.
    for (const auto& [type, count] :
         {std::pair(StageType::Default, kStageCount), std::pair(StageType::Gold, floors.size()),
          std::pair(StageType::Ranking, size_t{1})})
        for (size_t index = 0; index < count; ++index) {
            const std::string name = StageSheetReader::SheetName(type, static_cast<int>(index));
            const bool isMain = type == StageType::Default;
            shipped.At(name, [&] {
                // In the form that the back end serves; it also shows that the header is "Data0" to "Data20".
                const StageData stage =
                    StageSheetReader::LoadStageInfoWithJson(CSVReader::Read(CsvReader::PathOf(name)));
                CheckSpawnRows(stage);
                // Only main stages have a row in stageTimeList and a name in the Stage texts.
                if (!isMain) return;
                Require(ToInt(stage.stageInfo.stageEndTime) == times[index], "its length differs from stageTimeList");
                RequireText("Stage", name);
            });
        }
}

}  // namespace

WW_CHECK(Catalogue) {
    Shipped::Check(findings, CheckCatalogue);
}

WW_CHECK(Rewards) {
    Shipped::Check(findings, CheckRewards);
}

WW_CHECK(Store) {
    Shipped::Check(findings, CheckStore);
}

WW_CHECK(Icons) {
    Shipped::Check(findings, CheckIcons);
}

WW_CHECK(StageSheets) {
    Shipped::Check(findings, CheckStages);
}

WW_CHECK(DesignSheets) {
    // Skill sheets and the experience curve are tried apart, so a fault in the first does not hide
    // the second.
    findings.Try(SkillData::DownloadAll);
    findings.Try([] {
        const auto curve = LevelData::DownloadInGameExp();
        Within("InGameExp", [&] { RequireStrictlyRising(curve); });
    });
}

// Two sounds of one name would share a source and a volume.
WW_CHECK(SoundNames) {
    findings.Try([&] {
        std::set<std::string> names;
        // A clash is added and not thrown, so the loop goes on to find the others. The finding
        // names the later clip's path; the one that took the name first is not mentioned.
        for (const AudioClip clip : AudioClip::All())
            if (!names.insert(clip.Name()).second)
                findings.Add(clip.Path() + ": another folder has a sound of this name");
    });
}

}  // namespace ww::sim
