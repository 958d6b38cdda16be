#pragma once

#include <functional>
#include <string>

#include "data/stage/stage_data.h"
#include "engine/core/json.h"

namespace ww {

/// Fetches design sheets from the back end, once per run, and blocks until it has them: `result` runs inside the call.
/// When the back end fails, or there is none, the shipped copy answers and the next call asks again. It is an error
/// when the back end lists no such sheet, and when the shipped copy is needed and missing.
struct SheetDownloader {
    static void DownloadData(const std::string& url, const std::function<void(const Json&)>& result);
    /// The caller gets a copy of its own, which is not linked yet.
    static void DownloadStage(const std::string& url, const std::function<void(StageData)>& result);
    /// The text of the shipped copy.
    static void DownloadFile(const std::string& url, const std::function<void(const std::string&)>& result);
};

}  // namespace ww
