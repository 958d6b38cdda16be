/*
 * Follows sheet data through three steps: CSV text becomes JSON rows, rows become stage records,
 * and a downloader hands rows or stages to a callback. The reader and stage tests write their own
 * small assets and compare the parsed values, so a lost or shifted cell shows up. The downloader
 * tests put a scripted server behind a client and tell by the value of one cell whether the rows
 * came from the service or from the local asset. Errors are matched by their text, since the
 * sheet, row or column they name is part of what is checked.
 */
#include "data/data_test.h"
#include "data/sheet/csv_reader.h"
#include "data/sheet/sheet_downloader.h"
#include "data/stage/stage_sheet_reader.h"
#include "engine/text/strings.h"
#include "services/client/back_end_client.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::Pair;

using CsvReaderTest = WorldTest;

TEST_F(CsvReaderTest, ConvertsQuotesLineBreaksAndRaggedRows) {
    // A quoted comma stays in its cell, the fourth cell is dropped because the header has three,
    // and the line whose first cell is empty yields no row. The last line is shorter than the
    // header, so its row has no key c at all instead of an empty one. Quotes and the backslash
    // vanish from its cells.
    const Json rows = CsvReader::Convert("a,b,c\r\n1,\"x,y\",2,extra\n\r,dropped\r\"\"q\"\",a\\b\n");
    EXPECT_EQ(rows, Json::parse(R"([{"a": "1", "b": "x,y", "c": "2"}, {"a": "q", "b": "ab"}])"));
    EXPECT_TRUE(CsvReader::Convert("a,b").empty());

    WriteAsset("table.csv", "a,b,c\n1,1.5,x");
    // Unlike Convert, which leaves the 1 above as text, this reader gives numbers their own JSON
    // type.
    EXPECT_EQ(CSVReader::ReadWithObject("table.csv"), Json::parse(R"([{"a": 1, "b": 1.5, "c": "x"}])"));
}

TEST_F(CsvReaderTest, FoldsContinuationRowsUnderTheirKey) {
    const Json rows = CsvReader::Convert("title,dataID,Lv1,Lv2\nt,101,1,{0}\nt,note,2,\nt,DPS,9,\nt,102,3,{0}");
    // Level 1 takes the Lv1 cells. The row marked note continues key 101, so its 2 is joined to
    // the 1 as "1 / 2". Neither the 9 of the DPS row nor key 102 appears in the result.
    EXPECT_THAT(CsvReader::TestConvert(rows, 1), ElementsAre(ElementsAre(Pair("101", "1 / 2"))));
    EXPECT_THAT(CsvReader::AttributeConvert(rows).At("101"), ElementsAre(Pair("{0}", "1")));
    EXPECT_THAT([&] { CsvReader::TestConvert(rows, 3); }, FailsWith("row 1: missing column \"Lv3\""));
    // The title is no part of the converted result, yet its column is required.
    const Json untitled = CsvReader::Convert("dataID,Lv1\n101,1");
    EXPECT_THAT([&] { CsvReader::TestConvert(untitled, 1); }, FailsWith("row 1: missing column \"title\""));
}

TEST_F(CsvReaderTest, ReadsOddsAndNamesABadLine) {
    // These sheets have no header: the first line is already an entry. A blank line is skipped,
    // and line numbers in errors start at 1.
    WriteAsset("sheets/Gacha/Good.csv", "item_a,1.5\n\nitem_b,2\n");
    WriteAsset("sheets/Gacha/Bad.csv", "item_a,1.5\nitem_b\n");
    EXPECT_THAT(CsvReader::GachaRead("Good"), ElementsAre(Pair("item_a", 1.5), Pair("item_b", 2)));
    EXPECT_THAT([] { CsvReader::GachaRead("Bad"); }, FailsWith("Bad: line 2"));
    EXPECT_THAT([] { CsvReader::GachaRead("Absent"); }, FailsWith("Absent"));
}

// Fills the columns Data0 to Data20. The first row numbers its fields 1 to 15 in column order, so
// that a swapped pair shows, and Data12 spreads the arena over the four rows as -15, -10, 15 and
// 10.5.
const std::string kStageRows =
    "1000,Boss,1,2,3,4,5,6,7,8,9,10,-15,,hollow,11,12,13,14,15,\n"
    "1001,enemy,x,,,,,,,,,,-10,,,,,,,,\n"
    "1002,Enemy,,,,,,,,,,,15,,,,,,,,\n"
    "1003,,,,,,,,,,,,10.5,,,,,,,,\n";

std::string StageText(const std::string& rows = kStageRows) {
    std::string header = "Data0";
    for (int i = 1; i <= 20; ++i) header += fmt::format(",Data{}", i);
    return header + "\n" + rows;
}

using StageSheetTest = WorldTest;

TEST_F(StageSheetTest, EveryColumnReachesItsFieldInBothForms) {
    WriteAsset("sheets/Stage/Test.csv", StageText());
    // The explicit std::string picks the overload that takes a sheet name; another overload takes
    // converted rows.
    for (const StageData& stage : {StageSheetReader::LoadStageInfo(std::string("Test")),
                                   StageSheetReader::LoadStageInfoWithJson(CSVReader::Read("sheets/Stage/Test.csv"))}) {
        const StageInfo& info = stage.stageInfo;
        ASSERT_EQ(stage.enemyInfos.size(), 4u);
        const EnemyInfo& row = stage.enemyInfos[0];
        EXPECT_THAT(
            (std::vector{row.summonStartTime, row.summonEndTime, row.summonPerSecond, row.summonDelay, row.fixedDegree,
                         row.cameraOffset, row.ignoreDirection, row.moveSpeed, row.healthMultiply, row.damageMultiply,
                         info.baseHealth, info.baseDamage, info.baseSpeed, info.baseCameraOffset, info.stageEndTime}),
            ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
        const auto [x, y, width, height] = info.stageSize;
        EXPECT_THAT((std::vector{x, y, width, height}), ElementsAre(-15, -10, 15, 10.5));
        EXPECT_EQ(info.backgroundID, "hollow");
        EXPECT_EQ(row.warningType, WarningType::Boss);
        // Warning names are case-sensitive: "enemy" gives None, while "Enemy" in the next row is
        // recognised. The empty number cell reads as 0.
        EXPECT_EQ(stage.enemyInfos[1].warningType, WarningType::None);
        EXPECT_EQ(stage.enemyInfos[1].summonPerSecond, 0);
        EXPECT_EQ(stage.enemyInfos[2].warningType, WarningType::Enemy);
    }
}

TEST_F(StageSheetTest, AMalformedSheetIsNamedWithRowAndColumn) {
    // The first case keeps one row of the four that the arena is read from. The last shows that an
    // arena cell may not be empty, although an empty number cell elsewhere reads as 0. Messages
    // name a column by its Korean heading, not by its DataN key.
    const std::pair<std::string, const char*> cases[] = {
        {kStageRows.substr(0, kStageRows.find('\n')), "StageBad: the arena needs 4 rows"},
        {Replace(kStageRows, "1002", "boar"), "StageBad: row 3: column \"적 데이터\""},
        {Replace(kStageRows, "10.5", ""), "StageBad: row 4: column \"스테이지 크기\""},
    };
    for (const auto& [rows, message] : cases) {
        WriteAsset("sheets/StageBad.csv", StageText(rows));
        EXPECT_THAT([] { SheetDownloader::DownloadStage("StageBad", [](StageData) {}); }, FailsWith(message));
    }

    StageData stage = StageSheetReader::LoadStageInfo(CsvReader::Convert(StageText()));
    // Generic, so that one lambda serves as both lookups whatever their key types are. It finds
    // nothing, so linking stops at the first row.
    const auto nothing = [](const auto&) { return nullptr; };
    EXPECT_THAT([&] { stage.Link(nothing, nothing); }, FailsWith("row 1: the enemy table has no enemy 1000"));
}

/// Serves the sheets "Data" and "StageTest", or fails.
struct SheetServer : BackEndServer {
    BackEndAnswer Handle(const BackEndRequest& request) override {
        if (request.operation == BackEndOperation::Initialize) return BackEndAnswer::Success();
        // Counted before the failure check, so a refused request counts too, while Initialize
        // neither counts nor fails.
        ++requests;
        if (request.operation == failing) return BackEndAnswer::Failure(status::kServerError, "down");
        const Json list = Chart(R"([{"chartName": "Data", "selectedChartFileId": 1},
                                    {"chartName": "StageTest", "selectedChartFileId": 2}])");
        return BackEndAnswer::Success({{"rows", request.operation == BackEndOperation::ChartList ? list : rows}});
    }

    Json rows = Chart(R"([{"from": "service"}])");
    // An empty optional equals no operation, so without a value no request is refused.
    std::optional<BackEndOperation> failing;
    int requests = 0;
};

struct SheetDownloaderTest : WorldTest {
    SheetDownloaderTest() {
        client.Initialize();
        WriteAsset("sheets/Data.csv", "from\nlocal");
    }

    // The callback writes to a local by reference, so this relies on it running before
    // DownloadData returns. Static, so that lambdas without captures can call it.
    static std::string SourceOf(const std::string& sheet) {
        std::string source = "no callback";
        SheetDownloader::DownloadData(sheet, [&](const Json& rows) { source = rows.at(0).at("from"); });
        return source;
    }

    // Owned by the client, and declared ahead of it because the client's initializer takes this
    // pointer. It is valid only as long as the client keeps the server.
    SheetServer* server = new SheetServer;
    BackEndClient client{std::unique_ptr<BackEndServer>(server), {}};
};

TEST_F(SheetDownloaderTest, FallsBackWhileTheServiceFailsAndThenFetchesOnce) {
    for (const auto operation : {BackEndOperation::ChartList, BackEndOperation::ChartContents}) {
        server->failing = operation;
        EXPECT_EQ(SourceOf("Data"), "local");
    }
    server->failing.reset();
    server->requests = 0;
    EXPECT_EQ(SourceOf("Data"), "service");
    EXPECT_EQ(SourceOf("Data"), "service");
    // The second round of the loop got as far as the contents, so the list is already known: the
    // first call needs one request and the second none. Fallback rows are not kept, or the first
    // call would still say "local".
    EXPECT_EQ(server->requests, 1);
}

TEST_F(SheetDownloaderTest, ASheetThatCannotBeHadIsAnErrorThatNamesIt) {
    server->failing = BackEndOperation::ChartList;
    EXPECT_THAT([] { SourceOf("Absent"); }, FailsWith("Absent"));
    server->failing.reset();
    // The local copy replaces a failing service, not a missing entry: when the service answers and
    // its list lacks the sheet, that is an error even though this asset exists.
    WriteAsset("sheets/Unlisted.csv", "from\nlocal");
    EXPECT_THAT([] { SourceOf("Unlisted"); }, FailsWith("no sheet 'Unlisted'"));
}

TEST_F(SheetDownloaderTest, ABattleCannotChangeTheCachedStage) {
    WriteAsset("served.csv", StageText());
    server->rows = TypedRows(CSVReader::Read("served.csv"));
    std::vector<float> seen;
    for (int battle = 0; battle < 2; ++battle)
        SheetDownloader::DownloadStage("StageTest",
                                       [&](StageData stage) { seen.push_back(stage.stageInfo.baseHealth += 300); });
    // The sheet gives 11 and each battle adds 300 to its own copy. A shared stage would reach 611
    // the second time.
    EXPECT_THAT(seen, ElementsAre(311, 311));
    // One request for the list and one for the contents; the second battle is served without any.
    EXPECT_EQ(server->requests, 2);
}

}  // namespace
}  // namespace ww
