#include "game/garage/data_handler.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "game/garage/assemble_manager.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kListName = "cellData";
constexpr std::pair<const char*, int KeyValue::*> kFields[] = {
    {"positionX", &KeyValue::positionX}, {"positionY", &KeyValue::positionY},
    {"blockVal", &KeyValue::blockVal},   {"leftVal", &KeyValue::leftVal},
    {"rightVal", &KeyValue::rightVal},   {"frontVal", &KeyValue::frontVal},
    {"topVal", &KeyValue::topVal},
};

std::optional<KeyValue> ReadRecord(const Json& json) {
    KeyValue record;
    for (const auto& [name, field] : kFields) {
        const auto value = json.find(name);
        if (value == json.end() || !value->is_number_integer()) return std::nullopt;
        if (std::abs(value->get<double>()) > std::numeric_limits<int>::max()) return std::nullopt;
        record.*field = value->get<int>();
    }
    return record;
}

}  // namespace

DataHandler::CellData DataHandler::CellData::FromJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto list = json.find(kListName);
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
    LoadCellData();
}

bool DataHandler::HasCellData() {
    return engine::Prefs().Has(CellDataKey);
}

int DataHandler::GetValue(engine::Ref<Part> part) {
    return part ? PartCode(part->type, part->ID) : kNoPart;
}

void DataHandler::LoadCellData() {
    if (!HasCellData()) return;
    CellData data = CellData::FromJson(engine::Prefs().GetString(CellDataKey));
    cells = std::move(data.cellData);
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
