/*
 * Cuts comma-separated text into lines and cells, and makes each line below the header an object
 * keyed by the header's names. The converters of CsvReader then fold such rows: they remember the
 * last key seen and gather the rows below under it, so the order of the rows matters. CSVReader
 * shares the cutting but neither swaps the header nor folds.
 */
#include "data/sheet/csv_reader.h"

#include <algorithm>

#include "data/sheet/rows.h"
#include "data/stage/stage_sheet_reader.h"
#include "engine/core/assets.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

// A pair of different break characters counts as one break, while two equal ones leave an empty
// line between them. There is at least one line even for an empty text, so callers may use
// front(). Quotes are not looked at, so a cell cannot hold a line break.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.emplace_back(text.substr(0, end));
        const std::string_view next = text.substr(end, 2);
        text.remove_prefix(end + (next == "\r\n" || next == "\n\r" ? 2 : 1));
    }
    lines.emplace_back(text);
    return lines;
}

/// A comma separates when an even number of double quotes follows it.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    // Counting all quotes first and taking them off in passing tells what lies ahead without a
    // second scan. In a,"b,c",d the first comma has 2 quotes ahead and separates, the second has 1
    // and stays in the cell, and the third has 0 and separates.
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char c : line) {
        if (c == '"') --quotesAhead;
        if (c == ',' && quotesAhead % 2 == 0)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

Json ToRows(const std::vector<std::string>& lines) {
    Json rows = Json::array();
    const auto columns = SplitCells(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto cells = SplitCells(lines[i]);
        // Blank lines go this way too, since SplitCells makes one empty cell of them.
        if (cells.front().empty()) continue;
        Json& row = rows.emplace_back(Json::object());
        // A short line gets no entry for the columns it does not reach, and SheetRow::Text fails
        // on those later. Cells beyond the header are dropped.
        for (size_t j = 0; j < std::min(columns.size(), cells.size()); ++j)
            row[columns[j]] = Replace(Trim(cells[j], "\""), "\\", "");
    }
    return rows;
}

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

void Gather(TextMap& map, const std::string& key, const std::string& text) {
    // TryAdd refuses a key that is already there, and the text is then appended. Empty texts are
    // joined as well, so each value keeps its place in the sequence.
    if (!map.TryAdd(key, text)) map.At(key).append(CsvReader::kJoint).append(text);
}

std::string EquipmentValue(const std::string& cell) {
    // Only the last character is cut off before parsing, so 25% becomes 0.25. A cell that holds a
    // percent sign but does not parse as a number is kept as it is.
    if (Contains(cell, "%"))
        if (const auto percent = TryParseFloat(cell.substr(0, cell.size() - 1))) return FloatText(*percent * 0.01f);
    return cell.empty() ? "-1" : cell;
}

}  // namespace

std::string CsvReader::PathOf(std::string_view file) {
    return fmt::format("sheets/{}.csv", file);
}

std::string CsvReader::ReadText(std::string_view file) {
    return Assets::Read(PathOf(file));
}

Json CsvReader::Convert(std::string_view data) {
    auto lines = SplitLines(data);
    // The replacement has to come before ToRows, which takes the column names from the first line.
    if (Contains(lines.front(), "Data0,Data1,")) lines.front() = StageSheetReader::HeaderLine();
    return ToRows(lines);
}

std::vector<TextMap> CsvReader::TestConvert(const Json& data, int maxLevel) {
    std::vector<TextMap> levels(maxLevel);
    std::string key;
    bool ended = false;
    ForEachRow<SheetRow>(data, [&](const SheetRow& row) {
        // ForEachRow has no early exit, so this flag makes the visits after the end row do
        // nothing.
        if (ended) return;
        const std::string id = row.Text("dataID");
        row.Text("title");  // Unread, but every row must carry it.
        std::vector<std::string> texts;
        for (int i = 0; i < maxLevel; ++i) texts.push_back(row.Text(fmt::format("Lv{}", i + 1)));
        ended = id == "DPS";
        if (ended) return;
        if (StartsWithDigit(id)) key = id;
        // With the id 101 on one row, none on the next, and 5 and 7 in Lv1, the first map holds "5
        // / 7" under 101. Rows ahead of the first numbered id gather under the empty key.
        for (int i = 0; i < maxLevel; ++i) Gather(levels[i], key, texts[i]);
    });
    return levels;
}

OrderedMap<std::string, TextMap> CsvReader::AttributeConvert(const Json& data) {
    OrderedMap<std::string, TextMap> tables;
    std::string key;
    ForEachRow<SheetRow>(data, [&](const SheetRow& row) {
        // The assignment inside the call opens the table and remembers its key at once, so a
        // placeholder on the same row already lands in the new table.
        if (const std::string id = row.Text("dataID"); StartsWithDigit(id)) tables.Add(key = id);
        if (const std::string name = row.Text("Lv2"); !name.empty()) tables.At(key).Add(name, row.Text("Lv1"));
    });
    return tables;
}

OrderedMap<std::string, TextMap> CsvReader::EquipmentConvert(const Json& data) {
    OrderedMap<std::string, TextMap> equipment;
    std::string key;
    std::string rank;
    int line = 0;
    ForEachRow<SheetRow>(data, [&](const SheetRow& row) {
        if (StartsWithDigit(row.Text("dataID"))) key = row.Text("dataID");
        const bool opensRank = StartsWithDigit(row.Text("rank"));
        if (opensRank) rank = row.Text("rank");
        // Only a row with a rank restarts the count; a new dataID alone does not. Rank 3 followed
        // by two rows without a rank gives the keys 30, 31 and 32.
        line = opensRank ? 0 : line + 1;
        for (const char* column : {"trigger", "acc", "variable", "count", "skill", "skillVar"})
            Gather(equipment.GetOrAdd(key), rank + std::to_string(line), EquipmentValue(row.Text(column)));
    });
    return equipment;
}

std::vector<std::pair<std::string, double>> CsvReader::GachaRead(std::string_view file) {
    std::vector<std::pair<std::string, double>> odds;
    const auto lines = SplitLines(ReadText(fmt::format("Gacha/{}", file)));
    for (size_t i = 0; i < lines.size(); ++i) {
        // Empty lines are skipped but still counted, so the line number in an error matches the
        // file.
        if (lines[i].empty()) continue;
        Within(fmt::format("{}: line {}", file, i + 1), [&] {
            const auto cells = Split(lines[i], ",");
            if (cells.size() < 2) Fail("'{}' has no weight", lines[i]);
            odds.emplace_back(cells[0], ParseDouble(cells[1]));
        });
    }
    return odds;
}

Json CSVReader::Convert(std::string_view data) {
    return ToRows(SplitLines(data));
}

Json CSVReader::Read(std::string_view path) {
    return Convert(Assets::Read(path));
}

Json CSVReader::ReadWithObject(std::string_view path) {
    Json rows = Read(path);
    for (Json& row : rows)
        for (Json& cell : row) {
            const std::string text = cell;
            // Whole numbers are tried first, so that 5 becomes an integer and only a text such as
            // 2.5 becomes a float. Anything else stays text.
            if (const auto whole = TryParseInt(text))
                cell = *whole;
            else if (const auto real = TryParseFloat(text))
                cell = *real;
        }
    return rows;
}

}  // namespace ww
