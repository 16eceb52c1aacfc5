#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/static.h"
#include "foundation/formats/binary_data_wrapper.h"
#include "foundation/persistence/base_data_class.h"

template <class T>
concept BinaryValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string>;

template <BinaryValue T>
class BinaryData;

/// Tables as files in the data folder. Failures throw and leave the file as it was; so does a name that leads
/// out of the folder.
namespace SaveLoadOperation {

void SaveData(const BinaryDataWrapper& data, const std::function<void()>& OnDataSaved,
              std::string_view fileName, std::string_view extension);
/// `OnDataLoadFailed` is only for a file that does not exist.
void LoadData(const std::function<void()>& OnDataLoadFailed,
              const std::function<void(BinaryDataWrapper)>& OnDataLoadSucceed, std::string_view fileName,
              std::string_view extension);

}  // namespace SaveLoadOperation

/// The table in "binaryDataWrapper.bd". It is loaded by the first registration, and changes in memory only
/// until a snapshot is taken. A position outside it throws `std::out_of_range`.
class BinaryFormatedData {
public:
    /// Gives the handle the position of its key, which is added if it is new, and sets it to the value there.
    /// A handle that registers while the table is being loaded waits in a queue and is answered, in the order
    /// of registration, as soon as the load completes. If the file cannot be read this throws, and the next
    /// registration tries again.
    template <BinaryValue T>
    static void RegisterInBinaryData(BinaryData<T>& binaryData) {
        if (*_isInitialDataLoaded) return AttachBinaryData(binaryData);
        QueueOf<T>().push_back(&binaryData);
        if (*_isDataLoadingProcessOnGoing) return;
        *_isDataLoadingProcessOnGoing = true;
        try {
            LoadBinaryData();
        } catch (...) {
            *_isDataLoadingProcessOnGoing = false;
            ForgetBinaryData(binaryData);
            throw;
        }
    }

    /// Takes a handle that is still waiting for the load off its queue.
    template <BinaryValue T>
    static void ForgetBinaryData(const BinaryData<T>& binaryData) {
        std::erase(QueueOf<T>(), &binaryData);
    }

    /// A value of another type is converted; `FormatError` tells that it cannot be.
    template <BinaryValue T>
    static T GetData(int index);

    template <BinaryValue T>
    static void SetData(int index, T value) {
        At(index) = std::move(value);
    }

    /// Before the table has been loaded it only logs an error.
    static void SaveDataSnapshot();

private:
    template <BinaryValue T>
    static void AttachBinaryData(BinaryData<T>& binaryData) {
        const int index = PositionOf(binaryData.GetKey(), binaryData.GetInitializedValue());
        binaryData.SetIndexOfBinaryDataWrapper(index);
        binaryData.SetData(GetData<T>(index));
    }

    template <BinaryValue T>
    static std::deque<BinaryData<T>*>& QueueOf() {
        if constexpr (std::same_as<T, bool>) return *_queueOfBooleanBinaryDataToBeRetrived;
        if constexpr (std::same_as<T, int>) return *_queueOfIntegerBinaryDataToBeRetrived;
        if constexpr (std::same_as<T, float>) return *_queueOfFloatBinaryDataToBeRetrived;
        if constexpr (std::same_as<T, double>) return *_queueOfDoubleBinaryDataToBeRetrived;
        if constexpr (std::same_as<T, std::string>) return *_queueOfStringBinaryDataToBeRetrived;
    }

    /// Reads the file, or writes an empty one first, then answers the queues.
    static void LoadBinaryData();
    /// The position of the key, appended with the initial value if the key is new.
    static int PositionOf(const std::string& key, BinaryDataWrapper::Value initialValue);
    static BinaryDataWrapper::Value& At(int index);

    static inline engine::Static<bool> _isInitialDataLoaded;
    static inline engine::Static<bool> _isDataLoadingProcessOnGoing;
    static inline engine::Static<std::deque<BinaryData<bool>*>> _queueOfBooleanBinaryDataToBeRetrived;
    static inline engine::Static<std::deque<BinaryData<int>*>> _queueOfIntegerBinaryDataToBeRetrived;
    static inline engine::Static<std::deque<BinaryData<float>*>> _queueOfFloatBinaryDataToBeRetrived;
    static inline engine::Static<std::deque<BinaryData<double>*>> _queueOfDoubleBinaryDataToBeRetrived;
    static inline engine::Static<std::deque<BinaryData<std::string>*>> _queueOfStringBinaryDataToBeRetrived;
};

/// A value in the binary store. It is lost at the end of the run unless a snapshot is taken.
template <BinaryValue T>
class BinaryData : public BaseDataClass<T> {
public:
    /// `value` is for a key that is new. The listener hears the stored value before this returns.
    BinaryData(std::string key, T value, engine::Listener<T> OnValueChanged = {})
        : BaseDataClass<T>(std::move(key)), _intializedValue(std::move(value)) {
        if (OnValueChanged) this->OnValueChangedEvent.Add(std::move(OnValueChanged));
        BinaryFormatedData::RegisterInBinaryData(*this);
    }
    /// A handle that is still waiting for the load leaves its queue.
    ~BinaryData() {
        if (_indexOnBinaryDataWrapper < 0) BinaryFormatedData::ForgetBinaryData(*this);
    }
    /// The store may hold the handle's address until it is attached.
    BinaryData(const BinaryData&) = delete;
    BinaryData& operator=(const BinaryData&) = delete;

    T GetData() const { return BinaryFormatedData::GetData<T>(_indexOnBinaryDataWrapper); }

    void SetData(T value) {
        BinaryFormatedData::SetData(_indexOnBinaryDataWrapper, std::move(value));
        this->InvokeOnValueChangedEvent(GetData());
    }

    /// Then tells all listeners, the earlier ones too, the current value.
    void RegisterOnValueChangedEvent(engine::Listener<T> OnValueChanged) {
        if (!OnValueChanged) return;
        this->OnValueChangedEvent.Add(std::move(OnValueChanged));
        this->InvokeOnValueChangedEvent(GetData());
    }

    void SetIndexOfBinaryDataWrapper(int index) { _indexOnBinaryDataWrapper = index; }
    const T& GetInitializedValue() const { return _intializedValue; }

private:
    int _indexOnBinaryDataWrapper = -1;
    T _intializedValue;
};
