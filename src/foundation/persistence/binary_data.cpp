/*
 * Keeps one table of keyed values in memory and moves it to and from a file. A successful load
 * fills the table, the key list and the count, marks the store as loaded and then attaches the
 * handles that were waiting. A missing file is first written as an empty table and then loaded the
 * same way. The key list runs parallel to the table, and the count equals the size of both, so one
 * index serves all three. Reads convert the stored value to the type asked for.
 */
#include "foundation/persistence/binary_data.h"

#include <cmath>
#include <exception>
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
engine::Static<std::vector<std::string>> _listOfBinaryDataKeys;
engine::Static<int> _numberOfKeysInBinaryDatabase;

std::filesystem::path PathOf(std::string_view fileName, std::string_view extension) {
    return DataFiles::PathInside(engine::DataFolder(), fmt::format("{}.{}", fileName, extension));
}

// Reads stored text as the type asked for; an empty result becomes a `FormatError` in `GetData`.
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
        // Rounds instead of cutting off, so 2.6 becomes 3. The range is checked before the cast,
        // which would be undefined for a number too large; NaN fails both comparisons and gives no
        // value.
        const double whole = std::nearbyint(static_cast<double>(number));
        const bool fits =
            whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
        return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
    } else if constexpr (std::same_as<To, float> && std::same_as<Number, double>) {
        // Narrowing a finite double that a float cannot hold is undefined.
        const bool fits = !std::isfinite(number) || std::abs(number) <= std::numeric_limits<float>::max();
        return fits ? std::optional(static_cast<float>(number)) : std::nullopt;
    } else {
        // What remains is the same type, a widening, an `int` to `float`, or a test against zero
        // for `bool`, where 0.5 gives true.
        return static_cast<To>(number);
    }
}

}  // namespace

void SaveLoadOperation::SaveData(const BinaryDataWrapper& data, const std::function<void()>& OnDataSaved,
                                 std::string_view fileName, std::string_view extension) {
    const std::filesystem::path path = PathOf(fileName, extension);
    engine::log::Info("SavedFile : {}", path.string());
    DataFiles::Write(path, data.ToBytes());
    // Reached only if the write did not throw, so a reload passed in here finds the new file.
    if (OnDataSaved) OnDataSaved();
}

void SaveLoadOperation::LoadData(const std::function<void()>& OnDataLoadFailed,
                                 const std::function<void(BinaryDataWrapper)>& OnDataLoadSucceed,
                                 std::string_view fileName, std::string_view extension) {
    if (const auto bytes = DataFiles::Read(PathOf(fileName, extension))) {
        // If the bytes cannot be parsed, the exception leaves without calling either callback. A
        // damaged file is therefore not taken for a missing one and replaced by an empty table.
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

// The template's body is visible only in this source file, so a further `BinaryValue` type needs
// an instantiation here, besides its conversion and its queue.
template bool BinaryFormatedData::GetData<bool>(int);
template int BinaryFormatedData::GetData<int>(int);
template float BinaryFormatedData::GetData<float>(int);
template double BinaryFormatedData::GetData<double>(int);
template std::string BinaryFormatedData::GetData<std::string>(int);

void BinaryFormatedData::SaveDataSnapshot() {
    // Before the load the optional is empty, and `value()` below would throw.
    if (!*_isInitialDataLoaded)
        return engine::log::Error("The binary store cannot be saved before it is loaded");
    const auto report = [] { engine::log::Info("Data saved successfully"); };
    SaveLoadOperation::SaveData(rawBinaryData->value(), report, _fileName, _fileExtension);
}

void BinaryFormatedData::LoadBinaryData() {
    // The table, keys, count and flags are all set before any handle is attached, because
    // attaching calls listeners. A listener that registers another handle then finds the store
    // loaded and is served at once.
    const auto OnDataLoadSucceed = [](BinaryDataWrapper table) {
        *_numberOfKeysInBinaryDatabase = static_cast<int>(table.keyedValues.size());
        _listOfBinaryDataKeys->clear();
        for (const BinaryDataWrapper::Entry& entry : table.keyedValues)
            _listOfBinaryDataKeys->push_back(entry.key);
        *rawBinaryData = std::move(table);
        *_isInitialDataLoaded = true;
        *_isDataLoadingProcessOnGoing = false;

        // Every waiting handle is answered even if one of them fails; the first failure is then passed on.
        std::exception_ptr firstFailure;
        const auto retrieve = [&]<class T>(std::deque<BinaryData<T>*>& queue) {
            while (!queue.empty()) {
                BinaryData<T>& binaryData = *queue.front();
                // Taken off before attaching, so a handle whose listener throws is not tried again
                // and the loop still ends.
                queue.pop_front();
                try {
                    AttachBinaryData(binaryData);
                } catch (...) {
                    if (!firstFailure) firstFailure = std::current_exception();
                }
            }
        };
        // Handles are answered type by type in this order, and by registration within each queue.
        retrieve(*_queueOfBooleanBinaryDataToBeRetrived);
        retrieve(*_queueOfIntegerBinaryDataToBeRetrived);
        retrieve(*_queueOfFloatBinaryDataToBeRetrived);
        retrieve(*_queueOfDoubleBinaryDataToBeRetrived);
        retrieve(*_queueOfStringBinaryDataToBeRetrived);
        // Ends up in the `catch` of `RegisterInBinaryData`. The store stays loaded, so later
        // registrations attach directly.
        if (firstFailure) std::rethrow_exception(firstFailure);
    };
    const auto loadAgain = [&] {
        // No failure callback is passed, so a file that is still missing does not start another
        // round of saving and loading.
        SaveLoadOperation::LoadData({}, OnDataLoadSucceed, _fileName, _fileExtension);
    };
    const auto OnDataLoadFailed = [&] {
        engine::log::Error("Failed to retrive the binaryData");
        SaveLoadOperation::SaveData({}, loadAgain, _fileName, _fileExtension);
    };
    SaveLoadOperation::LoadData(OnDataLoadFailed, OnDataLoadSucceed, _fileName, _fileExtension);
}

int BinaryFormatedData::PositionOf(const std::string& key, BinaryDataWrapper::Value initialValue) {
    const std::vector<std::string>& keys = *_listOfBinaryDataKeys;
    for (int index = 0; index < std::ssize(keys); ++index) {
        // For a known key the initial value is dropped and the stored one wins.
        if (StringOperation::IsSameString(keys[index], key)) return index;
    }
    // The old count is the new entry's index: with two keys stored, the third gets 2 and the count
    // becomes 3.
    const int index = *_numberOfKeysInBinaryDatabase;
    rawBinaryData->value().keyedValues.push_back({key, std::move(initialValue)});
    _listOfBinaryDataKeys->push_back(key);
    *_numberOfKeysInBinaryDatabase = index + 1;
    return index;
}

BinaryDataWrapper::Value& BinaryFormatedData::At(int index) {
    std::optional<BinaryDataWrapper>& table = *rawBinaryData;
    // Covers a table not yet loaded as well as the -1 of a handle that has not been attached.
    if (table && index >= 0 && index < std::ssize(table->keyedValues)) return table->keyedValues[index].value;
    throw std::out_of_range(fmt::format("The binary store has no position {}", index));
}
