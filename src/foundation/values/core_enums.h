/*
 * Defines enumerations without behaviour; values are numbered by position from 0, so inserting one
 * renumbers those after it.
 */
#pragma once

/// The enumerations that the core library's classes share.
namespace CoreEnums {

// UNDEFINED comes last, as 6, so a zero-initialised variable means DATA_TYPE_BOOL and not
// undefined.
enum class DataTypeForSavingData {
    DATA_TYPE_BOOL,
    DATA_TYPE_INT,
    DATA_TYPE_FLOAT,
    DATA_TYPE_DOUBLE,
    DATA_TYPE_STRING,
    DATA_TYPE_DATETIME,
    UNDEFINED,
};
enum class DataSavingMode { BinaryFormater, PlayerPrefsData };

enum class ValueChangedState { VALUE_INCREASED, VALUE_DECREASED, VALUE_UNCHANGED, VALUE_UNDEFINED };
enum class InstanceBehaviour { UseAsReference, CashedAsInstance, Singleton };

enum class AxisType { OneForAll, Seperate };
enum class TransitionType { TransitionIn, TransitionOut };
enum class InitialScalePoint { Current, New };

enum class LogType { Verbose, Info, Error, None };
enum class GameMode { DEBUG, PRODUCTION };
enum class CorePackageStatus { InDevelopment, Production };

}  // namespace CoreEnums
