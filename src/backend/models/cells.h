#pragma once

#include <string>
#include <vector>

#include "backend/models/param_base.h"
#include "engine/async/observable.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "services/client/back_end_extensions.h"

// How fields are written to a row and read back. Only the models include this.
namespace ww {

/// `Write` gives the plain form of a `T`, and `Read` takes its typed form. Each model specialises this for its records.
template <class T>
struct Cell;

/// The same for the keys of a map. `Read` gives nothing for an entry that is to be skipped.
template <class Key>
struct CellKey {
    static std::string Write(Key key) { return ToString(key); }
    static std::optional<Key> Read(const std::string& name) { return ParseEnum<Key>(name); }
};

template <>
struct CellKey<std::string> {
    static std::string Write(const std::string& key) { return key; }
    static std::optional<std::string> Read(const std::string& name) { return name; }
};

template <>
struct Cell<int> {
    static Json Write(int value) { return value; }
    static int Read(const Json& cell) { return BackEndExtensions::GetInt(cell, 0); }
};

template <>
struct Cell<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& cell) { return BackEndExtensions::GetBool(cell, false); }
};

template <>
struct Cell<std::string> {
    static Json Write(const std::string& value) { return value; }
    static std::string Read(const Json& cell) { return BackEndExtensions::GetString(cell); }
};

template <>
struct Cell<Observable<int>> {
    static Json Write(const Observable<int>& value) { return value.Value(); }
    static int Read(const Json& cell) { return Cell<int>::Read(cell); }
};

template <>
struct Cell<DateTime> {
    static Json Write(DateTime value) { return value.ToIso(); }
    /// Stored times are in UTC, with or without a zone. What is no date reads as the minimum.
    static DateTime Read(const Json& cell) {
        const std::string text = BackEndExtensions::GetString(cell);
        const auto inUtc = DateTime::TryParse(text + "Z");
        return inUtc ? *inUtc : DateTime::TryParse(text).value_or(DateTime::Min());
    }
};

template <class T>
struct Cell<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json list = Json::array();
        for (const T& value : values) list.push_back(Cell<T>::Write(value));
        return list;
    }
    static std::vector<T> Read(const Json& cell) {
        if (!cell.contains("L")) Fail("not a list");
        std::vector<T> values;
        for (const Json& element : cell["L"]) values.push_back(Cell<T>::Read(element));
        return values;
    }
};

template <class Key, class T>
struct Cell<OrderedMap<Key, T>> {
    static Json Write(const OrderedMap<Key, T>& values) {
        Json map = Json::object();
        for (const auto& [key, value] : values) {
            const std::string name = CellKey<Key>::Write(key);
            if (map.contains(name)) Fail("two entries are written as \"{}\"", name);
            map[name] = Cell<T>::Write(value);
        }
        return map;
    }
    static OrderedMap<Key, T> Read(const Json& cell) {
        if (!cell.contains("M")) Fail("not a map");
        OrderedMap<Key, T> values;
        for (const auto& member : cell["M"].items())
            if (const auto key = CellKey<Key>::Read(member.key())) values.Set(*key, Cell<T>::Read(member.value()));
        return values;
    }
};

template <class T>
Column ColumnOf(const char* name, T& field) {
    const auto read = [name, &field](const Json& row) -> Column::Commit {
        // A number that is a whole column is strict: a text there that is no number is an error, not 0.
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, Observable<int>>)
            return [&field, value = BackEndExtensions::GetInt(row, name, 0)] { field = value; };
        else
            return [&field, value = Cell<T>::Read(row[name])] { field = value; };
    };
    return {name, [&field] { return Cell<T>::Write(field); }, read};
}

inline Column TextColumnOf(const char* name, Observable<int>& field) {
    Column column = ColumnOf(name, field);
    column.write = [&field] { return std::to_string(field.Value()); };
    return column;
}

inline Column TextColumnOf(const char* name, DateTime& field) {
    Column column = ColumnOf(name, field);
    column.write = [&field] { return field.Format("MM/dd/yyyy HH:mm:ss"); };
    return column;
}

inline Column NotPasted(Column column) {
    column.isPasted = false;
    return column;
}

/// A map with a default value for every member of an enumeration.
template <class Enum, class T>
OrderedMap<Enum, T> EveryKey() {
    OrderedMap<Enum, T> map;
    for (const Enum key : EnumValues<Enum>()) map.Add(key);
    return map;
}

}  // namespace ww
