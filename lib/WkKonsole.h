// WkKonsole: the line writer that every printed character passes through, the banner and the
// console set-up at start-up.
#pragma once

#include "plattform/Plattform.h"
#include "rtl/Text.h"

namespace wk {

class TKonsole {
  public:
    explicit TKonsole(plattform::TPlattform& plattform) : FPlattform(plattform) {}

    // Prepares standard output and standard input of a console; runs once at start-up.
    void KonsoleEinrichten() { FPlattform.KonsoleEinrichten(); }

    // Writes text without a line end.
    void Schreibe(rtl::TextView text) { FPlattform.Schreiben(text); }

    // Writes text and CR LF in one piece.
    void SchreibeZeile(rtl::TextView text);

    // The buffer of the next line, empty, for a line built piece by piece, which
    // ZeileSchreiben then writes with CR LF; the buffer serves line after line.
    rtl::TAnhaenger<char16_t>& NeueZeile() {
        FZeile.Leeren();
        return FZeile;
    }
    void ZeileSchreiben();

    // The same for a line of UTF-8 bytes, which the platform writes as the text they encode.
    rtl::TAnhaenger<char>& NeueUtf8Zeile() {
        FUtf8Zeile.Leeren();
        return FUtf8Zeile;
    }
    void Utf8ZeileSchreiben();

    // The three banner lines: program name, version and build tag; the maker's notice with
    // the year range; the addresses.
    void ProgrammKopf(rtl::TextView jahre, rtl::TextView version);

  private:
    plattform::TPlattform& FPlattform;
    rtl::TAnhaenger<char16_t> FZeile;  // the line being written
    rtl::TAnhaenger<char> FUtf8Zeile;  // the same for a line of UTF-8 bytes
};

}  // namespace wk
