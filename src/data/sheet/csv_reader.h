#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace ww {

using TextMap = OrderedMap<std::string, std::string>;

/// Reads the comma-separated design sheets under assets/sheets, and folds the sheets whose keys span several rows.
/// A table is a list of rows, each an object from column name to text.
struct CsvReader {
    /// What joins the values that a fold gathers under one key.
    static constexpr std::string_view kJoint = " / ";

    /// Where the shipped copy of a sheet is; `ReadText` and `Read` throw when there is none.
    static std::string PathOf(std::string_view file);
    static std::string ReadText(std::string_view file);
    static Json Read(std::string_view file) { return Convert(ReadText(file)); }

    /// Commas between double quotes do not separate. Cells lose their outer quotes and all backslashes, and a row whose
    /// first cell is empty is dropped. A header of "Data0,Data1,..." stands for the stage sheet's column names.
    static Json Convert(std::string_view data);

    /// One map per level, from "dataID" to that level's column. A row whose "dataID" starts with no digit continues the
    /// key above it, and "DPS" ends the sheet. Every row up to that one needs "title" and all the levels' columns.
    static std::vector<TextMap> TestConvert(const Json& data, int maxLevel);
    /// By attribute id, from each placeholder in "Lv2" to its value in "Lv1".
    static OrderedMap<std::string, TextMap> AttributeConvert(const Json& data);
    /// By equipment key, from rank and line number ("30", "31") to the line's six values. A percentage becomes a
    /// fraction, and an empty cell "-1".
    static OrderedMap<std::string, TextMap> EquipmentConvert(const Json& data);

    /// The item ids and weights of a list of draw odds, which has no header.
    static std::vector<std::pair<std::string, double>> GachaRead(std::string_view file);
};

/// Reads any comma-separated asset by its whole path, and takes its header as it stands.
struct CSVReader {
    static Json Convert(std::string_view data);
    static Json Read(std::string_view path);
    /// Cells that read as numbers become numbers.
    static Json ReadWithObject(std::string_view path);
};

}  // namespace ww
