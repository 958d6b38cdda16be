#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace ww {

class BackEndClient;
struct GameSettings;

/// Loads the balance charts, each from the device's copy while the operators have not selected another file.
class BackEndChartManager final : public Service {
public:
    Promise<> LoadAllChartList();
    /// One promise for each chart that the settings parse.
    std::vector<Promise<>> GetLoadAndSaveAllChart();
    /// Hands the chart's typed rows to the callback; inside this call when the copy serves.
    Promise<> GetLoadAndSaveChart(const std::string& fileName, std::function<void(const Json&)> onCompleteJson);

private:
    /// Null unless the device has a sound copy.
    Json StoredRows(const std::string& fileId) const;

    Inject<BackEndClient> _client;
    Inject<GameSettings> _settings;
    OrderedMap<std::string, std::string> _fileIds;
};

}  // namespace ww
