/*
 * Finds a date and time written into a file name. At each position where a run of digits starts,
 * it tries four digit forms, turns the matched digits into calendar fields, and returns the first
 * set that passes the field check with a year of 1970 or later. Match gathers the digits of a form
 * and refuses a match that another digit follows.
 */
#include "telemetry/NameTime.h"

#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a form: 'd' a digit taken in order, anything else that character itself.
std::optional<std::string> Match(std::string_view text, std::string_view form) {
    // A text shorter than the form cannot match; this check also keeps the indexing below inside
    // the text.
    if (text.size() < form.size()) return std::nullopt;
    std::string digits;
    for (size_t i = 0; i < form.size(); ++i) {
        if (form[i] == 'd') {
            if (!IsDigit(text[i])) return std::nullopt;
            digits += text[i];
        } else if (text[i] != form[i]) {
            return std::nullopt;
        }
    }
    // A digit right after the form means the run is longer, so "202401021530123" does not match
    // the 14-digit form.
    if (text.size() > form.size() && IsDigit(text[form.size()])) return std::nullopt;
    return digits;
}

// Only digits reach here, so std::stoi reads 2 or 4 of them without failing.
int Number(const std::string& s, size_t at, size_t count) { return std::stoi(s.substr(at, count)); }

}  // namespace

std::optional<CalendarFields> TimeFromName(const std::string& fileName) {
    const std::string_view name = fileName;
    for (size_t i = 0; i < name.size(); ++i) {
        // Starting only at the first digit of a run keeps "x20240102…" from also being tried from
        // its "0240…".
        if (!IsDigit(name[i]) || (i > 0 && IsDigit(name[i - 1]))) continue;
        for (const std::string_view form : {"dddd_dddd_dddddd", "dddddddd_dddddd", "dddddddddddddd", "dddddd-dddddd"}) {
            const auto digits = Match(name.substr(i), form);
            if (!digits) continue;
            // Only "dddddd-dddddd" yields 12 digits. For "240102-153012" that gives the year 2024,
            // month 1, day 2 and 15:30:12.
            const bool shortYear = digits->size() == 12;
            const size_t y = shortYear ? 2 : 4;
            CalendarFields f;
            f.year = shortYear ? 2000 + Number(*digits, 0, 2) : Number(*digits, 0, 4);
            f.month = Number(*digits, y, 2);
            f.day = Number(*digits, y + 2, 2);
            f.hour = Number(*digits, y + 4, 2);
            f.minute = Number(*digits, y + 6, 2);
            f.second = Number(*digits, y + 8, 2);
            // Fields that fail the check fall through to the next form, then to the next starting
            // position.
            if (CalendarFieldsValid(f) && f.year >= 1970) return f;
        }
    }
    return std::nullopt;
}
