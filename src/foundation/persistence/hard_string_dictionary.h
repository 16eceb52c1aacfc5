#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/helpers/split.h"
#include "foundation/persistence/hard_data.h"

/// A saved map. The main key holds the sub-keys, joined by commas, and "main_sub" each value.
template <class T>
class HardStringDictionary {
public:
    HardStringDictionary(std::string mainKey, T defaultValue)
        : keysHD(mainKey, ""), mainKey(std::move(mainKey)), defaultV(std::move(defaultValue)) {
        for (const std::string& key : Split(keysHD.value(), ',')) {
            if (!key.empty()) Open(key, defaultV);
        }
    }

    /// A key that is empty, holds a comma or is there already only logs an error.
    void Add(const std::string& key, T initialValue) {
        if (key.empty() || key.find(',') != key.npos) return engine::log::Error("key is null orempty");
        if (Holds(key)) return engine::log::Error("key \"{}\" alreay exists", key);
        Open(key, std::move(initialValue));
        keysHD.SetValue(keysHD.value().empty() ? key : keysHD.value() + "," + key);
    }

    // These two add a new key with the default value first, and throw `std::out_of_range` if it is refused.
    const T& operator[](const std::string& key) { return Entry(key).value(); }
    void Set(const std::string& key, T value) { Entry(key).SetValue(std::move(value)); }

private:
    bool Holds(const std::string& key) const { return std::ranges::find(klist, key) != klist.end(); }

    /// A key that the saved list names twice is opened once.
    void Open(const std::string& key, T initialValue) {
        if (!datas.try_emplace(key, mainKey + "_" + key, std::move(initialValue)).second) return;
        klist.push_back(key);
    }

    TROV::HardData<T>& Entry(const std::string& key) {
        if (!Holds(key)) Add(key, defaultV);
        return datas.at(key);
    }

    TROV::HardData<std::string> keysHD;
    std::string mainKey;
    std::vector<std::string> klist;  ///< In the order of the saved list.
    std::map<std::string, TROV::HardData<T>> datas;
    T defaultV;
};
