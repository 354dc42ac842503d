// The platform on Windows, on the Win32 API (built with mingw-w64, tested under Wine).
//
// The arguments come from the raw command line; output goes to the standard output handle in
// the console's output code page, or in the ANSI code page when it is a file or a pipe; the
// alert is the system's default message beep; the names and the upper-casing come from the
// user's default locale.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "Plattform.h"
#include "rtl/Fehler.h"
#include "rtl/Kommandozeile.h"

namespace plattform {

namespace {

// Larger inputs are refused rather than read into memory.
constexpr std::size_t GroessteDatei = std::size_t{1} << 30;

// Output to a file or pipe is collected up to this size before it is written.
constexpr std::size_t Ausgabepuffer = std::size_t{1} << 16;

// The most bytes one WriteFile call is given: older consoles refuse larger writes.
constexpr std::size_t Schreibblock = std::size_t{1} << 15;

// Files are read in pieces of this size, into one buffer used again for every piece.
constexpr std::size_t Lesestueck = std::size_t{1} << 16;

// Text is converted to the output code page in pieces of at most this many UTF-16 units. No
// code page takes more than four bytes for one unit, so a piece fits into one write.
constexpr std::size_t Umwandlungsstueck = 8192;
static_assert(4 * Umwandlungsstueck <= Schreibblock);

// The program name where the system does not tell it.
constexpr rtl::TextView StandardProgrammname = u"geburtstag.exe";

// On Windows wchar_t is a UTF-16 code unit, as char16_t is: text passes to the API as it is.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
const wchar_t* Breit(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}
wchar_t* Breit(char16_t* text) {
    return reinterpret_cast<wchar_t*>(text);
}
const char16_t* Schmal(const wchar_t* text) {
    return reinterpret_cast<const char16_t*>(text);
}

bool IstHoherSurrogat(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// A file handle, closed when it goes.
class THandle {
  public:
    explicit THandle(HANDLE handle) : FHandle(handle) {}
    ~THandle() {
        if (Gueltig()) ::CloseHandle(FHandle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    bool Gueltig() const { return FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr; }
    HANDLE Get() const { return FHandle; }

  private:
    HANDLE FHandle;
};

// The path as the API takes it: NUL-terminated. An empty path or one with a NUL inside names
// no file (the API would see only the part before the NUL).
std::optional<rtl::Text> Pfad(rtl::TextView pfad) {
    if (pfad.empty() || pfad.find(u'\0') != rtl::TextView::npos) return std::nullopt;
    return rtl::Text(pfad);
}

// True when the system takes the path for the null device: NUL in any case, also in a folder
// (C:\Daten\nul) and, up to Windows 10, with an extension (nul.txt).
bool IstNullgeraet(const rtl::Text& pfad) {
    wchar_t voll[16];
    const DWORD laenge = ::GetFullPathNameW(Breit(pfad.c_str()), 16, voll, nullptr);
    return laenge > 0 && laenge < 16 &&
           ::CompareStringOrdinal(voll, static_cast<int>(laenge), L"\\\\.\\NUL", -1, TRUE) ==
               CSTR_EQUAL;
}

// True when the handle is a console (a file, a pipe or the NUL device is none).
bool IstKonsole(HANDLE handle) {
    DWORD modus = 0;
    return ::GetFileType(handle) == FILE_TYPE_CHAR && ::GetConsoleMode(handle, &modus) != 0;
}

// Sets one bit of a console mode and keeps the others; where the handle is no console,
// nothing happens.
void KonsolenmodusErgaenzen(HANDLE handle, DWORD bit) {
    DWORD modus = 0;
    if (::GetConsoleMode(handle, &modus)) ::SetConsoleMode(handle, modus | bit);
}

rtl::EEinAusgabeFehler Ausgabefehler(rtl::TextView was) {
    return rtl::EEinAusgabeFehler(
        rtl::Formatieren(u"Die Ausgabe konnte nicht %s werden (Fehlercode %d).",
                         {was, static_cast<std::int64_t>(::GetLastError())}));
}

// The length of the next piece of text to convert: at most Umwandlungsstueck units, and a
// surrogate pair stays together.
std::size_t Stueckgroesse(rtl::TextView text) {
    std::size_t n = std::min(text.size(), Umwandlungsstueck);
    if (n < text.size() && IstHoherSurrogat(text[n - 1])) --n;
    return n;
}

// Appends text in the code page. What the code page lacks is left to the system's own
// conversion: a similar letter where it knows one ('ż' becomes 'z'), '?' otherwise.
void Kodieren(UINT codepage, rtl::TextView text, std::string& ziel) {
    while (!text.empty()) {
        const std::size_t n = Stueckgroesse(text);
        const int einheiten = static_cast<int>(n);
        const int bytes = ::WideCharToMultiByte(codepage, 0, Breit(text.data()), einheiten, nullptr,
                                                0, nullptr, nullptr);
        if (bytes <= 0) throw Ausgabefehler(u"umgewandelt");
        const std::size_t alt = ziel.size();
        ziel.resize(alt + static_cast<std::size_t>(bytes));
        ::WideCharToMultiByte(codepage, 0, Breit(text.data()), einheiten, ziel.data() + alt, bytes,
                              nullptr, nullptr);
        text.remove_prefix(n);
    }
}

// The decoding of an 8-bit or multibyte code page other than 1252. Bytes the code page does
// not define become what the system makes of them; decoding never fails.
class TCodepage final : public rtl::TAnsiKodierung {
  public:
    explicit TCodepage(UINT codepage) : FCodepage(codepage) {
        // Every single-byte ANSI code page keeps ASCII as it is; a code page of two-byte
        // characters may use ASCII bytes as second bytes.
        CPINFO info{};
        FEinzelbyte = ::GetCPInfo(codepage, &info) && info.MaxCharSize == 1;
    }

    bool AsciiTreu() const override { return FEinzelbyte; }

    void Dekodieren(std::string_view bytes, rtl::Text& ziel) const override {
        // Loading refuses larger files, so this takes a whole file in one piece.
        while (!bytes.empty()) {
            const std::string_view stueck = bytes.substr(0, GroessteDatei);
            bytes.remove_prefix(stueck.size());
            const int laenge = static_cast<int>(stueck.size());
            const int einheiten =
                ::MultiByteToWideChar(FCodepage, 0, stueck.data(), laenge, nullptr, 0);
            if (einheiten <= 0) {
                rtl::Windows1252().Dekodieren(stueck, ziel);
                continue;
            }
            const std::size_t alt = ziel.size();
            ziel.resize(alt + static_cast<std::size_t>(einheiten));
            ::MultiByteToWideChar(FCodepage, 0, stueck.data(), laenge, Breit(ziel.data() + alt),
                                  einheiten);
        }
    }

  private:
    UINT FCodepage;
    bool FEinzelbyte;
};

// One text of the user's locale, or nothing where the locale has none.
std::optional<rtl::Text> Gebietsschematext(LCTYPE art) {
    const int laenge = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, nullptr, 0);
    if (laenge <= 0) return std::nullopt;
    rtl::Text text(static_cast<std::size_t>(laenge), u'\0');
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, Breit(text.data()), laenge) != laenge) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(laenge) - 1);  // without the terminating NUL
    return text;
}

class TPlattformWindows final : public TPlattform {
  public:
    TPlattformWindows()
        : FEingabe(::GetStdHandle(STD_INPUT_HANDLE)),
          FAusgabe(::GetStdHandle(STD_OUTPUT_HANDLE)),
          FAufKonsole(IstKonsole(FAusgabe)),
          FAnsiCodepage(::GetACP()),
          FAnsi(FAnsiCodepage) {
        // Without a console GetConsoleOutputCP gives 0.
        const UINT konsole = FAufKonsole ? ::GetConsoleOutputCP() : 0;
        FAusgabeCodepage = konsole != 0 ? konsole : FAnsiCodepage;
    }

    std::vector<TArgument> Argumente() const override {
        const wchar_t* zeile = ::GetCommandLineW();
        std::vector<rtl::Text> woerter =
            rtl::KommandozeileAufteilen(zeile != nullptr ? Schmal(zeile) : u"");
        // The first word is the program name. Paths are written with '\' here, so no
        // argument needs to be taken whole.
        std::vector<TArgument> argumente;
        for (std::size_t i = 1; i < woerter.size(); ++i) {
            argumente.push_back({std::move(woerter[i]), false});
        }
        return argumente;
    }

    rtl::Text Programmname() const override {
        // Paths can be up to 32767 units long; the buffer grows until the whole one fits.
        rtl::Text pfad(MAX_PATH, u'\0');
        while (true) {
            const DWORD laenge =
                ::GetModuleFileNameW(nullptr, Breit(pfad.data()), static_cast<DWORD>(pfad.size()));
            if (laenge == 0) return rtl::Text(StandardProgrammname);
            if (laenge < pfad.size()) {
                pfad.resize(laenge);
                break;
            }
            if (pfad.size() > 32767) return rtl::Text(StandardProgrammname);
            pfad.resize(2 * pfad.size());
        }
        const std::size_t trenner = pfad.find_last_of(u"\\/:");
        if (trenner != rtl::Text::npos) pfad.erase(0, trenner + 1);
        return pfad.empty() ? rtl::Text(StandardProgrammname) : pfad;
    }

    void KonsoleEinrichten() override {
        KonsolenmodusErgaenzen(FAusgabe, ENABLE_PROCESSED_OUTPUT);
        KonsolenmodusErgaenzen(FEingabe, ENABLE_PROCESSED_INPUT);  // Ctrl+C ends the program
    }

    unsigned FehlermodusSetzen() override { return ::SetErrorMode(SEM_FAILCRITICALERRORS); }
    void FehlermodusWiederherstellen(unsigned modus) override { ::SetErrorMode(modus); }

    void Signalton() override { ::MessageBeep(MB_OK); }

    void Schreiben(rtl::TextView text) override {
        if (!FAufKonsole) {
            Kodieren(FAusgabeCodepage, text, FPuffer);
            if (FPuffer.size() >= Ausgabepuffer) Leeren();
            return;
        }
        // A console decodes every write on its own: a character cut between two writes would
        // show as two wrong ones. So each piece is written as it is converted, whole.
        while (!text.empty()) {
            const std::size_t n = Stueckgroesse(text);
            Kodieren(FAusgabeCodepage, text.substr(0, n), FPuffer);
            Leeren();
            text.remove_prefix(n);
        }
    }

    void Leeren() override {
        if (!AllesSchreiben(FAusgabe, FPuffer)) {
            const rtl::EEinAusgabeFehler fehler = Ausgabefehler(u"geschrieben");
            FPuffer.clear();
            throw fehler;
        }
        FPuffer.clear();
    }

    bool DateiExistiert(rtl::TextView pfad) const override {
        const std::optional<rtl::Text> name = Pfad(pfad);
        if (!name) return false;
        if (IstNullgeraet(*name)) return true;
        DWORD attribute = ::GetFileAttributesW(Breit(name->c_str()));
        if (attribute == INVALID_FILE_ATTRIBUTES) return false;
        if ((attribute & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            // A link: what counts is the entry it leads to, which may be missing.
            const THandle ziel(::CreateFileW(
                Breit(name->c_str()), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
            BY_HANDLE_FILE_INFORMATION info{};
            if (!ziel.Gueltig() || !::GetFileInformationByHandle(ziel.Get(), &info)) return false;
            attribute = info.dwFileAttributes;
        }
        return (attribute & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }

    TLesen DateiLesen(rtl::TextView pfad,
                      const std::function<void(std::span<char>)>& verbraucher) const override {
        const std::optional<rtl::Text> name = Pfad(pfad);
        if (!name) return TLesen::Fehler;
        // Empty, as /dev/null is: no piece at all. Other devices may never end.
        if (IstNullgeraet(*name)) return TLesen::Ok;
        // Others may read the file meanwhile, nobody may write it: while another process
        // holds it open for writing, it cannot be opened like this at all.
        const THandle datei(::CreateFileW(Breit(name->c_str()), GENERIC_READ, FILE_SHARE_READ,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                                          nullptr));
        if (!datei.Gueltig()) return TLesen::Fehler;
        const DWORD art = ::GetFileType(datei.Get());
        if (art == FILE_TYPE_DISK) {
            LARGE_INTEGER groesse{};
            if (!::GetFileSizeEx(datei.Get(), &groesse) || groesse.QuadPart < 0 ||
                static_cast<unsigned long long>(groesse.QuadPart) > GroessteDatei) {
                return TLesen::Fehler;
            }
        } else if (art != FILE_TYPE_PIPE) {
            return TLesen::Fehler;  // a device such as the console or a serial port may never end
        }
        return StueckweiseLesen(datei.Get(), art == FILE_TYPE_PIPE, verbraucher);
    }

    const rtl::TAnsiKodierung& Ansi() const override {
        if (FAnsiCodepage == 1252) return rtl::Windows1252();
        return FAnsi;
    }

    std::chrono::year_month_day Heute() const override {
        SYSTEMTIME jetzt{};
        ::GetLocalTime(&jetzt);
        return std::chrono::year_month_day{std::chrono::year{jetzt.wYear},
                                           std::chrono::month{jetzt.wMonth},
                                           std::chrono::day{jetzt.wDay}};
    }

    rtl::TDatumsnamen Datumsnamen() const override {
        rtl::TDatumsnamen namen;
        bool vollstaendig = true;
        auto holen = [&vollstaendig](LCTYPE art, rtl::Text& ziel) {
            std::optional<rtl::Text> text = Gebietsschematext(art);
            if (text) {
                ziel = std::move(*text);
            } else {
                vollstaendig = false;
            }
        };
        // The locale counts the days from Monday (LOCALE_SABBREVDAYNAME1), the table from
        // Sunday.
        for (LCTYPE i = 0; i < 7; ++i) {
            holen(LOCALE_SABBREVDAYNAME1 + (i + 6) % 7, namen.KurzeTage[i]);
        }
        for (LCTYPE i = 0; i < 12; ++i) {
            holen(LOCALE_SABBREVMONTHNAME1 + i, namen.KurzeMonate[i]);
            holen(LOCALE_SMONTHNAME1 + i, namen.LangeMonate[i]);
        }
        return vollstaendig ? namen : rtl::DeutscheDatumsnamen();
    }

    rtl::Text Grossbuchstaben(rtl::TextView text) const override {
        rtl::Text gross(text);
        if (gross.empty() || gross.size() > INT_MAX) return gross;
        const int laenge = static_cast<int>(gross.size());
        constexpr DWORD Art = LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING;
        if (::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, Art, Breit(text.data()), laenge,
                            Breit(gross.data()), laenge, nullptr, nullptr, 0) == laenge) {
            return gross;
        }
        // Where the locale cannot map it, the system's general upper-casing does.
        gross.assign(text);
        ::CharUpperBuffW(Breit(gross.data()), static_cast<DWORD>(laenge));
        return gross;
    }

  private:
    HANDLE FEingabe;
    HANDLE FAusgabe;
    bool FAufKonsole;
    UINT FAnsiCodepage;
    TCodepage FAnsi;
    UINT FAusgabeCodepage = CP_ACP;
    std::string FPuffer;

    // ---- For the companion programs ----
  public:
    std::vector<rtl::Text> Befehlsargumente() const override {
        std::vector<rtl::Text> argumente;
        for (TArgument& argument : Argumente()) argumente.push_back(std::move(argument.Text));
        return argumente;
    }

    TLesen EingabeLesen(const std::function<void(std::span<char>)>& verbraucher) const override {
        return StueckweiseLesen(FEingabe, ::GetFileType(FEingabe) == FILE_TYPE_PIPE, verbraucher);
    }

    void BytesSchreiben(std::string_view bytes) override {
        if (FAufKonsole) {
            if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
            rtl::Text text;
            rtl::Utf8Dekodieren(bytes, text);
            Schreiben(text);
            return;
        }
        if (FPuffer.size() + bytes.size() < Ausgabepuffer) {
            FPuffer.append(bytes);
            return;
        }
        // Large bytes, such as a whole calendar, go out as they are, after what is buffered.
        Leeren();
        if (!AllesSchreiben(FAusgabe, bytes)) throw Ausgabefehler(u"geschrieben");
    }

    void FehlerSchreiben(rtl::TextView text) override {
        const HANDLE fehler = ::GetStdHandle(STD_ERROR_HANDLE);
        std::string bytes;
        try {
            const UINT konsole = IstKonsole(fehler) ? ::GetConsoleOutputCP() : 0;
            Kodieren(konsole != 0 ? konsole : FAnsiCodepage, text, bytes);
        } catch (const rtl::EFehler&) {
            return;
        }
        AllesSchreiben(fehler, bytes);
    }

    int DateiErsetzen(rtl::TextView pfad, std::string_view bytes) override {
        const std::optional<rtl::Text> ziel = Pfad(pfad);
        if (!ziel) return ERROR_INVALID_NAME;
        if (IstNullgeraet(*ziel)) return 0;  // takes everything; nothing to replace
        const DWORD attribute = ::GetFileAttributesW(Breit(ziel->c_str()));
        if (attribute != INVALID_FILE_ATTRIBUTES) {
            const int verweigert = ErsetzenVerweigert(*ziel, attribute);
            if (verweigert != 0) return verweigert;
        }
        rtl::Text neu;
        DWORD fehler = 0;
        {
            const THandle datei(NeueDateiAnlegen(*ziel, neu));
            if (!datei.Gueltig()) return static_cast<int>(::GetLastError());
            if (!AllesSchreiben(datei.Get(), bytes) || !::FlushFileBuffers(datei.Get())) {
                fehler = ::GetLastError();
                if (fehler == 0) fehler = ERROR_WRITE_FAULT;
            }
        }
        // The attributes a user may have set (hidden, archive, not indexed) stay; read-only
        // ones never come here.
        constexpr DWORD Erhalten = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                   FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if (fehler == 0 && attribute != INVALID_FILE_ATTRIBUTES && (attribute & Erhalten) != 0 &&
            !::SetFileAttributesW(Breit(neu.c_str()), attribute & Erhalten)) {
            fehler = ::GetLastError();
        }
        if (fehler == 0 && !::MoveFileExW(Breit(neu.c_str()), Breit(ziel->c_str()),
                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            fehler = ::GetLastError();
        }
        if (fehler != 0) {
            ::SetFileAttributesW(Breit(neu.c_str()), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(Breit(neu.c_str()));
        }
        return static_cast<int>(fehler);
    }

    rtl::Text Fehlertext(int fehler) const override {
        wchar_t* text = nullptr;
        const DWORD laenge = ::FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(fehler), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        if (laenge == 0 || text == nullptr) {
            return rtl::Formatieren(u"unbekannter Fehler %d", {fehler});
        }
        rtl::Text ergebnis(Schmal(text), laenge);
        ::LocalFree(text);
        // The system ends its texts with a full stop and a line break; the message adds its own.
        while (!ergebnis.empty() && (ergebnis.back() == u'\r' || ergebnis.back() == u'\n' ||
                                     ergebnis.back() == u' ' || ergebnis.back() == u'.')) {
            ergebnis.pop_back();
        }
        return ergebnis;
    }

    bool AusgabeBeginntNeu() const override {
        LARGE_INTEGER groesse{};
        return ::GetFileType(FAusgabe) != FILE_TYPE_DISK || !::GetFileSizeEx(FAusgabe, &groesse) ||
               groesse.QuadPart == 0;
    }

    std::optional<std::vector<TOrdnereintrag>> OrdnerLesen(rtl::TextView pfad,
                                                           int& fehler) const override {
        fehler = 0;
        const std::optional<rtl::Text> ordner = Pfad(pfad);
        if (!ordner) return std::nullopt;
        const DWORD attribute = ::GetFileAttributesW(Breit(ordner->c_str()));
        if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            return std::nullopt;
        }
        // Entries are joined with the separator the path itself uses.
        rtl::Text vorn = *ordner;
        if (!vorn.ends_with(u'\\') && !vorn.ends_with(u'/') && !vorn.ends_with(u':')) {
            vorn += vorn.find(u'/') != rtl::Text::npos && vorn.find(u'\\') == rtl::Text::npos
                        ? u'/'
                        : u'\\';
        }
        const rtl::Text muster = vorn + u'*';
        WIN32_FIND_DATAW daten{};
        const HANDLE suche = ::FindFirstFileW(Breit(muster.c_str()), &daten);
        if (suche == INVALID_HANDLE_VALUE) {
            fehler = static_cast<int>(::GetLastError());
            return std::nullopt;
        }
        const std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> schliessen(suche, ::FindClose);
        std::vector<TOrdnereintrag> eintraege;
        do {
            const rtl::Text name(Schmal(daten.cFileName));
            if (name == u"." || name == u"..") continue;
            TOrdnereintrag eintrag{vorn + name, name};
            const DWORD art = daten.dwFileAttributes;
            if ((art & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                // A junction or a link to a folder may lead back up.
                if ((art & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
                    eintrag.Art = TOrdnereintrag::TArt::Ordner;
                }
            } else if ((art & FILE_ATTRIBUTE_DEVICE) == 0) {
                eintrag.Art = TOrdnereintrag::TArt::Datei;
            }
            eintraege.push_back(std::move(eintrag));
        } while (::FindNextFileW(suche, &daten));
        if (::GetLastError() != ERROR_NO_MORE_FILES) {
            fehler = static_cast<int>(::GetLastError());
            return std::nullopt;
        }
        return eintraege;
    }

    bool DieselbeDatei(rtl::TextView a, rtl::TextView b) const override {
        const std::optional<BY_HANDLE_FILE_INFORMATION> infoA = Dateikennung(a);
        const std::optional<BY_HANDLE_FILE_INFORMATION> infoB = Dateikennung(b);
        return infoA && infoB && infoA->dwVolumeSerialNumber == infoB->dwVolumeSerialNumber &&
               infoA->nFileIndexHigh == infoB->nFileIndexHigh &&
               infoA->nFileIndexLow == infoB->nFileIndexLow;
    }

    TTextkonvention Textkonvention() const override { return {u"\r\n", true}; }
    char16_t Schalterzeichen() const override { return u'/'; }

  private:
    // What tells the file apart from every other (volume and index), or nothing when the path
    // names no file that can be opened; links are followed.
    static std::optional<BY_HANDLE_FILE_INFORMATION> Dateikennung(rtl::TextView pfad) {
        const std::optional<rtl::Text> name = Pfad(pfad);
        if (!name) return std::nullopt;
        const THandle datei(::CreateFileW(
            Breit(name->c_str()), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        BY_HANDLE_FILE_INFORMATION info{};
        if (!datei.Gueltig() || !::GetFileInformationByHandle(datei.Get(), &info)) {
            return std::nullopt;
        }
        return info;
    }

    // Why the existing entry `ziel` (with its `attribute`) must not be replaced, or 0.
    static int ErsetzenVerweigert(const rtl::Text& ziel, DWORD attribute) {
        if ((attribute & FILE_ATTRIBUTE_DIRECTORY) != 0) return ERROR_DIRECTORY;
        // An administrator could replace it, but the attribute was set on purpose.
        if ((attribute & FILE_ATTRIBUTE_READONLY) != 0) return ErsetzenSchreibgeschuetzt;
        const THandle datei(::CreateFileW(Breit(ziel.c_str()), FILE_WRITE_DATA,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!datei.Gueltig()) {
            const DWORD fehler = ::GetLastError();
            return fehler == ERROR_ACCESS_DENIED ? ErsetzenNichtErlaubt : static_cast<int>(fehler);
        }
        // A new file under this name would leave the other names with the old list.
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileInformationByHandle(datei.Get(), &info) && info.nNumberOfLinks > 1) {
            return ErsetzenHarteLinks;
        }
        return 0;
    }

    // Creates the new file beside `ziel`, under a name no other run uses at the same time
    // (the process id); a file that a run which broke off left under that name is passed over.
    static HANDLE NeueDateiAnlegen(const rtl::Text& ziel, rtl::Text& neu) {
        for (std::int64_t versuch = 0;; ++versuch) {
            neu = ziel;
            neu += u".";
            rtl::ZahlAnhaengen(neu, static_cast<std::int64_t>(::GetCurrentProcessId()));
            if (versuch > 0) {
                neu += u"-";
                rtl::ZahlAnhaengen(neu, versuch);
            }
            neu += u".neu";
            const HANDLE datei = ::CreateFileW(Breit(neu.c_str()), GENERIC_WRITE, 0, nullptr,
                                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (datei != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS ||
                versuch == 99) {
                return datei;
            }
        }
    }

    // Reads the handle to its end and hands its bytes on in pieces; Fehler when reading fails
    // or the bytes exceed GroessteDatei. A pipe ends when its writer closes it.
    static TLesen StueckweiseLesen(HANDLE handle, bool pipe,
                                   const std::function<void(std::span<char>)>& verbraucher) {
        std::vector<char> stueck(Lesestueck);
        std::size_t gelesen = 0;
        while (true) {
            DWORD n = 0;
            if (!::ReadFile(handle, stueck.data(), static_cast<DWORD>(stueck.size()), &n,
                            nullptr)) {
                if (pipe && ::GetLastError() == ERROR_BROKEN_PIPE) return TLesen::Ok;
                return TLesen::Fehler;
            }
            if (n == 0) return TLesen::Ok;
            gelesen += n;
            if (gelesen > GroessteDatei) return TLesen::Fehler;
            verbraucher(std::span<char>(stueck.data(), n));
        }
    }

    // Writes all bytes to the handle; false when that fails (GetLastError tells why).
    static bool AllesSchreiben(HANDLE handle, std::string_view bytes) {
        while (!bytes.empty()) {
            const DWORD block = static_cast<DWORD>(std::min(bytes.size(), Schreibblock));
            DWORD geschrieben = 0;
            if (!::WriteFile(handle, bytes.data(), block, &geschrieben, nullptr) ||
                geschrieben == 0) {
                return false;
            }
            bytes.remove_prefix(geschrieben);
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<TPlattform> PlattformErzeugen(int, char**) {
    return std::make_unique<TPlattformWindows>();
}

}  // namespace plattform
