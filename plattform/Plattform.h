// TPlattform: everything the program needs from the operating system, behind one interface.
//
// PlattformPosix.cpp and PlattformWindows.cpp implement it; the build compiles one of them.
// Tests use an in-memory implementation. No other file includes an operating-system header.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Datumsnamen.h"
#include "rtl/Kodierung.h"
#include "rtl/Text.h"

namespace plattform {

// One command-line argument after the program name.
struct TArgument {
    rtl::Text Text;
    // The argument, trimmed, names an existing file-system entry and is to be taken whole,
    // not split (where paths are written with '/'); Text is then the trimmed argument.
    bool Ganz = false;
};

// The outcome of reading a file.
enum class TLesen {
    Ok,
    Fehler,  // could not be opened or read, is held open for writing, or is too large
};

class TPlattform {
  public:
    virtual ~TPlattform() = default;

    // The arguments after the program name, in order.
    virtual std::vector<TArgument> Argumente() const = 0;

    // The file-name part of the running program's path, with its extension.
    virtual rtl::Text Programmname() const = 0;

    // Prepares the console for output and Ctrl+C; failures are ignored.
    virtual void KonsoleEinrichten() = 0;

    // Suppresses the system's critical-error boxes and returns the mode that was in force.
    virtual unsigned FehlermodusSetzen() = 0;
    virtual void FehlermodusWiederherstellen(unsigned modus) = 0;

    // The alert sound that comes before every error message.
    virtual void Signalton() = 0;

    // Converts text to the output's character set and writes it. On a console the bytes
    // arrive before the call returns; otherwise they may wait in a buffer until Leeren().
    // Throws rtl::EEinAusgabeFehler when writing fails; what was buffered is then dropped.
    virtual void Schreiben(rtl::TextView text) = 0;

    // Writes the text of well-formed UTF-8 bytes as Schreiben writes it: an output that takes
    // UTF-8 gets the bytes as they are, any other the text converted.
    virtual void Utf8Schreiben(std::string_view bytes) {
        rtl::Text text;
        rtl::Utf8Dekodieren(bytes, text);
        Schreiben(text);
    }

    // Writes out whatever is buffered; throws rtl::EEinAusgabeFehler when that fails, and what
    // was buffered is then dropped.
    virtual void Leeren() = 0;

    // True when the path names an existing entry that is not a directory (links followed).
    virtual bool DateiExistiert(rtl::TextView pfad) const = 0;

    // Reads the file, allowing others to read but not to write it meanwhile, and hands its
    // bytes to `verbraucher` in pieces as they arrive, so that a huge file is never held
    // whole. The receiver may change the bytes of a piece. Fehler when the file cannot be
    // opened, a read fails or it is too large; whatever pieces were handed over then do not
    // count.
    virtual TLesen DateiLesen(rtl::TextView pfad,
                              const std::function<void(std::span<char>)>& verbraucher) const = 0;

    // The decoding of files that have no byte-order mark and are not UTF-8.
    virtual const rtl::TAnsiKodierung& Ansi() const = 0;

    // Today's local date.
    virtual std::chrono::year_month_day Heute() const = 0;

    // The user's day and month names, as the locale gives them.
    virtual rtl::TDatumsnamen Datumsnamen() const = 0;

    // The text in upper case, by the rules of the user's locale.
    virtual rtl::Text Grossbuchstaben(rtl::TextView text) const = 0;

    // ---- For the companion programs ----

    // The arguments after the program name exactly as they were given, for a command line of
    // the GNU kind: unlike Argumente, "--help" stays what it is and nothing is taken apart.
    virtual std::vector<rtl::Text> Befehlsargumente() const = 0;

    // Reads standard input to its end and hands its bytes to `verbraucher` in pieces, as a
    // file is read: Fehler when reading fails or the input exceeds the size a file may have.
    virtual TLesen EingabeLesen(const std::function<void(std::span<char>)>& verbraucher) const = 0;

    // Writes bytes to standard output as they are, after what Schreiben has buffered, and
    // buffered the same way (Leeren writes them out). A console shows characters rather than
    // bytes: there the bytes are taken as UTF-8 and shown as their text. Throws
    // rtl::EEinAusgabeFehler as Schreiben does.
    virtual void BytesSchreiben(std::string_view bytes) = 0;

    // Writes text to standard error at once, in the character set of the locale (on Windows
    // that of the console, or the ANSI code page when standard error is a file or a pipe).
    // A failure is ignored: there is no other place left to report it.
    virtual void FehlerSchreiben(rtl::TextView text) = 0;

    // Replaces the file, or creates it, with `bytes`, so that at every moment it holds either
    // its old content or the whole new one: the bytes are written to a new file beside it,
    // flushed to the disk and renamed over it. The new file gets the old one's owner, group
    // and permissions (POSIX) or attributes (Windows). Where the path is a symbolic link
    // (POSIX), the file it leads to is replaced. A path that names something other than a
    // file, such as a device or a FIFO (POSIX) or the null device (Windows), is written as it
    // is. A file that is read-only, that the user may not write, whose owner and group cannot
    // be kept, or that has further hard links (which would keep the old content) is not
    // touched: one of the Ersetzen... codes. Returns 0, such a code, or the system's error
    // code (above 0) when it failed; the old file is then as it was and nothing is left
    // beside it.
    virtual int DateiErsetzen(rtl::TextView pfad, std::string_view bytes) = 0;

    // The system's reason for one of its error codes, in words, in the user's language where
    // the system has it (e.g. "Auf dem Gerät ist kein Speicherplatz mehr verfügbar").
    virtual rtl::Text Fehlertext(int fehler) const = 0;

    // True unless standard output is a file that holds something already (">>" onto a
    // list): a console, a pipe or an empty file begin a new text.
    virtual bool AusgabeBeginntNeu() const = 0;

    // One entry of a folder: its path (the folder's path, the separator and its name), its
    // name and what it is. A link counts as what it leads to, except that a link to a folder
    // counts as neither, so that a walk never runs in circles.
    struct TOrdnereintrag {
        enum class TArt { Datei, Ordner, Anderes };
        rtl::Text Pfad;
        rtl::Text Name;
        TArt Art = TArt::Anderes;
    };
    // The entries of the folder, without "." and ".." and in no particular order. Nothing
    // when the path names no folder (`fehler` is 0 then: a file, or nothing that can be
    // found), or when it names one that cannot be read (`fehler` is the system's code).
    virtual std::optional<std::vector<TOrdnereintrag>> OrdnerLesen(rtl::TextView pfad,
                                                                   int& fehler) const = 0;

    // True when both paths lead to one existing file, however they are spelt (links, case,
    // "./"); false when either names nothing.
    virtual bool DieselbeDatei(rtl::TextView a, rtl::TextView b) const = 0;

    // How text files and text for people are written on this system.
    struct TTextkonvention {
        rtl::TextView Zeilenende;  // "\n" on POSIX, "\r\n" on Windows
        bool Utf8Marke = false;    // a new UTF-8 file begins with a byte-order mark (Windows)
    };
    virtual TTextkonvention Textkonvention() const = 0;

    // The character that begins a switch in this system's own console programs, besides the
    // '-' of the GNU forms: '/' on Windows, where "/?" asks any of them for its help; 0 on
    // POSIX, where '/' begins a path.
    virtual char16_t Schalterzeichen() const = 0;
};

// What DateiErsetzen refuses on its own account, the file being left as it is.
inline constexpr int ErsetzenSchreibgeschuetzt = -1;  // read-only, even for an administrator
inline constexpr int ErsetzenNichtErlaubt = -2;       // the user may not write it
inline constexpr int ErsetzenEigentuemer = -3;        // its owner or group cannot be kept
inline constexpr int ErsetzenHarteLinks = -4;         // it has further names (hard links)

// The whole file in one buffer, read by the platform's DateiLesen; `bytes` is empty on Fehler.
inline TLesen DateiGanzLesen(const TPlattform& plattform, rtl::TextView pfad, std::string& bytes) {
    bytes.clear();
    const TLesen ergebnis = plattform.DateiLesen(
        pfad, [&bytes](std::span<char> stueck) { bytes.append(stueck.data(), stueck.size()); });
    if (ergebnis != TLesen::Ok) bytes.clear();
    return ergebnis;
}

// The platform of the running process; argc and argv as main received them.
std::unique_ptr<TPlattform> PlattformErzeugen(int argc, char** argv);

}  // namespace plattform
