/*
 * Converts between a signed count of 100 ns ticks and calendar dates, clock times and text.
 * Conversions go through `kFirstDay`: building a value subtracts it from a date, and `Date` adds
 * it back. `Parse` lets `TakeField` eat one number and separator at a time from a shared view, so
 * the order of its calls is the text format.
 */
#include "foundation/helpers/date_time.h"

#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "foundation/helpers/number_text.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

/// Takes a number in [low, high] and the separator after it off the front of `rest`.
int TakeField(std::string_view& rest, int low, int high, std::string_view separator) {
    int number = 0;
    // A leading minus is read as part of the number, so the lower bound is what turns it away.
    // Leading zeros pass: "05" gives 5.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    const std::string_view after = rest.substr(end - rest.data());
    if (error != std::errc() || number < low || number > high || !after.starts_with(separator)) {
        throw FormatError("part of a date", rest);
    }
    rest = after.substr(separator.size());
    return number;
}

}  // namespace

DateTime DateTime::Of(chrono::year_month_day date, Ticks timeOfDay) {
    return DateTime() + (chrono::sys_days(date) - kFirstDay) + timeOfDay;
}

DateTime DateTime::Now() {
    const engine::CalendarTime now = engine::time::Calendar();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is seconds east of UTC at that instant, summer time included: two hours ahead
    // adds 7200.
    return DateTime() + (chrono::floor<Ticks>(now) - kFirstDay) + chrono::seconds(local.tm_gmtoff);
}

DateTime DateTime::Parse(std::string_view text) {
    std::string_view rest = text;
    const chrono::month month(TakeField(rest, 1, 12, "/"));
    const chrono::day day(TakeField(rest, 1, 31, "/"));
    const chrono::year year(TakeField(rest, 1, 9999, " "));
    const chrono::hours hours(TakeField(rest, 0, 23, ":"));
    const chrono::minutes minutes(TakeField(rest, 0, 59, ":"));
    const chrono::seconds seconds(TakeField(rest, 0, 59, ""));
    const chrono::year_month_day date = year / month / day;
    // The last separator is empty, so trailing text is still in `rest` here. `ok` catches days
    // that pass the field ranges but not the calendar, such as 2/30.
    if (!rest.empty() || !date.ok()) throw FormatError("a date", text);
    return Of(date, hours + minutes + seconds);
}

chrono::year_month_day DateTime::Date() const {
    return kFirstDay + chrono::floor<chrono::days>(Ticks(ticks));
}

chrono::hh_mm_ss<DateTime::Ticks> DateTime::TimeOfDay() const {
    // Flooring, unlike truncation, keeps the result within one day for negative counts too: -1
    // tick is 23:59:59.9999999 of the day before.
    return chrono::hh_mm_ss(Ticks(ticks) - chrono::floor<chrono::days>(Ticks(ticks)));
}

std::string DateTime::ToString() const {
    const chrono::year_month_day date = Date();
    const chrono::hh_mm_ss time = TimeOfDay();
    return fmt::format("{}/{}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}
