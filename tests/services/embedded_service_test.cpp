/*
 * Drives the embedded back end from the client's side, with several devices and an operator
 * working on one database file. Every device and the operator have a connection of their own, so
 * what one writes reaches the others only through that file. The fixture publishes a small set of
 * content and then signs in two guests, and a test goes on from there by asking calls and
 * comparing status codes, rows and mail. An answer comes only while its device is polled, which
 * the asking helper does until the callback has run.
 */
#include <fstream>

#include "service_fixture.h"
#include "services/client/back_end_extensions.h"
#include "services/client/device_store.h"
#include "services/embedded/secrets.h"

namespace ww {
namespace {

using Client = BackEndClient;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

// The order of the fields matters: the file's path comes from the folder, the database opens that
// path, and the operator and the devices work on the same file. Destruction runs the other way, so
// every connection is gone before the folder object is.
class EmbeddedService : public testing::Test {
protected:
    EmbeddedService() {
        content.charts = {{"Prices", Json::parse(R"([{"id": "a", "price": 1.5}])")}};
        // The weights add up to 4, so three draws in four should give "often", one in four
        // "seldom", and none "never".
        content.cards = {{"Card", {{"often", 3}, {"never", 0}, {"seldom", 1}}}};
        // "Ranking" becomes row 0 of the list and has a reward; "Bare" becomes row 1 and has none,
        // which the reward list's 404 depends on. Both rank by the same column of the same table.
        content.rankings = {{"Ranking", "ranking", "value", {{1, 3, "item_dia", 50}}}, {"Bare", "ranking", "value"}};
        content.welcomeMail = {{{"Hello", {{"KR", "안녕"}}}, {"A gift"}, {{"item_gold", 5}, {"qv_box", 2, true}}, 7}};
        content.notices = {{{"News"}, {"Line"}}};
        content.version = "1.0.0";
        admin.PublishShipped(content);
        alice.SignIn();
        bob.SignIn();
    }

    // A missing row or column makes at() throw, so a wrong answer ends the test instead of passing
    // as empty text. Numbers come back as text too, as in "1.5".
    static std::string Field(const BackEndAnswer& answer, const char* name, int row = 0) {
        return PlainText(answer.FlattenRows().at(row).at(name));
    }
    // The list is asked for through alice, so she must be signed in even when the score is bob's.
    std::string RankingId(int row = 0) { return Field(alice.Ask(&Client::GetRankTableList), "uuid", row); }
    // The score goes in as a write to the player's own row, so that row must have been inserted
    // first. Only the status comes back, for the cases that expect a refusal.
    int Submit(TestDevice& device, const std::string& inDate, int score) {
        return device
            .Ask(&Client::UpdateUserScore, RankingId(), TransactionValue{"ranking", inDate, {{"value", score}}})
            .status;
    }
    static Json Posts(TestDevice& device) { return device.Ask(&Client::GetPostList, 100).value.at("postList"); }

    TempFolder folder;
    std::filesystem::path file = folder / "service.db";
    ServiceDatabase db{file};
    ServiceOperator admin{db};
    ServiceContent content;
    // Only alice is given a device file. A second device opened on it acts as her restarted game
    // or her other tablet.
    TestDevice alice{file, {folder / "alice.db"}};
    TestDevice bob{file};
};

TEST_F(EmbeddedService, RowsKeepOrderAndEmptyContainersAndUpdatesReplaceWholeColumns) {
    EXPECT_TRUE(alice.Row("bag").is_null());
    // The columns are not in alphabetical order, so a store that sorted its keys would fail the
    // comparison below.
    const std::string id = alice.Insert("bag", Json::parse(R"({"z": {"b": 1, "a": 2}, "m": {}, "l": [], "n": 7})"));
    // A player has one row per table, so a second insert conflicts.
    EXPECT_EQ(alice.Ask(&Client::InsertRow, "bag", Json::object()).status, 409);
    // The new value of "z" replaces the old one outright: "a" and "b" must go, not be merged with
    // "c", while "z" keeps its first place.
    EXPECT_TRUE(alice.Ask(&Client::UpdateRow, "bag", id, Json::parse(R"({"z": {"c": "x"}})")).IsSuccess());

    const BackEndAnswer answer = alice.Ask(&Client::GetMyRow, "bag");
    EXPECT_EQ(BackEndExtensions::GetInDateInArray(answer, 0), id);
    // The raw answer wraps every value in its type, with numbers written as text. Only the
    // beginning is compared, because further columns follow these four.
    EXPECT_THAT(answer.Rows()[0].dump(),
                testing::StartsWith(R"({"z":{"M":{"c":{"S":"x"}}},"m":{"M":{}},"l":{"L":[]},"n":{"N":"7"},)"));
}

TEST_F(EmbeddedService, APlayerReachesOnlyTheirOwnRowsAndMail) {
    const Param row = {{"gold", 1}};
    const std::string id = alice.Insert("bag", row);
    EXPECT_TRUE(bob.Row("bag").is_null());
    // The quotes must be taken as part of the table's name. Were the name pasted into the query's
    // text, the condition would hold for every row.
    EXPECT_TRUE(bob.Row("bag' OR '1'='1").is_null());
    bob.Insert("bag", row);
    // Another player's row answers 404, just like a row that does not exist. The same id is then
    // tried through a transaction, which must check the owner as well.
    EXPECT_EQ(bob.Ask(&Client::UpdateRow, "bag", id, Param{{"gold", 9}}).status, 404);
    EXPECT_EQ(bob.Ask(&Client::TransactionWrite, std::vector<TransactionValue>{{"bag", id, {{"gold", 9}}}}).status,
              404);
    EXPECT_EQ(
        bob.Ask(&Client::ReceivePostItem, PlainText(Posts(alice)[0]["inDate"]), std::vector<TransactionValue>{}).status,
        404);
    EXPECT_EQ(alice.Row("bag"), row);

    // A device that never signed in is refused its rows but may still ask for the time.
    TestDevice stranger(file);
    EXPECT_EQ(stranger.Ask(&Client::GetMyRow, "bag").status, 401);
    EXPECT_TRUE(stranger.Ask(&Client::GetServerTime).IsSuccess());
}

TEST_F(EmbeddedService, ATransactionThatFailsAtAnyStepChangesNothing) {
    std::vector<TransactionValue> all;
    for (const char* table : {"a", "b", "c"}) all.push_back({table, alice.Insert(table, {{"n", 0}}), {{"n", 1}}});
    // Each position is broken in turn. With the last one broken, two good writes come before the
    // failure, and they must not be seen afterwards either.
    for (size_t step = 0; step < all.size(); ++step) {
        auto broken = all;
        broken[step].inDate = "unknown";
        EXPECT_EQ(alice.Ask(&Client::TransactionWrite, broken).status, 404);
        for (const auto& value : all) EXPECT_EQ(alice.Row(value.table)["n"], 0) << step;
    }
    // The round brackets make nine copies of one write. The row exists, so 400 shows that the list
    // itself is refused, unlike the 404 for an unknown row.
    EXPECT_EQ(alice.Ask(&Client::TransactionWrite, std::vector(9, all[0])).status, 400);
    EXPECT_TRUE(alice.Ask(&Client::TransactionWrite, all).IsSuccess());
    for (const auto& value : all) EXPECT_EQ(alice.Row(value.table)["n"], 1);
}

TEST_F(EmbeddedService, TokenAndGuestCredentialSurviveARestartButNeverReachTheServiceFile) {
    alice.Ask(&Client::UpdateNickname, "Alice", std::vector<TransactionValue>{});
    // A second client on the same device file plays the restart; the first stays open with its old
    // session.
    TestDevice restarted(file, {folder / "alice.db"});
    const BackEndAnswer answer = restarted.Ask(&Client::LoginWithStoredToken);
    EXPECT_EQ(answer.status, 201);
    EXPECT_FALSE(answer.value.contains("token"));
    EXPECT_EQ(restarted.UserNickName(), "Alice");

    DeviceStore device(folder / "alice.db");
    // SQLite's write-ahead log holds recent commits until they are moved into the main file, so
    // both have to be searched. value() throws if the device has no such key, so the search cannot
    // pass for want of a secret.
    const std::string stored = ContentOf(file) + ContentOf(folder / "service.db-wal");
    for (const char* key : {"token", "guest"}) EXPECT_THAT(stored, Not(HasSubstr(device.Get(key).value())));

    const std::string id = restarted.Id();
    // The statuses tell the cases apart: 410 for an expired token, 400 when none is stored after
    // the logout, and 401 for one that the service does not know.
    admin.ExpireTokens();
    EXPECT_EQ(restarted.Ask(&Client::LoginWithStoredToken).status, 410);
    restarted.Logout();
    EXPECT_EQ(restarted.Ask(&Client::LoginWithStoredToken).status, 400);
    EXPECT_EQ(alice.GetUserInfo().status, 401);
    device.Set("token", secrets::NewSecret());
    EXPECT_EQ(restarted.Ask(&Client::LoginWithStoredToken).status, 401);
    // The guest credential outlives the logout, so signing in leads back to the same account and
    // not to a new one.
    restarted.SignIn();
    EXPECT_EQ(restarted.Id(), id);
}

TEST_F(EmbeddedService, ADamagedDeviceFileStopsTheClientAndIsLeftAlone) {
    const std::filesystem::path damaged = folder / "damaged.db";
    const std::string junk(4096, 'x');
    // The stream is a temporary, so the bytes are flushed and the file closed before the device
    // opens it.
    std::ofstream(damaged) << junk;
    // The error has to name the file as well as the cause, and the comparison after it shows that
    // the file was not replaced by a new one.
    EXPECT_THAT(
        [&] { TestDevice device(file, {damaged}); },
        testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr(damaged.string()), HasSubstr("not a database"))));
    EXPECT_EQ(ContentOf(damaged), junk);
}

TEST_F(EmbeddedService, AnIdentityLinksToOneAccountAndSignsInToItFromAnyDevice) {
    const std::string token = secrets::IssueIdToken(secrets::NewSecret());
    const auto link = [&](TestDevice& device, const std::string& idToken) {
        return device.Ask(&Client::ChangeCustomToFederation, idToken, FederationType::Google);
    };
    EXPECT_TRUE(link(alice, token).IsSuccess());
    // One identity cannot serve two accounts, which gives 409; one account cannot take a second
    // identity, which gives 400 further down. Repeating the same link succeeds.
    EXPECT_EQ(link(bob, token).status, 409);
    EXPECT_TRUE(link(alice, token).IsSuccess()) << "asked again by a device that never heard the answer";
    const std::string other = secrets::IssueIdToken(secrets::NewSecret());
    EXPECT_EQ(link(alice, other).status, 400);
    EXPECT_EQ(alice.SignIn().status, 410) << "the guest's credential makes no new account";

    // Everything before the first dot comes from one token and the rest from the other. Both parts
    // are genuine, so only a check that they belong together can refuse the result.
    const std::string forged = token.substr(0, token.find('.')) + other.substr(other.find('.'));
    EXPECT_EQ(bob.Ask(&Client::FederatedLogin, forged, FederationType::Google).status, 401);
    // Bob's device now signs in to alice's account, and the token it stores still tells how it
    // signed in.
    EXPECT_EQ(bob.Ask(&Client::FederatedLogin, token, FederationType::Google).value["federation"], "Google");
    EXPECT_EQ(bob.Id(), alice.Id());
    EXPECT_EQ(bob.Ask(&Client::LoginWithStoredToken).value["federation"], "Google");
}

TEST_F(EmbeddedService, WithdrawalLeavesNothingAndTheNextSignInIsANewAccount) {
    const std::string id = alice.Id();
    alice.Ask(&Client::UpdateNickname, "Alice", std::vector<TransactionValue>{});
    // The score gives the account an entry to lose; without it the query on "scores" would be
    // empty in any case.
    Submit(alice, alice.Insert("ranking", Json::object()), 10);
    EXPECT_TRUE(alice.Ask(&Client::WithdrawAccount).IsSuccess());
    for (const char* query : {"SELECT * FROM sessions WHERE player = ?", "SELECT * FROM playerRows WHERE player = ?",
                              "SELECT * FROM mail WHERE player = ?", "SELECT * FROM scores WHERE player = ?"})
        EXPECT_TRUE(db.Query(query, id).empty()) << query;

    alice.SignIn();
    EXPECT_NE(alice.Id(), id);
    EXPECT_EQ(alice.UserNickName(), "");
    // The name must be free again, although it was taken until the withdrawal.
    EXPECT_TRUE(bob.Ask(&Client::UpdateNickname, "Alice", std::vector<TransactionValue>{}).IsSuccess());
}

TEST_F(EmbeddedService, NicknamesAreCheckedAndUnique) {
    alice.Ask(&Client::UpdateNickname, "Alice", std::vector<TransactionValue>{});
    // The first six break the rules: empty, one letter, thirteen letters, a space, an emoji and
    // bytes that are not UTF-8. "aLICE" is well formed but differs from a taken name only in case.
    // The last is accepted, with five characters in eleven bytes.
    const std::pair<std::string, int> cases[] = {{"", 400},      {"a", 400},       {"thirteen_long", 400},
                                                 {"a b", 400},   {"ab🙂", 400},  {"\xff\xfe", 400},
                                                 {"aLICE", 409}, {"등지기_7", 200}};
    for (const auto& [name, status] : cases)
        EXPECT_EQ(bob.Ask(&Client::UpdateNickname, name, std::vector<TransactionValue>{}).status, status) << name;
    EXPECT_EQ(bob.UserNickName(), "등지기_7");
}

TEST_F(EmbeddedService, ANicknameIsTakenWithTheRowsThatPayForItOrNotAtAll) {
    alice.Ask(&Client::UpdateNickname, "Alice", std::vector<TransactionValue>{});
    const std::string purse = bob.Insert("consumable", {{"dia", "1000"}});
    const auto rename = [&](const std::string& name, const std::string& rowId) {
        return bob.Ask(&Client::UpdateNickname, name,
                       std::vector<TransactionValue>{{"consumable", rowId, {{"dia", "0"}}}});
    };
    // Each refusal has one cause: first a taken name with a good row, then a free name with an
    // unknown row. Neither may leave the name set or the money spent.
    EXPECT_EQ(rename("Alice", purse).status, 409);
    EXPECT_EQ(rename("Bob", "elsewhere").status, 404);
    EXPECT_TRUE(bob.GetUserInfo().value["row"]["nickname"].is_null());
    // The extra brackets keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(bob.Row("consumable"), (Json{{"dia", "1000"}}));

    EXPECT_TRUE(rename("Bob", purse).IsSuccess());
    EXPECT_EQ(bob.UserNickName(), "Bob");
    EXPECT_EQ(bob.Row("consumable"), (Json{{"dia", "0"}}));
}

TEST_F(EmbeddedService, MailIsClaimedOnceAcrossDevicesAndExpires) {
    // Only alice has a country, so she reads the Korean title and bob the default one.
    alice.Ask(&Client::UpdateCountryCode, "KR");
    const Json post = Posts(alice).at(0);
    EXPECT_EQ(post["title"], "안녕");
    EXPECT_EQ(Posts(bob).at(0)["title"], "Hello");
    EXPECT_EQ(BackEndExtensions::GetItemList(post),
              (std::vector<std::pair<std::string, int>>{{"item_gold", 5}, {"qv_box", 2}}));

    TestDevice tablet(file, {folder / "alice.db"});
    tablet.SignIn();
    const std::string bag = alice.Insert("bag", Json::object());
    // Claims the same mail from whichever device is given and writes the gold with it. The amounts
    // differ between the calls, so the row tells which claim went through.
    const auto claim = [&](TestDevice& device, const std::string& rowId, int gold) {
        const std::vector<TransactionValue> write = {{"bag", rowId, {{"gold", gold}}}};
        return device.Ask(&Client::ReceivePostItem, PlainText(post["inDate"]), write);
    };
    // The claim and its write are one: a write that cannot be done leaves the mail, a claim that is refused writes
    // nothing.
    EXPECT_EQ(claim(tablet, "elsewhere", 5).status, 404);
    EXPECT_EQ(claim(tablet, bag, 5).value["postItems"], post["items"]);
    EXPECT_EQ(claim(alice, bag, 10).status, 404);
    EXPECT_EQ(alice.Row("bag"), (Json{{"gold", 5}}));

    // Eleven gifts are sent but ten come back, although the list is asked for up to a hundred.
    for (int i = 0; i < 11; ++i) admin.SendMail({{"Gift"}, {}, {}, 30}, alice.Id());
    // The id has to be read before the clock moves, since the list is empty afterwards; claiming
    // by a remembered id must fail too.
    const std::string bobsMail = Posts(bob).at(0)["inDate"];
    // Eight days on, the welcome mail, sent with 7, is gone, while the gifts, sent with 30,
    // remain.
    admin.SetClockOffset(24h * 8);
    EXPECT_EQ(Posts(alice).size(), 10);
    EXPECT_TRUE(Posts(bob).empty());
    EXPECT_EQ(bob.Ask(&Client::ReceivePostItem, bobsMail, std::vector<TransactionValue>{}).status, 404);
}

TEST_F(EmbeddedService, TheEarlierScoreWinsATieAndZeroHasNoEntry) {
    alice.Ask(&Client::UpdateNickname, "Alice", std::vector<TransactionValue>{});
    const std::string aliceRow = alice.Insert("ranking", Json::object()),
                      bobRow = bob.Insert("ranking", Json::object());
    Submit(alice, aliceRow, 0);
    EXPECT_EQ(alice.Ask(&Client::GetMyRank, RankingId()).status, 404);
    // Bob may not score through alice's row.
    EXPECT_EQ(Submit(bob, aliceRow, 99), 404);

    Submit(alice, aliceRow, 50);
    Submit(bob, bobRow, 50);
    // Sending the same score again must not renew its time; otherwise bob, who reached 50 after
    // her first entry, would move ahead.
    Submit(alice, aliceRow, 50);
    // Only "Best" is added. "Alice" is already a player's name, and her 80 would have put her
    // first in the list below.
    EXPECT_EQ(admin.AddEntrants("Ranking", {{"Best", 70}, {"Alice", 80}}), 1);
    EXPECT_EQ(alice.Row("ranking")["value"], 50);
    EXPECT_EQ(alice.Ask(&Client::GetRankList, RankingId(), 2, 0).FlattenRows().dump(),
              R"([{"nickname":"Best","rank":1,"score":70},{"nickname":"Alice","rank":2,"score":50}])");
    // A tie does not share a rank: both have 50, yet alice is second and bob third.
    EXPECT_EQ(Field(bob.Ask(&Client::GetMyRank, RankingId()), "rank"), "3");
    EXPECT_EQ(alice.Ask(&Client::GetRankRewardList, RankingId(1)).status, 404);
    EXPECT_EQ(alice.Ask(&Client::GetRankRewardList, "").status, 400);
}

TEST_F(EmbeddedService, DrawsFollowTheCardsWeights) {
    const std::string card = Field(alice.Ask(&Client::GetProbabilityCardList), "selectedProbabilityFileId");
    std::map<std::string, int> drawn;
    // Forty calls of a hundred make 4000 draws. The answer is named in the loop's head so that the
    // elements live as long as the loop over them.
    for (int i = 0; i < 40; ++i)
        for (const BackEndAnswer answer = alice.Ask(&Client::DrawFromCard, card, 100);
             const Json& element : answer.value["elements"])
            ++drawn[BackEndExtensions::GetString(element, "itemId", "")];
    // The two add up to every draw, so "never" did not come up.
    EXPECT_EQ(drawn["often"] + drawn["seldom"], 4000);
    // A quarter of 4000 is 1000, with a standard deviation of about 27, so a margin of 100 leaves
    // room for chance but not for wrong weights.
    EXPECT_NEAR(drawn["seldom"], 1000, 100);
}

TEST_F(EmbeddedService, OnlyAChangedShippedPieceIsPublishedAnew) {
    const auto fileId = [&] { return Field(alice.GetChartList(), "selectedChartFileId"); };
    const std::string shipped = fileId(), notice = Field(alice.Ask(&Client::GetNoticeList), "uuid");
    admin.PublishChart("Prices", Json::parse(R"([{"id": "a", "price": 2}])"));
    // The shipped content is the same as before, so the operator's price of 2 must stay. The old
    // file id still leads to the old price.
    admin.PublishShipped(content);
    EXPECT_EQ(Field(alice.GetChartContents(fileId()), "price"), "2");
    EXPECT_EQ(Field(alice.GetChartContents(shipped), "price"), "1.5");

    content.charts[0].second[0]["price"] = 3;
    content.notices.push_back({{"More"}, {}});
    // An hour's difference dates the new notice after the old one, which then moves to row 1 with
    // its id unchanged.
    admin.SetClockOffset(1h);
    admin.PublishShipped(content);
    EXPECT_EQ(Field(alice.GetChartContents(fileId()), "price"), "3");
    EXPECT_EQ(Field(alice.Ask(&Client::GetNoticeList), "uuid", 1), notice);
    // Publishing again does not send the welcome mail a second time.
    EXPECT_EQ(Posts(alice).size(), 1);
}

TEST_F(EmbeddedService, OperatorControlsReachARunningDevice) {
    // The first call still passes, the second and third fail, and the fourth passes again.
    admin.FailCall(BackEndOperation::UserInfo, 429, 2, 2);
    std::vector<int> statuses;
    for (int i = 0; i < 4; ++i) statuses.push_back(alice.GetUserInfo().status);
    EXPECT_THAT(statuses, testing::ElementsAre(200, 429, 429, 200));

    admin.Block(bob.Id(), "Cheating");
    // Both calls are made before the loop's body runs: the open session is refused as well as a
    // new sign-in.
    for (const BackEndAnswer& answer : {bob.GetUserInfo(), bob.SignIn()}) {
        EXPECT_EQ(answer.status, 403);
        EXPECT_EQ(answer.errorCode, "Cheating");
        EXPECT_THAT(answer.message, HasSubstr("blocked"));
    }
    EXPECT_THROW(admin.Block("nobody", ""), Error);

    const Json columns = {{"item_0", {{"rank", 3}}}};
    alice.Ask(&Client::InsertLog, "GachaLog", columns);
    EXPECT_EQ(admin.ReadLog("GachaLog").at(0).columns, columns);

    admin.SetMaintenance(true);
    EXPECT_EQ(alice.SignIn().status, 401);
    EXPECT_THAT(alice.GetUserInfo().message, HasSubstr("serverStatus"));
    // Even the time, which needs no session, is out of reach now.
    admin.SetOffline(true);
    EXPECT_FALSE(alice.Ask(&Client::GetServerTime).IsSuccess());
}

}  // namespace
}  // namespace ww
