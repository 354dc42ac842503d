/*
 * Builds console lines in reusable buffers and hands them to the platform with CR LF appended. A
 * line can also be written in two steps, a piece without a line end followed by a line that
 * completes it. The banner uses this for its second line.
 */
#include "WkKonsole.h"

namespace wk {

namespace {

constexpr rtl::TextView Bautag = u"D10.3";
constexpr rtl::TextView Inhaber = u"    Das geburtstag-Projekt";
constexpr rtl::TextView Zeichen = u", Copyright ";
constexpr rtl::TextView EMail = u"geburtstag@example.org";
constexpr rtl::TextView Internet = u"https://example.org/geburtstag/";

}  // namespace

void TKonsole::SchreibeZeile(rtl::TextView text) {
    NeueZeile() += text;
    ZeileSchreiben();
}

void TKonsole::ZeileSchreiben() {
    constexpr rtl::TextView Zeilenende = u"\r\n";
    FZeile += Zeilenende;
    Schreibe(FZeile.Inhalt());
}

void TKonsole::Utf8ZeileSchreiben() {
    FUtf8Zeile += std::string_view("\r\n");
    FPlattform.Utf8Schreiben(FUtf8Zeile.Inhalt());
}

void TKonsole::ProgrammKopf(rtl::TextView jahre, rtl::TextView version) {
    SchreibeZeile(rtl::Formatieren(u"%s %s (%s)", {FPlattform.Programmname(), version, Bautag}));
    Schreibe(Inhaber);
    SchreibeZeile(rtl::Formatieren(u"%s%s", {Zeichen, jahre}));
    SchreibeZeile(rtl::Formatieren(u"    E-Mail: %s, Internet: %s", {EMail, Internet}));
}

}  // namespace wk
