#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/client/back_end_client.h"

namespace ww {

/// Ties one field of a row model to its column.
struct Column {
    using Commit = std::function<void()>;

    std::string name;
    /// The field in its written form.
    std::function<Json()> write;
    /// Reads the column of a typed row and returns what stores the value. A malformed cell throws.
    std::function<Commit(const Json& row)> read;
    bool isPasted = true;
};

/// Base of the eight row models, each the player's one row in one table. Game code changes the fields in place, and
/// then names the changed columns for writing.
class ParamBase {
public:
    virtual ~ParamBase() = default;

    /// The whole row.
    Param GetParam() const;
    /// The named columns, in that order; a name that is no column is skipped.
    Param GetParam(const std::vector<std::string>& keys) const;

    /// Replaces each field that the typed row holds, containers whole. Changes nothing when any cell is malformed.
    void SyncWithRow(const Json& row);
    /// Takes a deep copy of another row of the same table.
    void PasteValues(const ParamBase& other);
    /// Back to the code defaults. Observable fields keep their subscribers, here as in a load.
    virtual void ReAllocProperties() = 0;

protected:
    virtual std::vector<Column> Columns() = 0;
    /// The place to drop what was derived from the old values.
    virtual void OnRowReplaced() {}

private:
    std::vector<Column> ColumnsToWrite() const { return const_cast<ParamBase*>(this)->Columns(); }
};

}  // namespace ww
