/*
 * Splits text into rows of cells and serves them as a list, by key or by column. Text from a
 * resource takes the same path as text passed in, through the list form of `ReadCSVAsset`, which
 * checks the size before splitting. The rows own their cells, so they do not depend on the source
 * text.
 */
#include "foundation/formats/csv.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/project.h"
#include "foundation/formats/data_files.h"
#include "foundation/helpers/split.h"

namespace {

const std::string& TextResource(std::string_view path) {
    if (const auto* text = engine::FindResource<std::string>(path)) return *text;
    throw std::invalid_argument(fmt::format("There is no text named {}", path));
}

}  // namespace

// Runs after the split, so a restored comma cannot divide a cell: with "|" as substitute, "a|b,c"
// gives "a,b" and "c".
CSVRow::CSVRow(std::vector<std::string> cells, char commaSubstitute) : fields(std::move(cells)) {
    for (std::string& cell : fields) std::ranges::replace(cell, commaSubstitute, ',');
}

// A line of commas alone has several cells, so it is not blank.
bool CSVRow::IsBlank() const {
    return fields.size() == 1 && (fields[0].empty() || fields[0] == "\r");
}

const std::string& CSVRow::Cell(int column) const {
    if (column >= 0 && column < std::ssize(fields)) return fields[column];
    throw FormatError(fmt::format("A line of {} cells has no column {}", fields.size(), column));
}

CSVReader::Rows CSVReader::ReadCSVAsset(std::string_view csvAsset, char commaCharacter, bool keepHeader) {
    DataFiles::CheckSize(csvAsset.size());
    Rows rows;
    for (const std::string& line : Split(csvAsset, '\n')) rows.emplace_back(Split(line, ','), commaCharacter);
    if (!keepHeader) rows.erase(rows.begin());
    return rows;
}

CSVReader::KeyedRows CSVReader::ReadCSVAsset(std::string_view csvAsset, int keyIndex, char commaCharacter) {
    KeyedRows keyed;
    for (const CSVRow& row : ReadCSVAsset(csvAsset, commaCharacter)) {
        if (row.IsBlank()) continue;
        const std::string& key = row.Cell(keyIndex);
        // `emplace` leaves an existing key alone and reports false, so a duplicate stops the read
        // instead of replacing the earlier row.
        if (!keyed.emplace(key, row).second) throw FormatError("a unique key", key);
    }
    return keyed;
}

CSVReader::Rows CSVReader::ReadFromResource(std::string_view path, char commaCharacter) {
    return ReadCSVAsset(TextResource(path), commaCharacter);
}

CSVReader::KeyedRows CSVReader::ReadFromResource(std::string_view path, int keyIndex, char commaCharacter) {
    return ReadCSVAsset(TextResource(path), keyIndex, commaCharacter);
}

void CSVReader::OnFirstFrame() {
    for (const CSVRow& row : ReadFromResource(path, commaCharacter)) {
        engine::log::Info(fmt::format("#{} ", fmt::join(row.fields, " #")));
    }
}

// Counts a last line even when it is empty: "a\nb\n" gives 3.
int CSVOperation::GetNumberOfLineInCSV(std::string_view csvFile) {
    return static_cast<int>(std::ranges::count(csvFile, '\n')) + 1;
}

std::vector<std::vector<std::string>> CSVOperation::GetCSVData(std::string_view csvFile,
                                                               const std::vector<int>& colums) {
    // Grouped by column in the order asked for: with `colums` {2, 0}, `data[0]` holds the cells of
    // column 2.
    std::vector<std::vector<std::string>> data(colums.size());
    for (const CSVRow& row : CSVReader::ReadCSVAsset(csvFile, ',', /*keepHeader=*/true)) {
        if (row.IsBlank()) continue;
        for (std::size_t i = 0; i < colums.size(); ++i) data[i].push_back(row.Cell(colums[i]));
    }
    return data;
}
