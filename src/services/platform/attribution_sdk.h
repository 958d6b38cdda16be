#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace ww {

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
};

/// The service that measures where players come from. Nothing is reported back.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void Start(const std::string& appToken, bool production) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

/// Sends nothing anywhere: it keeps what it is told, and appends it to a file when it has one.
class LocalAttribution final : public AttributionSdk {
public:
    explicit LocalAttribution(std::filesystem::path file = {}) : _file(std::move(file)) {}

    void Start(const std::string& appToken, bool production) override;
    void TrackEvent(const AttributionEvent& event) override;

    /// What was recorded in this run.
    const std::vector<Json>& Records() const { return _records; }

private:
    void Record(Json record);

    std::filesystem::path _file;
    std::vector<Json> _records;
};

}  // namespace ww
