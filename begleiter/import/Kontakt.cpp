/*
 * Turns the date texts of contacts into a TDatum with a Befund. It reads ISO forms, day-first
 * dotted dates, slash dates in a given order, and separate day, month and year fields. Every
 * reader ends in Pruefen, which checks the calendar and treats year 0 or ApfelsJahrOhneJahr as a
 * date without a year. SchraegstrichFolge and SchraegstrichMehrdeutig share DreiZahlen with the
 * slash reader, so a caller that judges which order a file proves sees the same three numbers that
 * are later read.
 */
#include "Kontakt.h"

#include <algorithm>
#include <array>
#include <optional>

#include "rtl/Tagesnummer.h"

namespace kontakte {

namespace {

// The value of text that is all ASCII digits, between `mindestens` and `hoechstens` of them;
// -1 otherwise.
std::int32_t Ziffern(rtl::TextView text, std::size_t mindestens, std::size_t hoechstens) {
    // Neither sign nor spaces are accepted. With at most 4 digits the value cannot overflow. For
    // example, "07" with 1 to 2 digits gives 7, while "123" gives -1.
    if (text.size() < mindestens || text.size() > hoechstens) return -1;
    std::int32_t wert = 0;
    for (const char16_t z : text) {
        if (z < u'0' || z > u'9') return -1;
        wert = wert * 10 + (z - u'0');
    }
    return wert;
}

TDatum Pruefen(std::int32_t tag, std::int32_t monat, std::int32_t jahr) {
    // A -1 from Ziffern for any part makes the whole date unreadable.
    if (tag < 0 || monat < 0 || jahr < 0) return {TBefund::Unlesbar};
    // The year 2000 is used for the check because it is a leap year, so 29.02. without a year is
    // OhneJahr, while 30.02. is Unmoeglich.
    if (jahr == 0 || jahr == ApfelsJahrOhneJahr) {
        // Day and month alone are checked in a leap year, where 29 February exists.
        return {rtl::IstGueltigesDatum(2000, monat, tag) ? TBefund::OhneJahr : TBefund::Unmoeglich,
                tag, monat, 0};
    }
    // A valid shape with an impossible day is Unmoeglich, not Unlesbar, e.g. 31 in month 4.
    return {rtl::IstGueltigesDatum(jahr, monat, tag) ? TBefund::Ok : TBefund::Unmoeglich, tag,
            monat, jahr};
}

// The three numbers of a date with one delimiter, as they stand; nothing for a value that
// is no such date, a TDatum for one that needs no reading (empty, Outlook's "0/0/00").
struct TDreiZahlen {
    std::int32_t Erstes = 0;
    std::int32_t Zweites = 0;
    std::int32_t Jahr = 0;
};
std::optional<TDreiZahlen> DreiZahlen(rtl::TextView wert, char16_t trenner, TDatum& sonst) {
    wert = rtl::Trimmen(wert);
    // Preset so that every later bare return of nothing reports an unreadable value.
    sonst = {TBefund::Unlesbar};
    if (wert.empty()) {
        sonst = {TBefund::OhneGeburtstag};
        return std::nullopt;
    }
    std::array<rtl::TextView, 3> teile;
    // The split must give three words and the text must hold exactly two delimiters; both must
    // agree.
    if (rtl::WoerterTeilen(wert, trenner, teile) != 3 ||
        std::count(wert.begin(), wert.end(), trenner) != 2) {
        return std::nullopt;
    }
    const TDreiZahlen zahlen{Ziffern(teile[0], 1, 2), Ziffern(teile[1], 1, 2),
                             Ziffern(teile[2], 2, 4)};
    // Tested before the four-digit year rule, so "0/0/00" counts as empty, not as unreadable.
    if (zahlen.Erstes == 0 && zahlen.Zweites == 0 && zahlen.Jahr == 0) {
        sonst = {TBefund::OhneGeburtstag};
        return std::nullopt;
    }
    // Two-digit years are otherwise rejected, e.g. "3/4/75" is Unlesbar. Parts that are not digits
    // pass through as -1 and fail later in Pruefen.
    if (teile[2].size() != 4) return std::nullopt;
    return zahlen;
}

// Day, month and year of a date of three numbers with one delimiter; the positions of day
// and month among the first two are given.
TDatum DreiTeile(rtl::TextView wert, char16_t trenner, bool monatZuerst) {
    TDatum sonst;
    const std::optional<TDreiZahlen> z = DreiZahlen(wert, trenner, sonst);
    if (!z) return sonst;
    // Only the first two numbers swap places; the year is always third.
    return monatZuerst ? Pruefen(z->Zweites, z->Erstes, z->Jahr)
                       : Pruefen(z->Erstes, z->Zweites, z->Jahr);
}

bool IstMonat(std::int32_t zahl) {
    return zahl >= 1 && zahl <= 12;
}

}  // namespace

bool GleichOhneGross(rtl::TextView a, rtl::TextView b) {
    // Only ASCII letters are folded; any other character must match exactly.
    auto gross = [](char16_t z) {
        return z >= u'a' && z <= u'z' ? static_cast<char16_t>(z - 0x20) : z;
    };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char16_t x, char16_t y) { return gross(x) == gross(y); });
}

TDatum IsoDatumLesen(rtl::TextView wert) {
    wert = rtl::Trimmen(wert);
    if (wert.empty()) return {TBefund::OhneGeburtstag};
    // "--MM-DD" and "--MMDD" carry month and day without a year.
    if (wert.starts_with(u"--")) {
        rtl::TextView rest = wert.substr(2);
        if (rest.size() == 5 && rest[2] == u'-') {
            return Pruefen(Ziffern(rest.substr(3, 2), 2, 2), Ziffern(rest.substr(0, 2), 2, 2), 0);
        }
        if (rest.size() == 4) {
            return Pruefen(Ziffern(rest.substr(2), 2, 2), Ziffern(rest.substr(0, 2), 2, 2), 0);
        }
        return {TBefund::Unlesbar};
    }
    // Anything from 'T' on, such as a time, is cut off; without a 'T' the whole text stays.
    const rtl::TextView datum = wert.substr(0, wert.find(u'T'));
    if (datum.size() == 10 && datum[4] == u'-' && datum[7] == u'-') {
        return Pruefen(Ziffern(datum.substr(8, 2), 2, 2), Ziffern(datum.substr(5, 2), 2, 2),
                       Ziffern(datum.substr(0, 4), 4, 4));
    }
    // The compact form JJJJMMTT. Non-digits among its eight characters fail in Ziffern.
    if (datum.size() == 8) {
        return Pruefen(Ziffern(datum.substr(6, 2), 2, 2), Ziffern(datum.substr(4, 2), 2, 2),
                       Ziffern(datum.substr(0, 4), 4, 4));
    }
    return {TBefund::Unlesbar};
}

TDatum PunktDatumLesen(rtl::TextView wert) {
    return DreiTeile(wert, u'.', false);
}

TDatum SchraegstrichDatumLesen(rtl::TextView wert, bool monatZuerst) {
    return DreiTeile(wert, u'/', monatZuerst);
}

TFolge SchraegstrichFolge(rtl::TextView wert) {
    TDatum sonst;
    const std::optional<TDreiZahlen> z = DreiZahlen(wert, u'/', sonst);
    if (!z) return TFolge::Offen;
    // A first number from 13 to 31 with a month second can only be read day first, e.g. 25/3/JJJJ.
    if (z->Erstes > 12 && z->Erstes <= 31 && IstMonat(z->Zweites)) return TFolge::TagZuerst;
    if (z->Zweites > 12 && z->Zweites <= 31 && IstMonat(z->Erstes)) return TFolge::MonatZuerst;
    return TFolge::Offen;
}

bool SchraegstrichMehrdeutig(rtl::TextView wert) {
    TDatum sonst;
    const std::optional<TDreiZahlen> z = DreiZahlen(wert, u'/', sonst);
    // Equal numbers read the same either way, so 5/5/JJJJ is not ambiguous.
    return z && IstMonat(z->Erstes) && IstMonat(z->Zweites) && z->Erstes != z->Zweites;
}

TDatum OhneJahr(std::int32_t tag, std::int32_t monat) {
    return Pruefen(tag, monat, 0);
}

TDatum TeileLesen(rtl::TextView tag, rtl::TextView monat, rtl::TextView jahr) {
    tag = rtl::Trimmen(tag);
    monat = rtl::Trimmen(monat);
    jahr = rtl::Trimmen(jahr);
    if (tag.empty() && monat.empty() && jahr.empty()) return {TBefund::OhneGeburtstag};
    // An empty year field gives a date without a year; a year may have from 1 to 4 digits here,
    // unlike in slash and dot dates.
    return Pruefen(Ziffern(tag, 1, 2), Ziffern(monat, 1, 2),
                   jahr.empty() ? 0 : Ziffern(jahr, 1, 4));
}

}  // namespace kontakte
