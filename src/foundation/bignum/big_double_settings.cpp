/*
 * Loads the unit tables from a JSON asset, finds the one under the default key, and assigns a
 * chosen one to the pair that BigDoubleExtensions holds. Loading by itself activates nothing;
 * ChangeDoubleUnits does that.
 */
#include "foundation/bignum/big_double_settings.h"

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "foundation/bignum/big_double_extensions.h"

namespace ww {
namespace {

constexpr std::string_view kFile = "settings/BigDoubleSettings.json";

BigDoubleInfo ReadInfo(const Json& json) {
    BigDoubleInfo info{json.at("doubleUnits"), json.at("digitInterval"), json.at("isPoint")};
    // An interval of 0 or below ends the load here, so no table with one gets into the dictionary.
    if (info.digitInterval < 1) Fail("{}: digitInterval must be at least 1", kFile);
    return info;
}

}  // namespace

BigDoubleSettings BigDoubleSettings::Load() try {
    const Json json = Json::parse(Assets::Read(kFile));
    using Tables = decltype(doubleUnitDictionary);
    std::vector<Tables::KeyValuePair> tables;
    for (const Json& entry : json.at("doubleUnitDictionary"))
        tables.push_back({entry.value("Key", ""), ReadInfo(entry.at("Value"))});
    return {json.at("defaultKey"), Tables(std::move(tables))};
} catch (const Json::exception& error) {
    Fail("{}: {}", kFile, error.what());
}

BigDoubleSettings::Entry BigDoubleSettings::GetDefaultKvpOrInfoNull() const {
    const BigDoubleInfo* info = doubleUnitDictionary.TryGetValue(defaultKey);
    // The entry holds its own copy of the table, so it stays usable after these settings are gone.
    return info ? Entry{defaultKey, *info} : Entry{};
}

void BigDoubleSettings::ChangeDoubleUnits(const std::string& newKey) const {
    if (const BigDoubleInfo* info = doubleUnitDictionary.TryGetValue(newKey))
        BigDoubleExtensions::CurDoublePair() = {newKey, *info};
}

}  // namespace ww
