#pragma once

#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "foundation/formats/field_table.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/helpers/number_text.h"

// Tables are split at line feeds and commas and at nothing else: quotes and carriage returns stay in the
// cells. Whatever picks a column skips empty lines, and throws `FormatError` for a line that is too short.

struct CSVRow {
    /// Every `commaSubstitute` in a cell becomes a comma.
    explicit CSVRow(std::vector<std::string> cells, char commaSubstitute = ',');

    /// Whether the line was empty, but for a carriage return.
    bool IsBlank() const;
    const std::string& Cell(int column) const;

    std::vector<std::string> fields;
};

/// Reads tables. Placed in a scene, it logs the rows of one.
class CSVReader final : public engine::Component {
public:
    using Rows = std::vector<CSVRow>;
    using KeyedRows = std::map<std::string, CSVRow, std::less<>>;

    std::string path;  ///< The name of a `std::string` resource.
    char commaCharacter = ',';

    /// A row for every line, even an empty one.
    static Rows ReadCSVAsset(std::string_view csvAsset, char commaCharacter, bool keepHeader = false);
    /// The rows after the header, by their cell in one column. A repeated key throws `FormatError`.
    static KeyedRows ReadCSVAsset(std::string_view csvAsset, int keyIndex, char commaCharacter);

    // A missing resource throws `std::invalid_argument`.
    static Rows ReadFromResource(std::string_view path, char commaCharacter);
    static KeyedRows ReadFromResource(std::string_view path, int keyIndex, char commaCharacter);

    /// Refills the list with a record for each line, whose fields are named by the header; "|" stands for a
    /// comma. A number that cannot be read is 0. After a throw the records stay, partly filled.
    template <Serializable T>
    static void Parse_toClassWithBasicConstructor(std::vector<T>& targetList, std::string_view csvAsset);

protected:
    void OnFirstFrame() override;

private:
    template <class Value>
    static void ParseCell(const std::string& cell, Value& value);
};

namespace CSVOperation {

int GetNumberOfLineInCSV(std::string_view csvFile);
/// The cells of each of these columns, the header's first.
std::vector<std::vector<std::string>> GetCSVData(std::string_view csvFile, const std::vector<int>& colums);

}  // namespace CSVOperation

/// An online sheet that a table is fetched from while authoring.
struct CSVDownloadData {
    std::string title;
    std::string googleID;
    std::string sheetID = "0";
};

struct CSVDownloadBox {
    std::string baseDirectory;
    std::vector<CSVDownloadData> dataList;
};

template <Serializable T>
void CSVReader::Parse_toClassWithBasicConstructor(std::vector<T>& targetList, std::string_view csvAsset) {
    Rows rows = ReadCSVAsset(csvAsset, '|', /*keepHeader=*/true);
    const CSVRow header = rows.front();
    rows.erase(rows.begin());
    std::erase_if(rows, [](const CSVRow& row) { return row.IsBlank(); });

    targetList = std::vector<T>(rows.size());
    for (int column = 0; column < std::ssize(header.fields); ++column) {
        kFieldsOf<T>.ForEach([&](const auto& field) {
            if (field.name != header.fields[column]) return;
            for (std::size_t i = 0; i < rows.size(); ++i)
                ParseCell(rows[i].Cell(column), targetList[i].*field.member);
        });
    }
}

template <class Value>
void CSVReader::ParseCell(const std::string& cell, Value& value) {
    if constexpr (std::same_as<Value, int>) {
        value = engine::ParseInt(cell).value_or(0);
    } else if constexpr (std::floating_point<Value>) {
        value = engine::ParseFloat(cell).value_or(0.0f);
    } else if constexpr (NamedEnum<Value>) {
        const auto named = EnumNamed<Value>(cell);
        if (!named) throw FormatError("the name of a value", cell);
        value = *named;
    } else if constexpr (std::same_as<Value, std::string>) {
        value = cell;
    } else {
        throw std::logic_error("unsupported format in parser!");
    }
}
