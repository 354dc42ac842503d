// The command line of the companion programs, read as GNU tools read theirs: short options
// ("-o LISTE", "-oLISTE", bundled "-ab"), long ones ("--ausgabe LISTE", "--ausgabe=LISTE", or
// any unambiguous beginning of the name), options and operands in any order, "--" ends the
// options, and "-" is an operand (standard input).
//
// Where the system's own programs begin their switches with another character (on Windows
// '/'), "/?" and "/H" in any case ask for the help as well, and any other argument of that
// form ("/o", "/x") is a wrong command line, never a file name. A switch of that form is the
// character and at least one more, with no further '/' or '\' in it: "/Daten/liste.txt" stays
// a path, and a file at the root is written "\liste.txt" or after "--". Options themselves
// are written only with '-': "/o" is not taken for "-o", but the message points to it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rtl/Text.h"

namespace gemeinsam {

// One option a program knows.
struct TOption {
    char16_t Kurz;         // the letter of the short form, or 0 for none
    rtl::TextView Lang;    // the name of the long form, without "--"
    bool MitWert = false;  // takes a value
};

// What the command line says.
class TBefehlszeile {
  public:
    struct TGesetzt {
        const TOption* Option;
        rtl::Text Wert;
        std::size_t Operandenvor = 0;  // how many operands came before it
    };

    // True when the option (by its long name) was given.
    bool Hat(rtl::TextView lang) const;

    // The value given last for the option, or nothing when it was not given.
    std::optional<rtl::Text> Wert(rtl::TextView lang) const;

    // Every option given, in order, with its value.
    const std::vector<TGesetzt>& GetOptionen() const { return FOptionen; }

    // The operands in order.
    const std::vector<rtl::Text>& GetOperanden() const { return FOperanden; }

  private:
    friend struct TBefehlszeileLeser;
    std::vector<TGesetzt> FOptionen;
    std::vector<rtl::Text> FOperanden;
};

// The outcome of reading the arguments: the command line, or the message for a wrong one
// (without the program name), such as `unbekannte Option "--xyz"`.
struct TBefehlszeileAuswertung {
    TBefehlszeile Befehlszeile;
    std::optional<rtl::Text> Fehler;
};

// The value of an option that counts something: decimal digits only, `kleinste` to
// `groesste`; nothing for any other text.
std::optional<int> AnzahlLesen(rtl::TextView text, int kleinste, int groesste);

// The switches of the system beside the GNU forms: their character, or 0 for none, and the
// option that "/?" and "/H" stand for.
struct TSystemschalter {
    char16_t Zeichen = 0;
    const TOption* Hilfe = nullptr;
};

// Reads the arguments (after the program name) for the options given; `optionen` and the
// help option of `systemschalter` must outlive the result.
TBefehlszeileAuswertung BefehlszeileLesen(std::span<const rtl::Text> argumente,
                                          std::span<const TOption> optionen,
                                          const TSystemschalter& systemschalter = {});

}  // namespace gemeinsam
