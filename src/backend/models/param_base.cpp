/*
 * Moves the fields of a row model to and from JSON through the column list that the derived class
 * supplies. Writing takes all columns or the named ones. Loading and pasting share one path, which
 * ends in the `OnRowReplaced` hook.
 */
#include "backend/models/param_base.h"

#include <algorithm>

#include "data/sheet/rows.h"
#include "services/client/typed_value.h"

namespace ww {

Param ParamBase::GetParam() const {
    Param param = Param::object();
    for (const Column& column : ColumnsToWrite()) param[column.name] = column.write();
    return param;
}

Param ParamBase::GetParam(const std::vector<std::string>& keys) const {
    const std::vector<Column> columns = ColumnsToWrite();
    Param param = Param::object();
    for (const std::string& key : keys)
        if (const auto column = std::ranges::find(columns, key, &Column::name); column != columns.end())
            param[key] = column->write();
    return param;
}

void ParamBase::SyncWithRow(const Json& row) {
    // All cells are read before the first value is stored, so a throw from the last one leaves
    // every field untouched. The columns are gone when the commits run, so a commit must not refer
    // back into its `Column`.
    std::vector<Column::Commit> commits;
    for (const Column& column : Columns())
        if (row.contains(column.name)) commits.push_back(WithinColumn(column.name, [&] { return column.read(row); }));
    for (const Column::Commit& commit : commits) commit();
    OnRowReplaced();
}

void ParamBase::PasteValues(const ParamBase& other) {
    Param pasted = Param::object();
    // A column that is not pasted is absent from the row, so this object keeps its own value
    // there.
    for (const Column& column : other.ColumnsToWrite())
        if (column.isPasted) pasted[column.name] = column.write();
    SyncWithRow(TypedRow(pasted));
}

}  // namespace ww
