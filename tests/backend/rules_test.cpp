/*
 * Checks the rules for equipment, the item generator and quests on a signed-in account. The tests
 * set up the models directly, call a manager and then settle or reload, so that where storage
 * matters the assertions read what the service kept and not what is left in memory. Rules collects
 * the signals sent on the way, and the fixtures built on it choose prices, amounts and goals that
 * can be worked out by hand. The shared clock, now, is moved on to fill the generator or to reach
 * the next day.
 */
#include "back_end_test.h"
#include "backend/rules/equipment_manager.h"
#include "backend/rules/item_generator_manager.h"
#include "backend/rules/quest_manager.h"

namespace ww {
namespace {

using enum ItemRank;
using testing::ElementsAre;

class Rules : public SignedInTest {
protected:
    // Writes the gathered item changes before loading again, as the reload would otherwise bring
    // back the older rows.
    void SaveAndReload() {
        Await(items->UpdateTable(true));
        Reload();
    }

    // These are references to growing lists, so a test sees the signals that arrive after the
    // fixture was built.
    const std::vector<RewardDictionarySignal>& rewards = Hear<RewardDictionarySignal>();
    const std::vector<SystemSignal>& messages = Hear<SystemSignal>();
    const std::vector<LoadingSignal>& overlay = Hear<LoadingSignal>();
};

class Equipment : public Rules {
protected:
    Equipment() {
        // Each pair is gold and scrolls for one level. Going from level 1 to 4 costs 100 + 200 +
        // 400 = 700 gold and 1 + 2 + 3 = 6 scrolls.
        Inject<EquipmentSetting>()->EquipmentUpgradeCostList = {{100, 1}, {200, 2}, {400, 3}, {800, 4}};
        consumable->gold = 1000;
        equipment->equipmentList.clear();
    }

    // Returns the piece that stands in the model's list, with an id such as item_Armor_0. After a
    // reload the tests fetch the piece from the list again instead of using this pointer.
    EquipmentPtr Own(int design, ItemRank rank, int level = 1, EquipmentParts part = EquipmentParts::Armor) {
        return equipment->equipmentList.emplace_back(
            MakeEquipment({fmt::format("item_{}_{}", ToString(part), design), rank, part, level}));
    }

    Inject<EquipmentManager> rules;
};

TEST_F(Equipment, LevelsCostGoldAndScrollsAndAResetRefundsThem) {
    const EquipmentPtr armor = Own(0, Rare);
    consumable->gold = 0;
    EXPECT_FALSE(rules->EquipmentBatchUpgrade(armor));
    EXPECT_FALSE(rules->EquipmentUpgrade(armor));
    items->AddItemValue("item_scroll_2", 20);
    EXPECT_FALSE(rules->EquipmentUpgrade(armor));
    // Three refused calls leave two messages. While both gold and scrolls are lacking, the message
    // names the scrolls.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].localizeKey, "system_NotEnoughScroll");
    EXPECT_EQ(messages[1].localizeKey, "system_NotEnoughGold");

    items->AddItemValue("item_gold", 1000);
    // The batch goes as far as the gold reaches: 700 of 1000 is spent, and the 300 left do not
    // cover the 800 for level 5.
    EXPECT_TRUE(rules->EquipmentBatchUpgrade(armor));
    SaveAndReload();
    EXPECT_EQ(equipment->equipmentList.at(0)->level, 4);
    EXPECT_EQ(consumable->gold.Value(), 300);
    EXPECT_GT(quest->dailyQuestDic.At(DailyQuestType::UpgradeEquipment), 0);

    // Besides the 700 gold and 6 scrolls spent on its levels, the piece itself comes back as an
    // item.
    EXPECT_EQ(rules->EquipmentLevelDown(equipment->equipmentList[0]),
              (ItemCounts{{"item_gold", 700}, {"item_scroll_2", 6}, {"item_armor_2", 1}}));
    SaveAndReload();
    EXPECT_EQ(consumable->gold.Value(), 1000);
    EXPECT_EQ(consumable->equipmentScrollDic.At("item_scroll_2").count, 20);
}

TEST_F(Equipment, ARankResetGivesWhatItsPreviewShows) {
    // These ranks have no lower step to go back to, so nothing is given for them.
    for (const ItemRank rank : {Rare, Epic1, Unique1, Legend})
        EXPECT_TRUE(rules->EquipmentDowngrade(Own(0, rank)).Empty());

    const EquipmentPtr armor = Own(1, Unique3, 3);
    ItemCounts preview;
    // The preview has to be read before the downgrade, which changes this same piece.
    for (const ItemData& item : rules->GetDowngradeResult(*armor)) preview.Add(item.itemId, item.count);
    EXPECT_EQ(rules->EquipmentDowngrade(armor), preview);
    // Two levels give back 100 + 200 gold and 1 + 2 scrolls. The piece stays in the list but falls
    // from Unique3 to Unique1 and to level 1.
    EXPECT_EQ(preview,
              (ItemCounts{{"item_armor_17", 1}, {"item_mergePart_7", 2}, {"item_gold", 300}, {"item_scroll_2", 3}}));
    EXPECT_EQ(*armor, (EquipmentInfo{"item_Armor_1", Unique1, EquipmentParts::Armor, 1}));
    EXPECT_EQ(consumable->GetMergePartToEquipmentInfo().size(), 2);
}

TEST_F(Equipment, OnePieceOfAPartIsWornAtATime) {
    const EquipmentPtr first = Own(0, Common), twin = Own(0, Common);
    const auto worn = [&] { return equipment->EquippedEquipmentDic().At(EquipmentParts::Armor); };
    rules->Equip(first);
    rules->Equip(twin);
    EXPECT_EQ(worn(), twin);
    // The list leaves out the piece that is worn, so of the two just the replaced one shows.
    EXPECT_THAT(rules->GetSortedList(EquipmentSortType::Rank, nullptr, false), ElementsAre(first));
    // Equipping the worn piece again takes it off. The slot then holds a blank piece with an empty
    // id, not a null pointer.
    rules->Equip(twin);
    EXPECT_EQ(worn()->equipmentId, "");
    Settle();
    // Comparing the dumped text checks the order of the columns as well as their values.
    EXPECT_EQ(admin->ReadLog("Equipment_Unequip").at(0).columns.dump(),
              R"({"id":"item_Armor_0","part":"Armor","rank":"Common","lv":1})");
}

TEST_F(Equipment, EachOrderHasItsOwnFirstKey) {
    const EquipmentPtr legend = Own(0, Legend, 2, EquipmentParts::Shoes), high = Own(0, Rare, 5);
    // epic is added before other but has the higher design number, so a tie settled by the order
    // in the list would show.
    const EquipmentPtr epic = Own(2, Epic1), other = Own(1, Epic1), weapon = Own(0, Common, 1, EquipmentParts::Weapon);
    const EquipmentPtr unique = Own(0, Unique1);
    const auto sorted = [&](EquipmentSortType type) { return rules->GetSortedList(type, epic, true); };
    EXPECT_THAT(sorted(EquipmentSortType::Rank), ElementsAre(legend, unique, other, epic, high, weapon));
    EXPECT_THAT(sorted(EquipmentSortType::Level), ElementsAre(high, legend, unique, other, epic, weapon));
    EXPECT_THAT(sorted(EquipmentSortType::Parts), ElementsAre(weapon, unique, other, epic, high, legend));
    // Merge drops the Legend piece and puts the two Epic1 armors ahead of the higher Unique1.
    EXPECT_THAT(sorted(EquipmentSortType::Merge), ElementsAre(other, epic, unique, high, weapon));
    items->AddItemValue("item_mergePart_1", 1);
    const EquipmentPtr part = consumable->GetMergePartToEquipmentInfo().at(0);
    // With an armor selected, the weapon and the shoes fall out, and the merge part comes first.
    EXPECT_THAT(sorted(EquipmentSortType::Merge_Selected), ElementsAre(part, other, epic, unique, high));
}

TEST_F(Equipment, AMergeConsumesPiecesAndMergePartsAndRefundsLevels) {
    const EquipmentPtr main = Own(0, Epic2), material = Own(3, Epic1, 3);
    EXPECT_FALSE(rules->CanMerge(main));
    items->AddItemValue("item_mergePart_1", 1);
    EXPECT_TRUE(rules->CanMerge(main));
    // The material was at level 3, so its 300 gold and 3 scrolls are paid back. The main piece
    // rises from Epic2 to Epic3.
    EXPECT_EQ(rules->EquipmentMerge(main, material, consumable->GetMergePartToEquipmentInfo().at(0), false),
              (ItemCounts{{"item_gold", 300}, {"item_scroll_2", 3}}));
    Settle();
    Reload();
    ASSERT_EQ(equipment->equipmentList.size(), 1);
    EXPECT_EQ(equipment->equipmentList[0]->itemRank, Epic3);
    EXPECT_TRUE(consumable->GetMergePartToEquipmentInfo().empty());
    EXPECT_EQ(admin->ReadLog("EquipmentMerge").size(), 1);
    // At Epic3 a different design beside the merged piece is no partner. A second piece of design
    // 0 is.
    EXPECT_FALSE(rules->CanMerge(Own(1, Epic3)));
    EXPECT_TRUE(rules->CanMerge(Own(0, Epic3)));
}

class Generator : public Rules {
protected:
    Generator() {
        // At 1006 an hour, 45 minutes come to 754.5, a tie that shows how halves are rounded: to
        // 754 and not 755.
        RemoteConfig::Get().ItemGenerateRewardInfo.goldStartValue = 1006;
        consumable->gold = 0;
    }

    Inject<ItemGeneratorManager> generator;
};

TEST_F(Generator, AmountsRoundHalvesToEvenAndGrowWithPassAndAbility) {
    Inject<PurchaseModel>()->passStartTimes[2] = now;
    EXPECT_EQ(generator->GetRewardCount(GenerateRewardType::Gold, 45, false), 754);
    // The half on top is taken from the rounded amount: 754 x 1.5 = 1131, where 754.5 x 1.5 would
    // round to 1132.
    EXPECT_EQ(generator->GetRewardCount(GenerateRewardType::Gold, 45, true), 1131);
    RemoteConfig::Get().InfinityAbilityLvRiseArr[6] = 5;
    Inject<UpgradeModel>()->InfinityAbilityDic.At(InfinityAbilityType::Experiment) = 10;
    // The ability's 10 x 5 percent is added to the other bonus and not multiplied with it: 754 x
    // (1 + 0.5 + 0.5) = 1508.
    EXPECT_EQ(generator->GetRewardCount(GenerateRewardType::Gold, 45, true), 1508);
}

TEST_F(Generator, TwoFullFillsInOneRunBothPayAndRollOnlyOnce) {
    now = now.AddMinutes(9);
    generator->ReceiveItem();
    EXPECT_EQ(messages.at(0).localizeKey, "system_CantGenerat");
    for (int fill = 1; fill <= 2; ++fill) {
        // Twenty hours are more than a fill holds. It stops at 16, which is why each round pays 16
        // x 1006 gold.
        now = now.AddHours(20);
        generator->UpdateGeneratorItem();
        // This must be a copy, as the next update works on the model's own dictionary.
        const ItemCounts stored = player->generatorItemDic;
        EXPECT_NEAR(stored.At("item_random_scroll_0"), 48, 20);
        now = now.AddMinutes(5);
        generator->UpdateGeneratorItem();
        // The fill was full already, so a further update must neither add to it nor roll its
        // random items again.
        EXPECT_EQ(player->generatorItemDic, stored);
        generator->ReceiveItem();
        Settle();
        EXPECT_EQ(consumable->gold.Value(), fill * 16 * 1006);
    }
    // A claim of an emptied fill refreshes it first.
    now = now.AddHours(1);
    generator->ReceiveItem();
    Settle();
    Reload();
    // Two full fills of 16 hours and the one hour since make 33.
    EXPECT_EQ(consumable->gold.Value(), 33 * 1006);
    EXPECT_EQ(quest->achievementDic.At(AchievementType::GetGoldFromGenerator).value, 33 * 1006);
    EXPECT_EQ(generator->GetRewardMinutes(), 0);
}

TEST_F(Generator, FailedWritesLowerTheOverlayAndBringTheFillBack) {
    now = now.AddHours(1);
    generator->UpdateGeneratorItem();
    // The refusals have to cover both the claim and the quick generation below.
    admin->FailCall(BackEndOperation::Transaction, 500, 1, 2);
    generator->ReceiveItem();
    Settle();
    EXPECT_FALSE(overlay.back().show);
    // After the refusal the whole hour can be claimed again, with its 1006 gold.
    EXPECT_EQ(generator->GetRewardMinutes(), 60);
    EXPECT_EQ(player->generatorItemDic.At("item_gold"), 1006);
    generator->QuickGenerate(false);
    Settle();
    EXPECT_FALSE(overlay.back().show);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(Generator, AQuickGenerationCostsEnergyOrAnAdAndCountsEitherWay) {
    const int energy = consumable->energy.Value();
    generator->QuickGenerate(false);
    generator->QuickGenerate(true);
    Reload();
    // Just the first call pays the 15 energy, yet both give five hours of gold and both raise the
    // general count.
    EXPECT_EQ(consumable->energy.Value(), energy - 15);
    EXPECT_EQ(consumable->gold.Value(), 2 * 5 * 1006);
    EXPECT_EQ(Inject<DailyModel>()->dailyQuickGenerateCount.Value(), 2);
    EXPECT_EQ(Inject<DailyModel>()->dailyQuickAdGenerateCount.Value(), 1);
}

class Quests : public Rules {
protected:
    Quests() {
        // A goal of 1 worth 10 points, and below it a goal of 5 worth 11. The goals are set before
        // the reset, which counts as the day's login and so completes the first.
        setting->dailyQuestInfoDic.Set(DailyQuestType::Login, {1, 10});
        setting->dailyQuestInfoDic.Set(DailyQuestType::MainStagePlay, {5, 11});
        Await(quests->ResetDailyQuest());
    }

    Inject<QuestManager> quests;
    Inject<QuestSetting> setting;
};

TEST_F(Quests, AClaimStaysClaimedUntilTheNextDay) {
    // 4 + 5 = 9 passes the goal of 5, and from then on progress stands still, so the last 1 is not
    // added.
    for (const int plays : {4, 5, 1}) quests->AddDailyQuestValue(DailyQuestType::MainStagePlay, plays, false);
    EXPECT_EQ(quest->dailyQuestDic.At(DailyQuestType::MainStagePlay), 9);
    quests->ReceiveAllQuest(QuestTabType::Daily);
    // A claimed quest is marked with -1, and further progress must not lift it off that mark.
    quests->AddDailyQuestValue(DailyQuestType::Login, 1, false);
    // Eleven hours on it is still the same day, so this reset must change nothing. The twelfth
    // hour below begins the next day.
    now = now.AddHours(11);
    quests->ResetDailyQuest();
    SaveAndReload();
    EXPECT_EQ(quest->dailyQuestDic.At(DailyQuestType::Login), -1);
    EXPECT_EQ(quest->dailyPoint, 21);
    EXPECT_TRUE(quests->CanReceiveDailyReward(1));
    EXPECT_FALSE(quests->CanReceiveDailyReward(2));
    quests->ReceiveDailyReward(1);
    Reload();
    EXPECT_FALSE(quests->CanReceiveDailyReward(1));
    EXPECT_EQ(rewards.size(), 1);

    now = now.AddHours(1);
    quests->ResetDailyQuest();
    Reload();
    EXPECT_EQ(quest->dailyPoint, 0);
    EXPECT_TRUE(quest->dailyQuestRewardList.empty());
    EXPECT_TRUE(quests->CanReceiveDailyQuest(DailyQuestType::Login));
    EXPECT_EQ(quest->achievementDic.At(AchievementType::Login).value, 2);
}

TEST_F(Quests, FailedClaimsRestoreThePointsAndProgress) {
    const Param before = quest->GetParam();
    // Enough refusals for the single claim and for the claim of everything after it.
    admin->FailCall(BackEndOperation::UpdateRow, 500, 1, 9);
    quests->ReceiveDailyQuest(DailyQuestType::Login);
    Settle();
    EXPECT_EQ(quest->GetParam(), before);
    quests->ReceiveAllQuest(QuestTabType::Daily);
    Settle();
    EXPECT_EQ(quest->GetParam(), before);
    EXPECT_EQ(messages.at(0).localizeKey, "system_RequestRefused");
}

TEST_F(Quests, ReceivingAllCatchesAnAchievementUpInOneReward) {
    // A goal of 5 logins is not reached here, so this achievement adds nothing to the reward.
    setting->achievementInfoDic.Set(AchievementType::Login, {{5}});
    setting->achievementInfoDic.Set(AchievementType::BossMonster, {{1, 2, 3}, {{"item_dia", 10}}});
    quests->AddAchievementValue(AchievementType::BossMonster, 50, false);
    quests->ReceiveAllQuest(QuestTabType::Achievement);
    Reload();
    ASSERT_EQ(rewards.size(), 1);
    // 50 kills pass the goals 1, 2 and 3 at once. The three rewards of 10 arrive as a single
    // signal of 30.
    EXPECT_EQ(rewards[0].dictionary, (ItemCounts{{"item_dia", 30}}));
    EXPECT_EQ(quest->achievementDic.At(AchievementType::BossMonster).level, 3);
}

}  // namespace
}  // namespace ww
