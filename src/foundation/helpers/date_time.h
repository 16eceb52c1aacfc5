#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// A date and a time of day in no particular time zone.
struct DateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    std::int64_t ticks = 0;  ///< Intervals of 100 ns since 0001-01-01 00:00:00.

    static DateTime Of(std::chrono::year_month_day date, Ticks timeOfDay = {});
    /// The engine's calendar time in the device's time zone.
    static DateTime Now();
    /// Reads what `ToString` writes, and throws `FormatError` for anything else.
    static DateTime Parse(std::string_view text);

    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<Ticks> TimeOfDay() const;

    /// Month first and to the second, in every language: "1/31/2020 18:05:00".
    std::string ToString() const;

    DateTime operator+(Ticks span) const { return {ticks + span.count()}; }
    Ticks operator-(DateTime earlier) const { return Ticks(ticks - earlier.ticks); }
    auto operator<=>(const DateTime&) const = default;
};
