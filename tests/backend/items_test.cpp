/*
 * Checks how granted and spent items reach the stored tables, and how a mail claim keeps the mail
 * and its items together. A grant first changes the models in memory; UpdateTable or ReceiveMail
 * then sends the change, and Reload replaces the models with what the service holds. An
 * expectation after Reload is therefore about stored values, one before it about memory only. The
 * Mail fixture adds a recording package opener and the post manager to the signed-in guest of
 * Items.
 */
#include "back_end_test.h"
#include "backend/online/back_end_post_manager.h"
#include "backend/rules/item_generator_manager.h"
#include "data/item/item_util.h"
#include "data/item/string_extension.h"
#include "data/setting/item_setting.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Items : public SignedInTest {
protected:
    int Achieved(AchievementType type) { return quest->achievementDic.At(type).value; }

    // Taken once the base class has signed in and loaded the tables. Tests add to this figure, so
    // they do not depend on the starting amount.
    const int gold = consumable->gold.Value();
};

TEST_F(Items, OneChangedTableGoesAloneAndSeveralGoAsATransaction) {
    // The failure waits for a transaction. The first update passes it by, because both of its
    // grants change the consumable table alone.
    admin->FailCall(BackEndOperation::Transaction, 500);
    // Fractions are cut off for each grant: 10.9 gives 10, and with the next 5 the stored gold
    // rises by 15.
    items->AddItemValue("item_gold", 10.9);
    items->AddItemValue("item_gold", 5);
    Await(items->UpdateTable(false));
    items->AddItemValue("item_gold", 100);
    // Experience lies in the player table and gold in the consumable one, so this update has two
    // tables to write and becomes the transaction that fails. Reload then drops both grants.
    items->AddItemValue("item_exp", 1);
    EXPECT_EQ(Failure(items->UpdateTable(false)), "TransactionErr");
    Reload();
    EXPECT_EQ(consumable->gold.Value(), gold + 15);
    EXPECT_EQ(player->exp.Value(), 0);
}

TEST_F(Items, EveryGrantableItemOfTheCatalogueSurvivesAReload) {
    for (const ItemData& item : Inject<ItemSetting>()->ItemDataDic.Values()) {
        if (item.itemType == ItemType::MissionPoint)
            EXPECT_THROW(items->AddItemValue(item, 1), Error);
        else
            items->AddItemValues({{item.itemId, 2}});
    }
    // Changes the daily table too, so that its round trip is compared on a value just raised.
    items->AddDailyValue(DailyType::AdGacha, 1);
    const auto state = [&] {
        return Json::array({consumable->GetParam(), equipment->GetParam(), player->GetParam(), quest->GetParam(),
                            Inject<DailyModel>()->GetParam()});
    };
    const Json granted = state();
    Await(items->UpdateTable(true));
    Reload();
    EXPECT_TRUE(state() == granted);
}

TEST_F(Items, EquipmentComesPieceByPieceAndATakeBackAddsNone) {
    const std::string epic = StringExtension::GetEquipmentItemId("item_Armor_1", ItemRank::Epic2);
    items->AddItemValue(epic, 3);
    items->AddItemValue(epic, -3);
    items->AddItemValue("item_random_equipment_0", 2);
    // One piece from the start, three epics and two from the random box. The take-back of three
    // neither adds pieces nor removes them.
    EXPECT_EQ(equipment->equipmentList.size(), 1 + 3 + 2);
    // The counter stays at 3: neither the take-back nor the two random pieces move it.
    EXPECT_EQ(Achieved(AchievementType::GetEquipment), 3);
    EXPECT_EQ(Achieved(AchievementType::GetEquipment_Epic), 3);
    EXPECT_EQ(Achieved(AchievementType::GetEquipment_Unique), 0);
}

TEST_F(Items, TheCountingGrantReportsWhatWasReallyGiven) {
    for (const char* box : {"item_random_equipment_3", "item_random_equipment_3S"}) {
        int total = 0;
        // The report holds the ids of the pieces that came out, not the id of the box, and its
        // counts must add up to the 40 opened.
        for (const auto& [id, count] : items->AddItemValues({{box, 40}})) {
            EXPECT_EQ(ItemUtil::IsSEquipment(StringExtension::GetEquipmentId(id)), std::string(box).ends_with('S'));
            EXPECT_EQ(items->GetItemData(id).itemRank, ItemRank::Epic1);
            total += count;
        }
        EXPECT_EQ(total, 40);
    }
    const int hour = Inject<ItemGeneratorManager>()->GetRewardCount(GenerateRewardType::Gold, 60, true);
    // The second list is only added to the report. With two hours of gold and 1 extra, the result
    // says 2 * hour + 1, while the gold owned grows by 2 * hour.
    EXPECT_EQ(items->AddItemValues({{"item_oneHourGold", 2}}, {{"item_gold", 1}}),
              (ItemCounts{{"item_gold", 2 * hour + 1}}));
    EXPECT_EQ(consumable->gold.Value(), gold + 2 * hour);
}

TEST_F(Items, SpendingMayOverdrawAndOnlyTheSpendByIdCountsDiamonds) {
    items->SubItemValue("item_dia", 100);
    // This call takes the 5000 diamonds without raising the achievement, which stays at the 100
    // spent above. The balance may go below zero.
    items->SubItemValueAndUpdate("item_dia", 5000);
    EXPECT_EQ(Achieved(AchievementType::UseDia), 100);
    EXPECT_LT(consumable->dia.Value(), 0);
    // A grant beyond the range of int stops at its maximum instead of overflowing.
    items->AddItemValue("item_gold", 1e12);
    EXPECT_EQ(consumable->gold.Value(), std::numeric_limits<int>::max());
}

class Mail : public Items {
protected:
    Mail() {
        world.SceneContainer().BindInstance<PackageOpener>(store);
        world.SceneContainer().Make<BackEndPostManager>();
    }

    // Returns the id of the mail at the back of the fetched list, where the one just sent is
    // expected.
    std::string Send(std::vector<ServiceMail::Item> content) {
        admin->SendMail({{"Gift"}, {}, std::move(content)});
        return Await(post->GetMailDataList()).back().inDate;
    }

    RecordingStore store;
    // The manager is made in the constructor body, after this member is set up, so it must not be
    // used before then.
    Inject<BackEndPostManager> post;
    const std::vector<RewardDictionarySignal>& rewards = Hear<RewardDictionarySignal>();
};

TEST_F(Mail, AClaimPaysOnceAndOpensEveryPackage) {
    const std::string id = Send({{"item_gold", 7}, {"qv_daily_1", 2, true}});
    // Both claims are made before a frame runs, so the second meets the first still on its way and
    // is refused.
    const Promise<> first = post->ReceiveMail(id), second = post->ReceiveMail(id);
    Await(first);
    EXPECT_EQ(Failure(second), "Receive Post Error... : ");
    // The mail's own items, then what each package gave.
    ASSERT_EQ(rewards.size(), 3);
    EXPECT_EQ(rewards[0].dictionary, (ItemCounts{{"item_gold", 7}, {"qv_daily_1", 2}}));
    EXPECT_EQ(rewards[2].dictionary, (ItemCounts{{"qv_daily_1", 1}}));
    EXPECT_THAT(store.opened, ElementsAre("qv_daily_1", "qv_daily_1"));
    Reload();
    EXPECT_EQ(consumable->gold.Value(), gold + 7);
}

TEST_F(Mail, WhatCannotBeGrantedIsNamedAndCostsNoOtherPart) {
    const std::vector<SystemSignal>& told = Hear<SystemSignal>();
    const std::string id = Send({{"item_unheard_of", 1}, {"item_gold", 7}, {"qv_unheard_of", 1, true}});
    Await(post->ReceiveMail(id));
    // One signal names everything that failed, the unknown item and the package that the store
    // rejects alike. The gold is still paid and the mail is still used up.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].localizeKey, "system_PostItemMissing");
    EXPECT_EQ(told[0].smartString, "item_unheard_of, qv_unheard_of");
    ASSERT_EQ(rewards.size(), 1);
    EXPECT_EQ(rewards[0].dictionary, (ItemCounts{{"item_gold", 7}}));
    Reload();
    EXPECT_EQ(consumable->gold.Value(), gold + 7);
    EXPECT_EQ(std::ranges::count(Await(post->GetMailDataList()), id, &MailData::inDate), 0);
}

TEST_F(Mail, WhicheverRequestOfAClaimFailsTheMailAndItsItemsStayTogether) {
    for (const BackEndOperation failing : {BackEndOperation::ReceivePost, BackEndOperation::Transaction}) {
        const std::string id = Send({{"item_gold", 7}});
        const int before = consumable->gold.Value();
        admin->FailCall(failing, 500);
        post->ReceiveMail(id);
        Settle();
        Reload();
        // Either outcome is accepted, but not a mix: a mail still in the list means no gold, a
        // mail that is gone means its 7 gold are stored.
        const bool kept = std::ranges::count(Await(post->GetMailDataList()), id, &MailData::inDate) > 0;
        EXPECT_EQ(consumable->gold.Value(), kept ? before : before + 7) << ToString(failing);
    }
}

TEST_F(Mail, ARefusedClaimPutsBackWhatWaitedAndNothingOfItsOwn) {
    const std::string id = Send({{"item_gold", 7}, {"qv_daily_1", 1, true}});
    const int before = consumable->gold.Value();
    // Granted before the claim, and not yet written.
    items->AddItemValue("item_dia", 3);
    const int dia = consumable->dia.Value();
    admin->FailCall(BackEndOperation::ReceivePost, 500);
    client->SetLatency(2);
    const Promise<> refused = post->ReceiveMail(id);
    // Gold that comes while the claim is on its way is kept.
    items->AddItemValue("item_gold", 2);
    EXPECT_EQ(Failure(refused), "Receive Post Error... : ");
    client->SetLatency(0);
    // The refusal takes back the claim's own 7 gold and does not restore the old total: before + 7
    // + 2 - 7 leaves before + 2.
    EXPECT_EQ(consumable->gold.Value(), before + 2);
    EXPECT_FALSE(tables->HasWriteFailedSinceLoad());

    Await(items->UpdateTable(true));
    Reload();
    EXPECT_EQ(consumable->gold.Value(), before + 2);
    EXPECT_EQ(consumable->dia.Value(), dia);
    // The mail can be claimed again, now whole.
    Await(post->ReceiveMail(id));
    Reload();
    EXPECT_EQ(consumable->gold.Value(), before + 9);
    // The mail holds one package, yet there are two openings: the refused claim had already opened
    // it once.
    EXPECT_THAT(store.opened, ElementsAre("qv_daily_1", "qv_daily_1"));
}

TEST_F(Mail, WritesAskedForWhileAClaimIsOnItsWayGoAfterItWithWhatItLeft) {
    struct Case {
        const char* name;
        std::function<void()> before, meanwhile;
        /// Of the claim's 50 diamonds.
        int kept;
        // Whether both writes go through and their 10 + 5 diamonds stay spent. A taken claim ends
        // at dia + 50 - 15, a refused one at dia - 15. Under maintenance, or after a load in
        // between, the writes reject and the balance is back at dia.
        bool isWritten;
    };
    const std::vector<Case> cases = {
        {"taken", [] {}, [] {}, 50, true},
        {"refused", [&] { admin->FailCall(BackEndOperation::ReceivePost, 500); }, [] {}, 0, true},
        {"refused for maintenance", [&] { admin->SetMaintenance(true); }, [] {}, 0, false},
        {"overtaken by a load", [&] { admin->FailCall(BackEndOperation::ReceivePost, 500); },
         [&] { tables->LoadAllTables(); }, 0, false},
    };
    for (const Case& test : cases) {
        const std::string id = Send({{"item_dia", 50}});
        const int dia = consumable->dia.Value();
        test.before();
        admin->SetLatency(std::chrono::seconds(3));
        const Promise<> claim = post->ReceiveMail(id);
        // A single update and then a transaction, both of the claim's own column: the later value is the one kept.
        items->SubItemValue("item_dia", 10);
        const Promise<> update = items->UpdateTable(false);
        items->SubItemValue("item_dia", 5);
        const Promise<> transaction = items->UpdateTable(true);
        // Frames alone do not bring the answer, since the service's latency runs on now. The
        // writes must still be waiting behind the claim.
        RunFrames(10);
        EXPECT_TRUE(update.IsPending() && transaction.IsPending()) << test.name;
        test.meanwhile();
        // Only requests sent from here on are answered without delay. The claim keeps its three
        // seconds, so now has to move as well before everything can settle.
        admin->SetLatency({});
        now = now.AddSeconds(3);
        Settle();
        // Must be lifted before Reload, which needs the service to answer.
        admin->SetMaintenance(false);

        EXPECT_FALSE(claim.IsPending()) << test.name;
        for (const Promise<>& write : {update, transaction})
            EXPECT_EQ(write.IsResolved(), test.isWritten) << test.name << ": " << Failure(write);
        Reload();
        EXPECT_EQ(consumable->dia.Value(), dia + test.kept - (test.isWritten ? 15 : 0)) << test.name;
    }
}

TEST_F(Mail, ASecondClaimWhileOneIsOnItsWayIsRefusedWithNothingOfItsOwn) {
    const std::string first = Send({{"item_gold", 7}}), second = Send({{"item_gold", 100}});
    admin->SetLatency(std::chrono::seconds(3));
    const Promise<> claimed = post->ReceiveMail(first);
    EXPECT_EQ(Failure(post->ReceiveMail(second)), "Receive Post Error... : ");
    // The first claim's gold is in the model before its answer has come. Nothing of the second
    // mail's 100 is.
    EXPECT_EQ(consumable->gold.Value(), gold + 7);
    admin->SetLatency({});
    now = now.AddSeconds(3);
    Await(claimed);
    Reload();
    EXPECT_EQ(consumable->gold.Value(), gold + 7);
    EXPECT_EQ(std::ranges::count(Await(post->GetMailDataList()), second, &MailData::inDate), 1);
}

TEST_F(Mail, AFailedItemWriteIsLoggedAndNotShown) {
    admin->FailCall(BackEndOperation::ReceivePost, 500);
    EXPECT_EQ(Failure(post->ReceiveMail(Send({{"item_dia", 7}}))), "Receive Post Error... : ");
    EXPECT_TRUE(rewards.empty());
    // The log keeps the items of the failed claim, so what the player missed can be looked up.
    EXPECT_EQ(admin->ReadLog("PostReceiveLog_Fail").at(0).columns.dump(), R"({"item_dia":7})");
}

TEST_F(Mail, ReadMarksAreSavedAndGoWithTheirPosts) {
    const std::vector<MailData> mails = Await(post->GetMailDataList());
    const std::vector<NoticeData> notices = Await(post->GetNoticeDataList());
    EXPECT_THAT(notices.at(0).content, HasSubstr("\n"));
    for (const MailData& mail : {mails.at(0), mails.at(1), mails.at(1)}) post->OpenPost({mail, {}, true});
    post->OpenPost({{}, notices[0], false});
    // The argument lists the mails whose marks stay. The mark of mails[0] goes, and mails[1],
    // opened twice, is kept once.
    post->ClearSeenMailList({mails[1]});
    post->ClearSeenNoticeList(notices);
    Reload();
    EXPECT_THAT(player->openedMailList, ElementsAre(mails[1].inDate));
    EXPECT_THAT(player->openedNoticeList, ElementsAre(notices[0].uuid));
}

}  // namespace
}  // namespace ww
