#pragma once

#include <string>

#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "foundation/helpers/number_text.h"
#include "foundation/persistence/base_data_class.h"

/// A value that lives in the preferences alone: every read and write goes to the store.
template <class T>
class PlayerPrefData : public BaseDataClass<T> {
public:
    /// Writes `value` if the key is new. The listener hears the stored value before this returns.
    PlayerPrefData(std::string key, const T& value, engine::Listener<T> OnValueChanged = {})
        : BaseDataClass<T>(std::move(key)) {
        if (!engine::Prefs().Has(_key)) {
            SetData(value);
        } else {
            this->AssigningDataType(value);
        }
        RegisterOnValueChangedEvent(std::move(OnValueChanged));
    }

    /// Then tells all listeners, the earlier ones too, the current value.
    void RegisterOnValueChangedEvent(engine::Listener<T> OnValueChanged) {
        if (!OnValueChanged) return;
        this->OnValueChangedEvent.Add(std::move(OnValueChanged));
        this->InvokeOnValueChangedEvent(GetData());
    }

    /// Writes and notifies whether or not the value changed.
    void SetData(const T& value) {
        if (!this->AssigningDataType(value)) return;
        engine::Preferences& prefs = engine::Prefs();
        if constexpr (_dataType == DataType::DATA_TYPE_BOOL || _dataType == DataType::DATA_TYPE_INT) {
            prefs.SetInt(_key, value);
        } else if constexpr (_dataType == DataType::DATA_TYPE_FLOAT) {
            prefs.SetFloat(_key, value);
        } else if constexpr (_dataType == DataType::DATA_TYPE_DOUBLE) {
            prefs.SetString(_key, engine::ToText(value));
        } else if constexpr (_dataType == DataType::DATA_TYPE_STRING) {
            prefs.SetString(_key, value);
        } else if constexpr (_dataType == DataType::DATA_TYPE_DATETIME) {
            prefs.SetString(_key, value.ToString());
        }
        this->InvokeOnValueChangedEvent(value);
    }

    /// Throws `FormatError` when the stored text of a double or a date cannot be read.
    T GetData() const {
        const engine::Preferences& prefs = engine::Prefs();
        if constexpr (_dataType == DataType::DATA_TYPE_BOOL) {
            return prefs.GetInt(_key) == 1;
        } else if constexpr (_dataType == DataType::DATA_TYPE_FLOAT) {
            return prefs.GetFloat(_key);
        } else if constexpr (_dataType == DataType::DATA_TYPE_DOUBLE) {
            return NumberText::ParseDouble(prefs.GetString(_key, "0"));
        } else if constexpr (_dataType == DataType::DATA_TYPE_STRING) {
            return prefs.GetString(_key);
        } else if constexpr (_dataType == DataType::DATA_TYPE_DATETIME) {
            return DateTime::Parse(prefs.GetString(_key, "1/1/2020 00:00:00"));
        } else {
            return static_cast<T>(prefs.GetInt(_key));
        }
    }

private:
    using DataType = CoreEnums::DataTypeForSavingData;
    using BaseDataClass<T>::_dataType;
    using BaseDataClass<T>::_key;
};

/// A `PlayerPrefData` with the one listener that it is given at the start.
template <class T>
class SavedData {
public:
    SavedData(std::string key, const T& value, engine::Listener<T> OnValueChanged = {})
        : _playerPrefData(std::move(key), value, std::move(OnValueChanged)) {}

    void SetData(const T& value) { _playerPrefData.SetData(value); }
    T GetData() const { return _playerPrefData.GetData(); }

private:
    PlayerPrefData<T> _playerPrefData;
};
