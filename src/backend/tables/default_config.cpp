/*
 * Lays the values of a settings file over the models' own defaults, row by row, and hands back the
 * finished set.
 */
#include "backend/tables/default_config.h"

#include "data/config/names.h"
#include "data/sheet/rows.h"
#include "engine/core/assets.h"
#include "services/client/typed_value.h"

namespace ww {
namespace {

constexpr std::string_view kPath = "settings/DefaultConfig.json";

// The whole row is checked first, so an unknown column fails before any value of its row reaches
// the model.
void Overlay(ParamBase& model, const Json& row) {
    const Param columns = model.GetParam();
    for (const auto& column : row.items())
        if (!columns.contains(column.key())) Fail("there is no column \"{}\"", column.key());
    model.SyncWithRow(TypedRow(row));
}

}  // namespace

DefaultConfig DefaultConfig::Load() {
    DefaultConfig config;
    const std::string text = Assets::Read(kPath);
    Within(kPath, [&] {
        const Json rows = Json::parse(text);
        for (const auto& row : rows.items()) Within(row.key(), [&] { Overlay(config.RowOf(row.key()), row.value()); });
    });
    return config;
}

// The map is built anew for each call because its pointers lead into this very object; a shared
// one would point into another copy. A name outside the list has no row.
ParamBase& DefaultConfig::RowOf(std::string_view table) {
    const OrderedMap<std::string, ParamBase*> rows = {
        {TableNames::player, &defaultPlayer},   {TableNames::equipment, &defaultEquipment},
        {TableNames::upgrade, &defaultUpgrade}, {TableNames::consumable, &defaultConsumable},
        {TableNames::quest, &defaultQuest},     {TableNames::daily, &defaultDaily},
        {TableNames::ranking, &defaultRanking}, {TableNames::purchase, &defaultPurchase},
    };
    return *rows.At(table);
}

}  // namespace ww
