#pragma once

#include <string>

#include "foundation/persistence/hard_data.h"

namespace TROV::HardDataCleaner {

/// Wipes the framework's saved values, except its long numbers and its times.
inline void Clean() {
    HardData<int>::ResetAllHardData();
    HardData<float>::ResetAllHardData();
    HardData<double>::ResetAllHardData();
    HardData<std::string>::ResetAllHardData();
    HardData<bool>::ResetAllHardData();
}

}  // namespace TROV::HardDataCleaner
