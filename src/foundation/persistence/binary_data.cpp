#include "foundation/persistence/binary_data.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/static.h"
#include "foundation/formats/data_files.h"
#include "foundation/helpers/number_text.h"
#include "foundation/helpers/string_operation.h"

namespace {

constexpr std::string_view _fileName = "binaryDataWrapper";
constexpr std::string_view _fileExtension = "bd";

engine::Static<std::optional<BinaryDataWrapper>> rawBinaryData;

std::filesystem::path PathOf(std::string_view fileName, std::string_view extension) {
    return DataFiles::PathInside(engine::DataFolder(), fmt::format("{}.{}", fileName, extension));
}

void LoadTable() {
    const auto keep = [](BinaryDataWrapper table) { *rawBinaryData = std::move(table); };
    const auto loadAgain = [&] { SaveLoadOperation::LoadData({}, keep, _fileName, _fileExtension); };
    const auto startEmpty = [&] {
        engine::log::Error("Failed to retrive the binaryData");
        SaveLoadOperation::SaveData({}, loadAgain, _fileName, _fileExtension);
    };
    SaveLoadOperation::LoadData(startEmpty, keep, _fileName, _fileExtension);
}

template <class To>
std::optional<To> Convert(const std::string& text) {
    if constexpr (std::same_as<To, bool>) return NumberText::TryParseBool(text);
    if constexpr (std::same_as<To, int>) return engine::ParseInt(text);
    if constexpr (std::same_as<To, float>) return engine::ParseFloat(text);
    if constexpr (std::same_as<To, double>) return engine::ParseDouble(text);
    if constexpr (std::same_as<To, std::string>) return text;
}

template <class To, class Number>
std::optional<To> Convert(Number number) {
    if constexpr (std::same_as<To, std::string>) {
        return engine::ToText(number);
    } else if constexpr (std::same_as<To, int>) {
        const double whole = std::nearbyint(static_cast<double>(number));
        const bool fits =
            whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
        return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
    } else {
        return static_cast<To>(number);
    }
}

}  // namespace

void SaveLoadOperation::SaveData(const BinaryDataWrapper& data, const std::function<void()>& OnDataSaved,
                                 std::string_view fileName, std::string_view extension) {
    const std::filesystem::path path = PathOf(fileName, extension);
    engine::log::Info("SavedFile : {}", path.string());
    DataFiles::Write(path, data.ToBytes());
    if (OnDataSaved) OnDataSaved();
}

void SaveLoadOperation::LoadData(const std::function<void()>& OnDataLoadFailed,
                                 const std::function<void(BinaryDataWrapper)>& OnDataLoadSucceed,
                                 std::string_view fileName, std::string_view extension) {
    if (const auto bytes = DataFiles::Read(PathOf(fileName, extension))) {
        BinaryDataWrapper table = BinaryDataWrapper::FromBytes(*bytes);
        if (OnDataLoadSucceed) OnDataLoadSucceed(std::move(table));
    } else if (OnDataLoadFailed) {
        OnDataLoadFailed();
    }
}

template <BinaryValue T>
T BinaryFormatedData::GetData(int index) {
    const auto convert = [](const auto& stored) {
        if (const std::optional<T> converted = Convert<T>(stored)) return *converted;
        throw FormatError("a value of the type asked for", engine::ToText(stored));
    };
    return std::visit(convert, At(index));
}

template bool BinaryFormatedData::GetData<bool>(int);
template int BinaryFormatedData::GetData<int>(int);
template float BinaryFormatedData::GetData<float>(int);
template double BinaryFormatedData::GetData<double>(int);
template std::string BinaryFormatedData::GetData<std::string>(int);

void BinaryFormatedData::SaveDataSnapshot() {
    if (!*rawBinaryData) return engine::log::Error("The binary store cannot be saved before it is loaded");
    const auto report = [] { engine::log::Info("Data saved successfully"); };
    SaveLoadOperation::SaveData(rawBinaryData->value(), report, _fileName, _fileExtension);
}

int BinaryFormatedData::Attach(const std::string& key, BinaryDataWrapper::Value initialValue) {
    if (!*rawBinaryData) LoadTable();
    auto& entries = rawBinaryData->value().keyedValues;
    int index = 0;
    while (index < std::ssize(entries) && !StringOperation::IsSameString(entries[index].key, key)) ++index;
    if (index == std::ssize(entries)) entries.push_back({key, std::move(initialValue)});
    return index;
}

BinaryDataWrapper::Value& BinaryFormatedData::At(int index) {
    std::optional<BinaryDataWrapper>& table = *rawBinaryData;
    if (table && index >= 0 && index < std::ssize(table->keyedValues)) return table->keyedValues[index].value;
    throw std::out_of_range(fmt::format("The binary store has no position {}", index));
}
