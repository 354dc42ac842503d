/*
 * Reads and writes the one-line state of --nachholen and derives from it the days to catch up.
 * ZustandSchreiben writes "JJJJ-MM-TT\n", which ZustandLesen reads back, and a line ending in
 * "\r\n" is accepted as well. NachzuholendeTage turns the day read and today into the count that
 * TTermine takes.
 */
#include "Zustand.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace erinnern {

std::optional<rtl::Tagesnummer> ZustandLesen(std::string_view bytes) {
    // One line, "JJJJ-MM-TT", with or without its line end.
    if (bytes.ends_with('\n')) bytes.remove_suffix(1);
    // Checked after the '\n' is removed, so "2026-12-17\r\n" comes down to the 10 date bytes.
    if (bytes.ends_with('\r')) bytes.remove_suffix(1);
    if (bytes.size() != 10 || bytes[4] != '-' || bytes[7] != '-') return std::nullopt;
    auto zahl = [&bytes](std::size_t anfang, std::size_t laenge) -> std::optional<int> {
        int wert = 0;
        const char* erstes = bytes.data() + anfang;
        const char* letztes = erstes + laenge;
        // Only digits are allowed, because std::from_chars would accept a leading '-', as in a
        // month "-1".
        if (!std::all_of(erstes, letztes, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        // The result is not checked, since the span holds only digits and at most four of them fit
        // an int.
        std::from_chars(erstes, letztes, wert);
        return wert;
    };
    const std::optional<int> jahr = zahl(0, 4);
    const std::optional<int> monat = zahl(5, 2);
    const std::optional<int> tag = zahl(8, 2);
    if (!jahr || !monat || !tag) return std::nullopt;
    return rtl::TagesnummerAus(*jahr, *monat, *tag);
}

std::string ZustandSchreiben(rtl::Tagesnummer tag) {
    const std::chrono::year_month_day datum = rtl::DatumAus(tag);
    char text[16];
    const int laenge =
        std::snprintf(text, sizeof text, "%04d-%02u-%02u\n", static_cast<int>(datum.year()),
                      static_cast<unsigned>(datum.month()), static_cast<unsigned>(datum.day()));
    return std::string(text, static_cast<std::size_t>(laenge));
}

std::int32_t NachzuholendeTage(rtl::Tagesnummer zuletzt, rtl::Tagesnummer heute,
                               std::int32_t hoechstens) {
    // A last day of today or later, as with a clock set back, catches up nothing.
    if (zuletzt >= heute) return 0;
    // The day of the last reminder was itself covered, hence the -1. For zuletzt 10 and heute 14
    // this gives 3 (days 11 to 13), at most hoechstens.
    return std::min(heute - zuletzt - 1, hoechstens);
}

}  // namespace erinnern
