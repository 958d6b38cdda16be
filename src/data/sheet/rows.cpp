/*
 * Reads single cells for the two kinds of row. A sheet row looks the column up itself and fails
 * when it is absent, while a chart row leaves the lookup to BackEndExtensions and hands it a
 * default.
 */
#include "data/sheet/rows.h"

#include "services/client/back_end_extensions.h"

namespace ww {

std::string SheetRow::Text(const std::string& column) const {
    const auto cell = _cells.find(column);
    if (cell == _cells.end()) Fail("missing column \"{}\"", column);
    return PlainText(*cell);
}

std::string ChartRow::Text(const std::string& column) const {
    // The column is named here because RowBase::Read calls Text outside its own WithinColumn.
    return WithinColumn(column, [&] { return BackEndExtensions::GetString(_cells, column, ""); });
}

int ChartRow::Int(const std::string& column) const {
    return WithinColumn(column, [&] { return BackEndExtensions::GetInt(_cells, column, 0); });
}

int ChartRow::IntFromText(const std::string& column) const {
    return WithinColumn(column, [&] { return BackEndExtensions::GetIntWithString(_cells, column, 0); });
}

float ChartRow::Float(const std::string& column) const {
    return WithinColumn(column, [&] { return BackEndExtensions::GetFloat(_cells, column, 0); });
}

}  // namespace ww
