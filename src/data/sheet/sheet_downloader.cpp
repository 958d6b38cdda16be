/*
 * Hands out design sheets from the back end and falls back on the shipped copies. A request looks
 * among the saved sheets first, then asks the back end, and reads the shipped copy last. Only what
 * the back end delivered is saved, so a sheet served from the shipped copy is asked for again next
 * time.
 */
#include "data/sheet/sheet_downloader.h"

#include <optional>

#include "data/sheet/csv_reader.h"
#include "data/sheet/rows.h"
#include "data/stage/stage_sheet_reader.h"
#include "engine/core/per_run.h"
#include "engine/text/strings.h"
#include "services/client/back_end_client.h"

namespace ww {
namespace {

// Holds the chart list and the sheets fetched so far. All three downloads reach it through PerRun,
// so they share one list and one store of saved sheets.
class Sheets {
public:
    /// Reads the chart list unless that is done; false when it cannot be read.
    bool Init() {
        BackEndClient* client = BackEndClient::Instance();
        if (_isInit || !client) return _isInit;
        const BackEndAnswer answer = client->GetChartList();
        if (!answer.IsSuccess()) return false;

        // A row that fails midway leaves the lists half filled and _isInit false, so the next
        // attempt has to start from empty lists.
        _stageDict.Clear();
        _dataDict.Clear();
        ForEachRow<SheetRow>("the chart list", answer.FlattenRows(), [&](const SheetRow& row) {
            // The name alone decides the list, and Fetch searches just the one it is given. A
            // sheet with "Stage" in its name is therefore found by Stage and not by Data.
            const std::string name = row.Text("chartName");
            (Contains(name, "Stage") ? _stageDict : _dataDict).Add(name, row.Text("selectedChartFileId"));
        });
        return _isInit = true;
    }

    Json Data(const std::string& url) {
        if (const Json* saved = _savedData.Find(url)) return *saved;
        if (auto rows = Fetch(_dataDict, url)) return _savedData.Add(url, std::move(*rows));
        return CsvReader::Read(url);
    }

    StageData Stage(const std::string& url) {
        if (const StageData* saved = _savedStageData.Find(url)) return *saved;
        const auto rows = Fetch(_stageDict, url);
        // Parsing runs under the sheet's name so that an error tells which one it was. Fetched
        // rows that cannot be parsed throw and are not saved; they do not lead to the shipped
        // copy.
        return Within(url, [&] {
            if (rows) return _savedStageData.Add(url, StageSheetReader::LoadStageInfoWithJson(*rows));
            return StageSheetReader::LoadStageInfo(CsvReader::Read(url));
        });
    }

private:
    // No value means that the caller should use the shipped copy: there is no client, or the chart
    // list or the contents could not be had. A sheet missing from a list that was read is an error
    // instead.
    std::optional<Json> Fetch(const TextMap& fileIds, const std::string& url) {
        BackEndClient* client = BackEndClient::Instance();
        if (!client || !Init()) return std::nullopt;
        if (!fileIds.Contains(url)) Fail("the chart list has no sheet '{}'", url);
        const BackEndAnswer answer = client->GetChartContents(fileIds.At(url));
        if (!answer.IsSuccess()) return std::nullopt;
        return std::make_optional<Json>(answer.FlattenRows());
    }

    TextMap _stageDict;
    TextMap _dataDict;
    OrderedMap<std::string, StageData> _savedStageData;
    OrderedMap<std::string, Json> _savedData;
    bool _isInit = false;
};

}  // namespace

void SheetDownloader::DownloadData(const std::string& url, const std::function<void(const Json&)>& result) {
    result(PerRun<Sheets>().Data(url));
}

void SheetDownloader::DownloadStage(const std::string& url, const std::function<void(StageData)>& result) {
    result(PerRun<Sheets>().Stage(url));
}

void SheetDownloader::DownloadFile(const std::string& url, const std::function<void(const std::string&)>& result) {
    // The answer of Init is not needed, as the text comes from the shipped copy either way, but a
    // malformed chart list still throws here.
    PerRun<Sheets>().Init();
    result(CsvReader::ReadText(url));
}

}  // namespace ww
