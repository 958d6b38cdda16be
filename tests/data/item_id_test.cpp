/*
 * Checks the rules that tie item ids to types, parts and ranks, and the sorting of back-end
 * refusals into what the game does next. Ids are plain strings whose spelling and digits carry
 * meaning, so the cases fix exact texts in both directions. Refusals are judged from the code, the
 * message and sometimes the error code together, and several of the answers can be true for one
 * refusal.
 */
#include "data/data_test.h"
#include "data/item/item_util.h"
#include "data/item/string_extension.h"
#include "data/rogue_like_util.h"
#include "data/skill/ability_type.h"
#include "services/client/answer.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Matching respects case: item_mergePart_7 is a merge part, but item_mergepart_7 is not. An id
// that fits no type gives None instead of an error.
TEST(ItemIds, NameTheirTypeDesignAndRank) {
    using enum ItemType;
    const std::pair<const char*, ItemType> types[] = {{"item_gold", Gold},
                                                      {"item_mergePart_7", MergePart},
                                                      {"item_weapon_25", Equipment},
                                                      {"item_random_scroll_0", Random},
                                                      {"qv_daily_0", Daily},
                                                      {"item_mergepart_7", None},
                                                      {"gold", None}};
    for (const auto& [id, type] : types) EXPECT_EQ(StringExtension::GetItemType(id), type) << id;

    // The rank becomes a digit after the design: item_Weapon_2 with Epic1 gives item_weapon_25,
    // with the part in lower case. The way back drops that digit and restores the capital.
    EXPECT_EQ(StringExtension::GetEquipmentItemId("item_Weapon_2", ItemRank::Epic1), "item_weapon_25");
    EXPECT_EQ(StringExtension::GetEquipmentId("item_weapon_25"), "item_Weapon_2");
    // The first is an item id already, the second lacks a design number and the third has a letter
    // in its place.
    for (const char* bad : {"item_weapon_2", "item_Weapon", "item_Weapon_x"})
        EXPECT_THROW(StringExtension::GetEquipmentItemId(bad, ItemRank::Rare), Error) << bad;
    EXPECT_FALSE(ItemUtil::IsSEquipment("item_Belt_4"));
    EXPECT_TRUE(ItemUtil::IsSEquipment("item_Belt_5"));
}

TEST(ItemIds, ScrollsAndMergePartsFollowTheirOwnNumbering) {
    EXPECT_EQ(ItemUtil::GetEquipmentScrollId(EquipmentParts::Armor), "item_scroll_2");
    // Reading a scroll id does not undo the call above: Armor yields item_scroll_2, yet that id
    // reads as Necklace. The two use separate numberings.
    EXPECT_EQ(ItemUtil::GetScrollData("item_scroll_2", 4), (EquipmentScroll{{4}, EquipmentParts::Necklace}));
    EXPECT_EQ(ItemUtil::GetEquipmentMergePartId(EquipmentParts::Belt, ItemRank::Epic3), "item_mergePart_3");
    // The unique series follows the epic one, six numbers on: Belt is 3 there and 3 + 6 = 9 here.
    // The check below shows that 9 still reads as Belt.
    EXPECT_EQ(ItemUtil::GetEquipmentMergePartId(EquipmentParts::Belt, ItemRank::Unique1), "item_mergePart_9");
    EXPECT_EQ(ItemUtil::GetMergePartPart("item_mergePart_9"), EquipmentParts::Belt);
}

// Some of these are real enumerators that merely have no entry in the table asked, such as Scroll
// and Random. The others are numbers cast to the enum. Both must throw, with the argument named in
// the message.
TEST(ItemIds, ValuesOutsideATableAreRefused) {
    EXPECT_THAT([] { ItemUtil::GetItemId(ItemType::Scroll); }, FailsWith("type is out of range"));
    EXPECT_THAT([] { ItemUtil::GetEquipmentScrollId(EquipmentParts{6}); }, FailsWith("parts is out of range"));
    EXPECT_THAT([] { ItemUtil::GetEpicUniqueLowerRank(ItemRank{11}); }, FailsWith("rank is out of range"));
    EXPECT_THAT([] { StringExtension::GetTableName(ItemType::Random); }, FailsWith("itemType is out of range"));
    EXPECT_THAT([] { AbilitySetting::GetHeaderType(AbilityType{302}); }, FailsWith("type is out of range"));
    EXPECT_EQ(AbilitySetting::GetHeaderType(AbilityType::Healing), AbilityHeaderType::Defense);
}

TEST(RogueLikeUtil, ReadsRewardTextsStrictly) {
    // Entries keep their order and repeats are not merged, so a stays listed twice. Whatever
    // follows a second slash is dropped.
    EXPECT_THAT(RogueLikeUtil::GetItemList("a/5 b/10/x a/5"), ElementsAre(Pair("a", 5), Pair("b", 10), Pair("a", 5)));
    // A missing or non-numeric count is refused, and so is a double space, which leaves a blank
    // entry between two good ones.
    for (const char* bad : {"", "a", "a/ten", "a/1  b/1"}) EXPECT_THROW(RogueLikeUtil::GetItemList(bad), Error) << bad;
}

TEST(RogueLikeUtil, ClassifiesRefusals) {
    struct Case {
        int code;
        const char* message;
        bool maintenance, quits, needsSignIn, unanswered;
    };
    // Neither code nor message decides alone. The text serverStatus means maintenance with 401 but
    // not with 403, where blocked does. A blocked user needs a new sign-in without quitting, and
    // code 0 stands for no answer at all.
    const Case cases[] = {{401, "bad serverStatus", true, true, true, false},
                          {401, "the token has expired", false, true, true, false},
                          {403, "blocked user", true, false, true, false},
                          {403, "serverStatus", false, false, false, false},
                          {429, "", false, true, false, false},
                          {500, "", false, false, false, false},
                          {0, "the service cannot be reached", false, false, false, true}};
    for (const auto& [code, message, maintenance, quits, needsSignIn, unanswered] : cases) {
        const BackEndException error("failed", BackEndAnswer::Failure(code, message));
        EXPECT_EQ(RogueLikeUtil::IsServerMaintenance(error), maintenance) << code;
        EXPECT_EQ(RogueLikeUtil::IsServerCommonErrorForQuit(error, false), quits) << code;
        // The second argument switches quitting off, whatever the refusal.
        EXPECT_FALSE(RogueLikeUtil::IsServerCommonErrorForQuit(error, true));
        EXPECT_EQ(RogueLikeUtil::NeedsNewSignIn(error), needsSignIn) << code << message;
        EXPECT_EQ(RogueLikeUtil::IsNoAnswer(error), unanswered) << code;
    }
    // Only a BackEndException is classified; an ordinary error with a similar text is not.
    EXPECT_FALSE(RogueLikeUtil::IsServerMaintenance(Error("blocked")));
    EXPECT_FALSE(RogueLikeUtil::NeedsNewSignIn(Error("401")));

    // A request that timed out on the device had no answer, and is no reason to leave; any other bad request is.
    const std::tuple<const char*, const char*, bool> badRequests[] = {
        {"HttpRequestException", "The operation has timed out.", false},
        {"HttpRequestException", "Error getting response stream (ReadDone2)", false},
        {"HttpRequestException", "Bad parameter", true},
        {"BadParameterException", "The operation has timed out.", true}};
    for (const auto& [errorCode, message, quits] : badRequests) {
        BackEndAnswer answer = BackEndAnswer::Failure(status::kBadRequest, message);
        answer.errorCode = errorCode;
        EXPECT_EQ(RogueLikeUtil::IsServerCommonErrorForQuit(BackEndException("failed", answer)), quits) << message;
        EXPECT_EQ(RogueLikeUtil::IsNoAnswer(BackEndException("failed", answer)), !quits) << message;
    }
}

}  // namespace
}  // namespace ww
