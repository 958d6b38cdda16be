/*
 * Resolves chart names to the file ids selected on the server, then hands each chart's rows to its
 * parser, either from the device's copy or from a download. LoadAllChartList has to resolve first,
 * because the other loads look names up in the map it fills. A download leaves a preference keyed
 * by file id, and later loads accept the local copy only while that preference is present.
 */
#include "backend/online/back_end_chart_manager.h"

#include "backend/reply.h"
#include "data/setting/game_settings.h"
#include "data/sheet/rows.h"
#include "engine/device/preferences.h"
#include "services/client/back_end_client.h"
#include "services/client/typed_value.h"

namespace ww {
namespace {

const std::string kChartIdPrefsPrefix = "BACKEND_CHART_";

}  // namespace

Promise<> BackEndChartManager::LoadAllChartList() {
    const Reply reply("차트 리스트 실패");
    _client->GetChartList(reply);
    return reply.Then(this, [this](const BackEndAnswer& answer) {
        _fileIds.Clear();
        for (const Json& row : answer.FlattenRows())
            _fileIds.TryAdd(row.at("chartName"), PlainText(row.at("selectedChartFileId")));
    });
}

std::vector<Promise<>> BackEndChartManager::GetLoadAndSaveAllChart() {
    std::vector<Promise<>> loads;
    for (const auto& [name, parse] : _settings->ChartParsers()) loads.push_back(GetLoadAndSaveChart(name, parse));
    return loads;
}

Promise<> BackEndChartManager::GetLoadAndSaveChart(const std::string& fileName,
                                                   std::function<void(const Json&)> onCompleteJson) {
    const std::string fileId = _fileIds.ValueOr(fileName);
    if (fileId.empty())
        return Promise<>::Rejected(
            Error("차트 파일명이 일치하지 않거나 차트를 로드하지 않았습니다. fileName: " + fileName));
    const auto parse = [onCompleteJson](const Json& rows) { ReadingContent([&] { onCompleteJson(rows); }); };
    // Suppose a chart moves from file 12 to file 15: no preference exists for 15 yet, so
    // StoredRows gives null and the new file is downloaded.
    if (Json rows = StoredRows(fileId); rows.is_array())
        return Promise<Json>::Resolved(std::move(rows)).Then(this, parse);

    const Reply reply("차트 가져오기 실패");
    _client->GetChartAndSave(fileId, reply);
    return reply.Then(this, [=](const BackEndAnswer& answer) {
        Preferences::SetString(kChartIdPrefsPrefix + fileId, fileId);
        parse(answer.Rows());
    });
}

Json BackEndChartManager::StoredRows(const std::string& fileId) const {
    if (Preferences::GetString(kChartIdPrefsPrefix + fileId) != fileId) return nullptr;
    // With exceptions turned off, unreadable text parses to a discarded value, which is not an
    // object. The result is then null, and the caller downloads the chart again instead of
    // failing.
    const Json copy = Json::parse(_client->GetLocalChartData(fileId).value_or(""), nullptr, false);
    return copy.is_object() ? copy.value("rows", Json()) : Json();
}

}  // namespace ww
