/*
 * Writes the vehicle's cells to the preferences as JSON and reads them back, saving what it can
 * from a damaged text. Loading goes over the same text twice: FromJson takes only records whose
 * fields are all sound, while NamedParts gathers the part codes that can still be read, even if
 * the text does not parse. Saving walks the manager's grid and writes one record per cell.
 */
#include "game/garage/data_handler.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "game/garage/assemble_manager.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kListName = "cellData";
// These names are the saved format: after renaming one, layouts saved under the old name no longer
// read as whole.
constexpr std::pair<const char*, int KeyValue::*> kFields[] = {
    {"positionX", &KeyValue::positionX}, {"positionY", &KeyValue::positionY},
    {"blockVal", &KeyValue::blockVal},   {"leftVal", &KeyValue::leftVal},
    {"rightVal", &KeyValue::rightVal},   {"frontVal", &KeyValue::frontVal},
    {"topVal", &KeyValue::topVal},
};

constexpr std::pair<const char*, int KeyValue::*> kSlotFields[] = {
    {"blockVal", &KeyValue::blockVal}, {"leftVal", &KeyValue::leftVal}, {"rightVal", &KeyValue::rightVal},
    {"frontVal", &KeyValue::frontVal}, {"topVal", &KeyValue::topVal},
};

std::string_view SkipSpaces(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\r\n");
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

/// The whole integer after `"name":` in one record's text, if it is there and was not cut short.
std::optional<int> FindCode(std::string_view record, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    std::optional<int> found;
    // A name without a colon after it is passed over, and the last whole value wins if a name
    // occurs twice.
    for (auto at = record.find(quoted); at != std::string_view::npos; at = record.find(quoted, at + 1)) {
        std::string_view rest = SkipSpaces(record.substr(at + quoted.size()));
        if (!rest.starts_with(':')) continue;
        rest = SkipSpaces(rest.substr(1));
        int code = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), code);
        // A number counts only if a comma or closing brace follows it: "305," gives 305, but a
        // text cut off after "30" gives nothing, since digits may be missing.
        const std::string_view after = SkipSpaces(rest.substr(end - rest.data()));
        if (error == std::errc{} && (after.starts_with(',') || after.starts_with('}'))) found = code;
    }
    return found;
}

std::optional<int> IntField(const Json& record, const char* name) {
    const auto value = record.find(name);
    if (value == record.end() || !value->is_number_integer()) return std::nullopt;
    // Compared as a double, because get<int> would silently narrow a larger number: 2147483648 is
    // refused here instead of turning into some other code.
    if (std::abs(value->get<double>()) > std::numeric_limits<int>::max()) return std::nullopt;
    return value->get<int>();
}

/// The codes that a sound text's records hold, as far as each one can be read.
std::vector<KeyValue> NamedIn(const Json& list) {
    std::vector<KeyValue> records;
    for (const Json& entry : list) {
        if (!entry.is_object()) continue;
        KeyValue& parts = records.emplace_back();
        for (const auto& [name, field] : kSlotFields) parts.*field = IntField(entry, name).value_or(kNoPart);
    }
    return records;
}

/// The codes in what is left of a text that does not parse. Records hold no objects, so each one runs from
/// its brace to the next brace of either kind.
std::vector<KeyValue> NamedInFragments(std::string_view text) {
    std::vector<KeyValue> records;
    for (auto start = text.find('{'); start != std::string_view::npos;) {
        const auto end = text.find_first_of("{}", start + 1);
        // The closing brace is kept, as FindCode needs it after the last number. The outer brace
        // of the whole text yields a record too, with no codes in it.
        const std::string_view record =
            text.substr(start, end == std::string_view::npos ? end : end - start + 1);
        KeyValue& parts = records.emplace_back();
        for (const auto& [name, field] : kSlotFields) parts.*field = FindCode(record, name).value_or(kNoPart);
        // The search goes on from end itself, not past it, because that brace may open the next
        // record.
        start = end == std::string_view::npos ? end : text.find('{', end);
    }
    return records;
}

std::optional<KeyValue> ReadRecord(const Json& json) {
    KeyValue record;
    for (const auto& [name, field] : kFields) {
        const std::optional<int> value = IntField(json, name);
        // One missing or unfit field rejects the whole record, as a half-read cell could put a
        // part in the wrong place.
        if (!value) return std::nullopt;
        record.*field = *value;
    }
    return record;
}

}  // namespace

DataHandler::CellData DataHandler::CellData::FromJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto list = json.find(kListName);
    // A text that does not parse gives a discarded value, in which find returns end(), so it is
    // caught here too.
    if (list == json.end() || !list->is_array()) return {.damaged = true};

    CellData data;
    for (const Json& entry : *list) {
        if (const auto record = ReadRecord(entry)) {
            data.cellData.push_back(*record);
        } else {
            data.damaged = true;
        }
    }
    return data;
}

std::vector<KeyValue> DataHandler::CellData::NamedParts(std::string_view text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto list = json.is_object() ? json.find(kListName) : json.end();
    if (list != json.end() && list->is_array()) return NamedIn(*list);
    return NamedInFragments(text);
}

std::string DataHandler::CellData::ToJson() const {
    Json list = Json::array();
    for (const KeyValue& record : cellData) {
        Json& entry = list.emplace_back();
        for (const auto& [name, field] : kFields) entry[name] = record.*field;
    }
    return Json{{kListName, std::move(list)}}.dump();
}

void DataHandler::OnCreate() {
    am = Owner().Get<AssembleManager>();
    // Loaded at creation, so that the layout is in memory before the manager's first frame
    // rebuilds the vehicle.
    LoadCellData();
}

bool DataHandler::HasCellData() {
    return engine::Prefs().Has(CellDataKey);
}

int DataHandler::GetValue(engine::Ref<Part> part) {
    // A type of value 2 with ID 5 gives 2 * 100 + 5 = 205. IDs must stay below 100, or two parts
    // could share a code.
    return part ? PartCode(part->type, part->ID) : kNoPart;
}

void DataHandler::LoadCellData() {
    if (!HasCellData()) return;
    const std::string text = engine::Prefs().GetString(CellDataKey);
    CellData data = CellData::FromJson(text);
    cells = std::move(data.cellData);
    named = CellData::NamedParts(text);
    damaged = data.damaged;
}

void DataHandler::SaveCellData() {
    CellData data;
    for (const auto& [location, cell] : am->cells) {
        data.cellData.push_back({location.x, location.y, GetValue(cell.block), GetValue(cell.left),
                                 GetValue(cell.right), GetValue(cell.front), GetValue(cell.top)});
    }
    engine::Prefs().SetString(CellDataKey, data.ToJson());
}
