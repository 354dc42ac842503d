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
    // ZeileSchreiben then writes with CR LF; nothing is allocated or copied for it.
    rtl::Text& NeueZeile() {
        FZeile.clear();
        return FZeile;
    }
    void ZeileSchreiben();

    // The three banner lines: program name, version and build tag; the maker's notice with
    // the year range; the addresses.
    void ProgrammKopf(rtl::TextView jahre, rtl::TextView version);

  private:
    plattform::TPlattform& FPlattform;
    rtl::Text FZeile;  // the line being written, reused, so that a line allocates nothing
};

}  // namespace wk
