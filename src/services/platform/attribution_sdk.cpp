/*
 * Turns each start and tracked event into a JSON record, kept in memory and, given a file,
 * appended to it as one line.
 */
#include "services/platform/attribution_sdk.h"

#include <fstream>

namespace ww {

void LocalAttribution::Start(const std::string& appToken, bool production) {
    Record({{"start", appToken}, {"production", production}});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    Json record = {{"event", event.token}};
    if (event.revenue)
        record.update(
            {{"revenue", *event.revenue}, {"currency", event.currency}, {"transactionId", event.transactionId}});
    Record(std::move(record));
}

void LocalAttribution::Record(Json record) {
    // Invalid UTF-8 is written as replacement characters, where a strict dump would throw.
    if (!_file.empty())
        std::ofstream(_file, std::ios::app) << record.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    _records.push_back(std::move(record));
}

}  // namespace ww
