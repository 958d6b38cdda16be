#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/type_name.h"
#include "engine/text/number_text.h"
#include "services/client/typed_value.h"

// Reading of tables so that every error says where it is: `StoreChart: row 3: column "item": ...`.
namespace ww {

/// Runs `read`, and puts `place` in front of the message of any error.
template <class Read>
decltype(auto) Within(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

/// A chart or sheet that breaks the rules by which the game reads it, so that the game cannot go on with it.
class UnreadableContent : public Error {
public:
    using Error::Error;
};

/// Runs `read`, and turns any error into an `UnreadableContent`.
template <class Read>
decltype(auto) ReadingContent(Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw UnreadableContent(error.what());
    }
}

template <class Read>
decltype(auto) WithinColumn(std::string_view column, Read&& read) {
    return Within(fmt::format("column \"{}\"", column), read);
}

/// What both kinds of row do with the text of a cell.
template <class Row>
struct RowBase {
    template <class Parse>
    auto Read(const std::string& column, Parse&& parse) const {
        const std::string text = static_cast<const Row*>(this)->Text(column);
        return WithinColumn(column, [&] { return parse(text); });
    }

    template <NamedEnum E>
    E Enum(const std::string& column) const {
        const E value = Read(column, ParseEnum<E>);
        if (!IsDefined(value)) Fail("column \"{}\": {} is not a {}", column, ToString(value), TypeName<E>());
        return value;
    }
};

/// A row of a design sheet or a settings file: plain cells, and a missing column is an error.
class SheetRow : public RowBase<SheetRow> {
public:
    explicit SheetRow(const Json& cells) : _cells(cells) {}

    std::string Text(const std::string& column) const;
    int Int(const std::string& column) const { return Read(column, ParseInt); }
    /// An unreadable cell gives 0.
    float Number(const std::string& column) const { return FloatOrZero(Text(column)); }

private:
    const Json& _cells;
};

/// A row of a balance chart: typed cells, and a missing column reads as nothing or 0.
class ChartRow : public RowBase<ChartRow> {
public:
    explicit ChartRow(const Json& cells) : _cells(cells) {}

    std::string Text(const std::string& column) const;
    int Int(const std::string& column) const;
    /// For a number that is stored as a text.
    int IntFromText(const std::string& column) const;
    float Float(const std::string& column) const;

private:
    const Json& _cells;
};

/// Rows count from 1, below the header.
template <class Row, class Visit>
void ForEachRow(const Json& rows, Visit&& visit) {
    if (!rows.is_array()) Fail("not a list of rows");
    for (size_t i = 0; i < rows.size(); ++i) Within(fmt::format("row {}", i + 1), [&] { visit(Row(rows[i])); });
}

template <class Row, class Visit>
void ForEachRow(std::string_view table, const Json& rows, Visit&& visit) {
    Within(table, [&] { ForEachRow<Row>(rows, visit); });
}

/// What a chart read row by row into `rows` gives at `index`; nothing where the chart ends before it.
template <class T>
const T* RowAt(const std::vector<T>& rows, int index) {
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

/// Throws unless the chart has a row for each of the `count` places of a screen, named `places`.
template <class T>
void RequireRows(std::string_view chart, const std::vector<T>& rows, int count, std::string_view places) {
    if (std::ssize(rows) < count)
        Fail("{}: {} rows, but each of the {} {} needs one", chart, rows.size(), count, places);
}

}  // namespace ww
