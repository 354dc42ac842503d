// The Windows platform against the real system: output handles and code pages, files and the
// share mode, the locale, the error mode, and the command line of the real program.
//
// The tests expect what a German Windows (or Wine with LC_ALL=de_DE.UTF-8) has: the user
// locale de-DE and the ANSI code page 1252.
#define WIN32_LEAN_AND_MEAN
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "plattform/Plattform.h"
#include "rtl/Fehler.h"

namespace {

using plattform::TLesen;
using namespace std::literals;

// Only reinterprets the pointer: on Windows wchar_t is 16 bits wide like char16_t, so a UTF-16
// path from the platform goes to the wide Win32 calls unchanged.
const wchar_t* Breit(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// Builds a new platform for each use with 0 and nullptr as arguments. The name test below still
// expects this test program's own file name from it.
std::unique_ptr<plattform::TPlattform> Plattform() {
    return plattform::PlattformErzeugen(0, nullptr);
}

// The folder of this test program, where the build puts geburtstag.exe and the helper too.
std::wstring Programmordner() {
    // 32768 wide characters is the longest path the wide API takes, and resize cuts the buffer to
    // the returned length. Example: "C:\bin\tests.exe" gives "C:\bin\", with the backslash kept so
    // a file name can be appended directly.
    std::wstring pfad(32768, L'\0');
    pfad.resize(::GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size())));
    return pfad.substr(0, pfad.find_last_of(L'\\') + 1);
}

// Owns one handle and closes it once, since copying is deleted. Both INVALID_HANDLE_VALUE and
// nullptr count as empty, because file calls and process creation signal "no handle" in these two
// different ways.
class THandle {
  public:
    explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : FHandle(handle) {}
    ~THandle() { Schliessen(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return FHandle; }
    // Lets a Win32 call that returns a handle write straight into the owned slot. Whatever the
    // slot held before is overwritten without being closed.
    HANDLE* Adresse() { return &FHandle; }
    // Resetting to INVALID_HANDLE_VALUE makes a second call, and the destructor after it, do
    // nothing.
    void Schliessen() {
        if (FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr) ::CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE FHandle;
};

// A pipe; the end given to a child process is inheritable, the other is not.
struct TRohr {
    THandle Lesen;
    THandle Schreiben;
    // Both ends are created inheritable, then the end the test keeps is made non-inheritable.
    // kindLiest true keeps the read end for the child. If the child also inherited the test's end,
    // the pipe would never see all writers close, and reading would not end. 1 << 20 requests a
    // one-mebibyte buffer.
    explicit TRohr(bool kindLiest) {
        SECURITY_ATTRIBUTES erben{sizeof erben, nullptr, TRUE};
        EXPECT_TRUE(::CreatePipe(Lesen.Adresse(), Schreiben.Adresse(), &erben, 1 << 20));
        ::SetHandleInformation(kindLiest ? Schreiben.Get() : Lesen.Get(), HANDLE_FLAG_INHERIT, 0);
    }
};

// Reads until the writer closes the pipe (or the file ends).
std::string Lesen(HANDLE handle) {
    // The loop ends when ReadFile fails, as on a pipe whose writers have all closed, or when it
    // reports 0 bytes at the end of a file. Everything read up to then is returned.
    std::string bytes;
    char puffer[65536];
    DWORD n = 0;
    while (::ReadFile(handle, puffer, sizeof puffer, &n, nullptr) && n > 0) bytes.append(puffer, n);
    return bytes;
}

// Reads up to and including the first line end, and nothing after it.
std::string ZeileLesen(HANDLE handle) {
    // Reads one byte per call, so nothing after the '\n' is taken from the pipe, and a later
    // Ausgabe still gets the rest. Without a line end it reads until the pipe ends.
    std::string bytes;
    char c;
    DWORD n = 0;
    while (::ReadFile(handle, &c, 1, &n, nullptr) && n == 1) {
        bytes += c;
        if (c == '\n') break;
    }
    return bytes;
}

// A child process from this folder with exactly the given command line, its standard input
// and output connected to pipes.
class TKind {
  public:
    // FEingabe is read by the child and FAusgabe is written by it; standard output and standard
    // error share one pipe. The full path goes in as the application name, so the command line's
    // first word can name any program, as the command-line cases need.
    TKind(const wchar_t* programm, std::wstring kommandozeile) : FEingabe(true), FAusgabe(false) {
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = FEingabe.Lesen.Get();
        start.hStdOutput = FAusgabe.Schreiben.Get();
        start.hStdError = FAusgabe.Schreiben.Get();
        PROCESS_INFORMATION info{};
        const std::wstring pfad = Programmordner() + programm;
        FGestartet = ::CreateProcessW(pfad.c_str(), kommandozeile.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &start, &info) != 0;
        *FProzess.Adresse() = info.hProcess;
        ::CloseHandle(info.hThread);
        // Only the child holds these ends now: its end of output ends the pipe.
        FEingabe.Lesen.Schliessen();
        // With the test's copy of the write end closed, the pipe ends as soon as the child closes
        // its output. If it stayed open, Ausgabe would block forever.
        FAusgabe.Schreiben.Schliessen();
    }
    bool Gestartet() const { return FGestartet; }
    // Call this before Beenden. A child that writes more than the pipe buffer holds blocks until
    // someone reads, and Beenden would wait for it endlessly.
    std::string Ausgabe() { return Lesen(FAusgabe.Lesen.Get()); }
    std::string Zeile() { return ZeileLesen(FAusgabe.Lesen.Get()); }
    // Closes the child's standard input and returns its exit status.
    DWORD Beenden() {
        // Closing the test's write end gives the child end of file on standard input. 0xFFFFFFFF
        // is returned when the child never started or the wait failed.
        FEingabe.Schreiben.Schliessen();
        DWORD status = 0xFFFFFFFF;
        if (FGestartet && ::WaitForSingleObject(FProzess.Get(), INFINITE) == WAIT_OBJECT_0) {
            ::GetExitCodeProcess(FProzess.Get(), &status);
        }
        return status;
    }

  private:
    // The pipes are declared before FProzess and constructed in this order, so both exist when the
    // constructor body hands their ends to the child.
    TRohr FEingabe;
    TRohr FAusgabe;
    THandle FProzess;
    bool FGestartet = false;
};

// ---------------------------------------------------------------------------------------------
// The command line of the real program: the raw rule, the program name from the module.

struct TAufruf {
    // Kommandozeile is passed to the child verbatim. Status is the exit code the child is expected
    // to return.
    const char* Name;
    const wchar_t* Kommandozeile;
    const char* LetzteZeile;  // the last line that is not empty
    DWORD Status;
};

// gtest uses PrintTo to show a parameter in test names and messages. Printing only the name keeps
// these short.
void PrintTo(const TAufruf& aufruf, std::ostream* aus) {
    *aus << aufruf.Name;
}

class Kommandozeile : public ::testing::TestWithParam<TAufruf> {};

// First strips every trailing CR LF pair, then returns what follows the last remaining one.
// Example: "a\r\nb\r\n\r\n" becomes "a\r\nb", which gives "b". Text with no CR LF comes back
// whole.
std::string LetzteZeile(const std::string& ausgabe) {
    std::string text = ausgabe;
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
        text.resize(text.size() - 2);
    }
    const std::size_t anfang = text.rfind("\r\n");
    return anfang == std::string::npos ? text : text.substr(anfang + 2);
}

TEST_P(Kommandozeile, WirdNachDerRohenRegelGeteilt) {
    TKind kind(L"geburtstag.exe", GetParam().Kommandozeile);
    ASSERT_TRUE(kind.Gestartet());
    const std::string ausgabe = kind.Ausgabe();
    EXPECT_EQ(kind.Beenden(), GetParam().Status);
    // The name in the banner is the module's file name, whatever the command line calls it.
    EXPECT_EQ(ausgabe.substr(0, 32), "\r\ngeburtstag.exe V1.01 (D10.3)\r\n");
    EXPECT_EQ(LetzteZeile(ausgabe), GetParam().LetzteZeile);
}

// Every case names a program other than geburtstag.exe on its command line, so the banner check
// above also shows that the banner does not take its name from the command line.
INSTANTIATE_TEST_SUITE_P(
    Aufrufe, Kommandozeile,
    ::testing::Values(
        TAufruf{"Leerzeichen in Anfuehrungszeichen", L"anders.exe \"Meine Daten.txt\"",
                "Die Indatei \"Meine Daten.txt\" existiert nicht!", 1},
        // No escape character: the backslash stays, the quote opens a stretch.
        TAufruf{"kein Fluchtzeichen", L"anders.exe a\\\"b c\"",
                "Die Indatei \"a\\b c\" existiert nicht!", 1},
        TAufruf{"leeres Paar und Programmname mit Leerzeichen",
                L"\"C:\\Ein Ordner\\anders.exe\" \"\" fehlt.txt 9",
                "Die Indatei \"fehlt.txt\" existiert nicht!", 1},
        TAufruf{"nur der Programmname", L"anders.exe", "Es wurde keine Indatei angegeben!", 2},
        TAufruf{"Hilfe", L"anders.exe /h", "Beispiel2: geburtstag.exe Daten.txt 9", 0}));

// The expected text is split into two literals after "\xE4". Otherwise the hex escape would also
// swallow the following 'c', which is a hex digit.
TEST(Programm, SchreibtInEineRoehreInCodepage1252MitCrLf) {
    TKind kind(L"geburtstag.exe", L"geburtstag.exe /?");
    ASSERT_TRUE(kind.Gestartet());
    const std::string ausgabe = kind.Ausgabe();
    EXPECT_EQ(kind.Beenden(), 0u);
    EXPECT_NE(ausgabe.find("\r\nDieses Programm zeigt an, wer in den n\xE4"
                           "chsten Tagen Geburtstag hat.\r\n\r\n"),
              std::string::npos)
        << ausgabe;
}

// The expected name is this test program's file name with its .exe ending, not geburtstag.exe.
TEST(Plattform, ProgrammnameIstDerDateinameMitEndung) {
    EXPECT_EQ(Plattform()->Programmname(), u"geburtstag_windows_tests.exe");
}

// ---------------------------------------------------------------------------------------------
// Output to a file or a pipe.

// Standard output points to another handle while it lives.
class TUmleitung {
  public:
    // Saves the current standard output and restores it on destruction. In each test it is
    // declared before the platform, so it outlives the platform, and standard output stays
    // redirected for as long as the platform exists.
    explicit TUmleitung(HANDLE ziel) : FAlt(::GetStdHandle(STD_OUTPUT_HANDLE)) {
        ::SetStdHandle(STD_OUTPUT_HANDLE, ziel);
    }
    ~TUmleitung() { ::SetStdHandle(STD_OUTPUT_HANDLE, FAlt); }
    TUmleitung(const TUmleitung&) = delete;
    TUmleitung& operator=(const TUmleitung&) = delete;

  private:
    HANDLE FAlt;
};

// A scratch folder of files, removed at the end of the test.
class Dateien : public ::testing::Test {
  protected:
    // Process id plus a counter that grows across tests gives each test its own folder. If the
    // folder cannot be created, for example because it already exists, the ASSERT stops the test.
    void SetUp() override {
        wchar_t temp[MAX_PATH + 1];
        ::GetTempPathW(MAX_PATH + 1, temp);
        static int nummer = 0;
        FOrdner = std::wstring(temp) + L"geburtstag-test-" +
                  std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++nummer) +
                  L"\\";
        ASSERT_TRUE(::CreateDirectoryW(FOrdner.c_str(), nullptr));
    }
    // Each registered name is tried both as a file and as a folder, since Pfad registers both
    // kinds, and the call that does not match simply fails. The parent folder comes last because
    // it can only be removed once it is empty.
    void TearDown() override {
        for (const std::wstring& name : FNamen) {
            ::DeleteFileW(name.c_str());
            ::RemoveDirectoryW(name.c_str());
        }
        ::RemoveDirectoryW(FOrdner.c_str());
    }

    // The full path of a name in the folder, as the platform takes it.
    rtl::Text Pfad(const std::wstring& name) {
        // Every path handed out is registered for cleanup, even one that is never created. Each
        // wide character is copied into a UTF-16 unit.
        FNamen.push_back(FOrdner + name);
        return rtl::Text(FNamen.back().begin(), FNamen.back().end());
    }
    // The THandle closes the file when this function returns, so the content is complete and no
    // handle holds it open when the platform reads.
    rtl::Text Datei(const std::wstring& name, const std::string& bytes) {
        const rtl::Text pfad = Pfad(name);
        THandle datei(::CreateFileW(Breit(pfad.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD n = 0;
        EXPECT_TRUE(
            ::WriteFile(datei.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr));
        return pfad;
    }
    rtl::Text Ordner(const std::wstring& name) {
        const rtl::Text pfad = Pfad(name);
        EXPECT_TRUE(::CreateDirectoryW(Breit(pfad.c_str()), nullptr));
        return pfad;
    }
    // Shares reading and writing, so it can read while another handle in the test still has the
    // file open for writing.
    std::string Inhalt(const rtl::Text& pfad) {
        THandle datei(::CreateFileW(Breit(pfad.c_str()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        return Lesen(datei.Get());
    }
    // OPEN_ALWAYS creates a missing file. The caller owns the returned handle and usually wraps it
    // in a THandle.
    HANDLE Oeffnen(const rtl::Text& pfad, DWORD zugriff) {
        return ::CreateFileW(Breit(pfad.c_str()), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    std::wstring FOrdner;
    std::vector<std::wstring> FNamen;
};

using Ausgabe = Dateien;

struct TZeichen {
    const char* Name;
    const char16_t* Text;
    const char* Bytes;
};

void PrintTo(const TZeichen& zeichen, std::ostream* aus) {
    *aus << zeichen.Name;
}

class Codepage1252 : public Dateien, public ::testing::WithParamInterface<TZeichen> {};

// What code page 1252 lacks is converted as Windows does it: a similar letter or '?'.
TEST_P(Codepage1252, WirdInDieDateiGeschrieben) {
    // The file is created empty and then reopened through Oeffnen. The inner scope flushes, closes
    // the handle and restores standard output before Inhalt reads the file.
    const rtl::Text pfad = Datei(L"ausgabe.txt", "");
    {
        THandle datei(Oeffnen(pfad, GENERIC_WRITE));
        const TUmleitung umleitung(datei.Get());
        const auto plattform = Plattform();
        plattform->Schreiben(GetParam().Text);
        plattform->Leeren();
    }
    EXPECT_EQ(Inhalt(pfad), GetParam().Bytes);
}

// Hex escapes are again split from following letters that are hex digits. The last case passes an
// unpaired high surrogate, which is expected to come out as '?'.
INSTANTIATE_TEST_SUITE_P(
    Zeichen, Codepage1252,
    ::testing::Values(TZeichen{"Umlaut und CR LF", u"n\u00E4chsten\r\n",
                               "n\xE4"
                               "chsten\r\n"},
                      TZeichen{"Zeichen von 1252", u"\u20AC \u00DF \u00FF", "\x80 \xDF \xFF"},
                      TZeichen{"aehnlicher Buchstabe", u"Bo\u017Cena", "Bozena"},
                      TZeichen{"fehlendes Zeichen", u"\u4E00|", "?|"},
                      TZeichen{"einzelner Surrogat", u"a\xD800z", "a?z"}));

TEST_F(Ausgabe, KommtInEineRoehreVollstaendig) {
    // More than the buffer holds, and more than one piece of conversion.
    rtl::Text text;
    std::string erwartet;
    // Each line is 9 UTF-16 units and 9 bytes, so 30000 lines give 270000 of each. The split at
    // 100000 = 9 * 11111 + 1 falls inside a line, just after its 'Z'.
    for (int i = 0; i < 30000; ++i) {
        text += u"Zeile \u00E4\r\n";
        erwartet += "Zeile \xE4\r\n";
    }
    // The test reads only after all writing is done, so the pipe's 1 MiB buffer must hold all
    // 270000 bytes, or the writer would block.
    TRohr rohr(false);
    {
        const TUmleitung umleitung(rohr.Schreiben.Get());
        const auto plattform = Plattform();
        plattform->Schreiben(text.substr(0, 100000));
        plattform->Schreiben(text.substr(100000));
        plattform->Leeren();
    }
    // The platform is gone by now. Closing the test's own write end is what lets Lesen reach the
    // end instead of blocking.
    rohr.Schreiben.Schliessen();
    EXPECT_EQ(Lesen(rohr.Lesen.Get()), erwartet);
}

// Three targets that reject writes: a read-only file handle, a pipe with no reader, and an invalid
// handle. Each must produce EEinAusgabeFehler from Schreiben or Leeren.
TEST_F(Ausgabe, FehlschlagendesSchreibenIstEinAusgabefehler) {
    const rtl::Text pfad = Datei(L"nur-lesen.txt", "");
    THandle nurLesen(Oeffnen(pfad, GENERIC_READ));
    TRohr ohneLeser(false);
    // With the only read end closed, writing to the pipe fails.
    ohneLeser.Lesen.Schliessen();
    for (const HANDLE ziel : {nurLesen.Get(), ohneLeser.Schreiben.Get(), INVALID_HANDLE_VALUE}) {
        const TUmleitung umleitung(ziel);
        const auto plattform = Plattform();
        EXPECT_THROW(
            {
                plattform->Schreiben(u"Text\r\n");
                plattform->Leeren();
            },
            rtl::EEinAusgabeFehler);
    }
}

// ---------------------------------------------------------------------------------------------
// Files.

TEST_F(Dateien, ExistiertNurAlsDateiDieKeinOrdnerIst) {
    const rtl::Text datei = Datei(L"da.txt", "x");
    const rtl::Text ordner = Ordner(L"ordner");
    const auto plattform = Plattform();
    EXPECT_TRUE(plattform->DateiExistiert(datei));
    EXPECT_FALSE(plattform->DateiExistiert(ordner));
    EXPECT_FALSE(plattform->DateiExistiert(Pfad(L"fehlt.txt")));
    EXPECT_FALSE(plattform->DateiExistiert(u""));
    // Only the part before a NUL would reach the system.
    EXPECT_FALSE(plattform->DateiExistiert(datei + u'\0' + u"x"));
}

TEST_F(Dateien, WirdGanzGelesen) {
    // Passing the length explicitly lets the string keep its NUL byte; the constructor that takes
    // only a pointer would stop there.
    const std::string bytes(
        "\xEF\xBB\xBF"
        "Anna | 01.02.1990\r\n\0\xFF",
        23);
    const auto plattform = Plattform();
    // Pre-filled so the test shows the result replaces the old content instead of being appended
    // to it; the empty file must then leave it empty.
    std::string gelesen = "alt";
    EXPECT_EQ(DateiGanzLesen(*plattform, Datei(L"liste.txt", bytes), gelesen), TLesen::Ok);
    EXPECT_EQ(gelesen, bytes);
    EXPECT_EQ(DateiGanzLesen(*plattform, Datei(L"leer.txt", ""), gelesen), TLesen::Ok);
    EXPECT_EQ(gelesen, "");
}

TEST_F(Dateien, DieNichtGelesenWerdenKoennen) {
    const rtl::Text datei = Datei(L"da.txt", "x");
    const auto plattform = Plattform();
    std::string gelesen;
    // Cases: a missing file, a folder, an empty path, and a path with an embedded NUL.
    for (const rtl::Text& pfad :
         {Pfad(L"fehlt.txt"), Ordner(L"ordner"), rtl::Text(), datei + u'\0' + u"x"}) {
        EXPECT_EQ(DateiGanzLesen(*plattform, pfad, gelesen), TLesen::Fehler);
    }
}

// A reader that shares access must not block reading, an open writer must, and once the writer's
// scope closes it, reading must succeed again.
TEST_F(Dateien, DieJemandZumSchreibenOffenHaeltWerdenNichtGelesen) {
    const rtl::Text pfad = Datei(L"offen.txt", "Anna | 01.02.1990\r\n");
    const auto plattform = Plattform();
    std::string gelesen;
    {
        THandle leser(Oeffnen(pfad, GENERIC_READ));
        EXPECT_EQ(DateiGanzLesen(*plattform, pfad, gelesen), TLesen::Ok) << "others may read";
    }
    {
        THandle schreiber(Oeffnen(pfad, GENERIC_WRITE));
        EXPECT_EQ(DateiGanzLesen(*plattform, pfad, gelesen), TLesen::Fehler);
    }
    EXPECT_EQ(DateiGanzLesen(*plattform, pfad, gelesen), TLesen::Ok);
}

TEST_F(Dateien, DieEinAndererProzessZumSchreibenOffenHaeltWerdenNichtGelesen) {
    const rtl::Text pfad = Datei(L"gesperrt.txt", "Anna | 01.02.1990\r\n");
    const auto plattform = Plattform();
    std::string gelesen;
    {
        // The test waits for the line "bereit" before it reads, so the read happens only after the
        // child has got that far. Beenden closes the child's input and waits for it to end before
        // the file is read again.
        TKind sperre(L"schreibsperre.exe",
                     L"schreibsperre.exe \"" + std::wstring(pfad.begin(), pfad.end()) + L"\"");
        ASSERT_TRUE(sperre.Gestartet());
        ASSERT_EQ(sperre.Zeile(), "bereit\n");
        EXPECT_EQ(DateiGanzLesen(*plattform, pfad, gelesen), TLesen::Fehler);
        EXPECT_EQ(sperre.Beenden(), 0u);
    }
    EXPECT_EQ(DateiGanzLesen(*plattform, pfad, gelesen), TLesen::Ok);
    EXPECT_EQ(gelesen, "Anna | 01.02.1990\r\n");
}

TEST_F(Dateien, UeberEinemGibibyteWerdenNichtGelesen) {
    const rtl::Text pfad = Datei(L"gross.txt", "");
    {
        THandle datei(Oeffnen(pfad, GENERIC_WRITE));
        LARGE_INTEGER groesse{};
        // 2^30 + 1 = 1073741825 bytes, one past a gibibyte. Moving the file pointer and setting
        // the end gives the file that size without writing any content.
        groesse.QuadPart = (1LL << 30) + 1;
        ASSERT_TRUE(::SetFilePointerEx(datei.Get(), groesse, nullptr, FILE_BEGIN));
        ASSERT_TRUE(::SetEndOfFile(datei.Get()));
    }
    std::string gelesen;
    EXPECT_EQ(DateiGanzLesen(*Plattform(), pfad, gelesen), TLesen::Fehler);
}

// ---------------------------------------------------------------------------------------------
// Code page, locale, error mode.

TEST(Plattform, DateienOhneMarkeSindInDerAnsiCodepage) {
    // Stops the test on a system whose ANSI code page is not 1252, where the expected text would
    // not hold.
    ASSERT_EQ(::GetACP(), 1252u);
    rtl::Text text;
    Plattform()->Ansi().Dekodieren("\xE4\x80\x81\xFF", text);
    EXPECT_EQ(text, u"\u00E4\u20AC\u0081\u00FF");
}

// Every byte decodes as the system's own conversion of its ANSI code page decodes it.
TEST(Plattform, AnsiDekodiertWieDasSystem) {
    std::string bytes;
    // Bytes 1 through 255. In a single-byte code page each byte becomes one UTF-16 unit, so a
    // buffer of bytes.size() units is enough; it is then cut to the returned count.
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    std::wstring system(bytes.size(), L'\0');
    system.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                              system.data(), static_cast<int>(system.size()))));
    rtl::Text text;
    Plattform()->Ansi().Dekodieren(bytes, text);
    EXPECT_EQ(text, rtl::Text(system.begin(), system.end()));
}

rtl::Text Benutzergebietsschema() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const int laenge = ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    // The returned length counts the terminating NUL, so laenge - 1 drops it; "de-DE" returns 6.
    // On failure the call returns 0 and the result is empty text.
    return laenge > 0 ? rtl::Text(name, name + laenge - 1) : rtl::Text();
}

TEST(Plattform, DatumsnamenKommenAusDemGebietsschemaMitDemSonntagZuerst) {
    ASSERT_EQ(Benutzergebietsschema(), u"de-DE");
    const rtl::TDatumsnamen namen = Plattform()->Datumsnamen();
    // Index 0 is Sunday, as the test name says.
    const std::array<rtl::Text, 7> tage{u"So.", u"Mo.", u"Di.", u"Mi.", u"Do.", u"Fr.", u"Sa."};
    EXPECT_EQ(namen.KurzeTage, tage);
    EXPECT_EQ(namen.KurzeMonate[0], u"Jan");
    EXPECT_EQ(namen.KurzeMonate[2], u"M\u00E4r");
    EXPECT_EQ(namen.KurzeMonate[11], u"Dez");
    EXPECT_EQ(namen.LangeMonate[0], u"Januar");
    EXPECT_EQ(namen.LangeMonate[2], u"M\u00E4rz");
    EXPECT_EQ(namen.LangeMonate[11], u"Dezember");
}

TEST(Plattform, GrossbuchstabenNachDemGebietsschema) {
    const auto plattform = Plattform();
    // Pairs include a "?" that stays as it is, the empty text, and an embedded NUL. The sv literal
    // gives that text its full length of three.
    const std::pair<rtl::TextView, rtl::TextView> faelle[] = {
        {u"h", u"H"}, {u"jan", u"JAN"},       {u"m\u00E4r", u"M\u00C4R"},
        {u"?", u"?"}, {u"\u017C", u"\u017B"}, {u"\u00FF", u"\u0178"},
        {u"", u""},   {u"x\0y"sv, u"X\0Y"sv},
    };
    for (const auto& [klein, gross] : faelle) {
        EXPECT_EQ(plattform->Grossbuchstaben(klein), gross);
    }
}

// A known mode is set first so the old value returned is predictable. The platform must then leave
// exactly SEM_FAILCRITICALERRORS set, not add it to the old mode, and restoring must bring back
// the earlier value.
TEST(Plattform, FehlermodusWirdGesetztUndWiederhergestellt) {
    ::SetErrorMode(SEM_NOGPFAULTERRORBOX);
    const auto plattform = Plattform();
    const unsigned alt = plattform->FehlermodusSetzen();
    EXPECT_EQ(alt, static_cast<unsigned>(SEM_NOGPFAULTERRORBOX));
    EXPECT_EQ(::GetErrorMode(), static_cast<UINT>(SEM_FAILCRITICALERRORS));
    plattform->FehlermodusWiederherstellen(alt);
    EXPECT_EQ(::GetErrorMode(), static_cast<UINT>(SEM_NOGPFAULTERRORBOX));
}

// ---------------------------------------------------------------------------------------------
// Reading in pieces.

TEST_F(Dateien, WirdInStueckenGelesen) {
    // More than three of the platform's pieces, the last one short; no piece is empty.
    std::string bytes;
    // Lines are appended until there are at least 200000 bytes. At least four pieces, and a
    // largest piece smaller than the file, show the read really was split.
    for (int i = 0; bytes.size() < 200000; ++i)
        bytes += "Person " + std::to_string(i) + " | 1.2.1990\r\n";
    const rtl::Text pfad = Datei(L"stuecke.txt", bytes);
    std::string gelesen;
    std::size_t stuecke = 0;
    std::size_t groesstes = 0;
    EXPECT_EQ(Plattform()->DateiLesen(pfad,
                                      [&](std::span<char> stueck) {
                                          EXPECT_FALSE(stueck.empty());
                                          ++stuecke;
                                          if (stueck.size() > groesstes) groesstes = stueck.size();
                                          gelesen.append(stueck.data(), stueck.size());
                                      }),
              TLesen::Ok);
    EXPECT_EQ(gelesen, bytes);
    EXPECT_GE(stuecke, 4u);
    EXPECT_LT(groesstes, bytes.size());
}

// A file that an earlier run with the same process id left beside the list does not stand in
// the way, and stays as it is.
TEST_F(Dateien, ErsetzenGehtAnLiegengebliebenerNeuerDateiVorbei) {
    // The leftover file carries this process's id, like a name the replacement might choose for
    // itself. Afterwards the list holds the new content, the leftover still holds "halb", and no
    // file with the "-1" name is left.
    const rtl::Text liste = Datei(L"liste.txt", "alt\r\n");
    const std::wstring pid = std::to_wstring(::GetCurrentProcessId());
    const rtl::Text liegengeblieben = Datei(L"liste.txt." + pid + L".neu", "halb");
    const auto plattform = Plattform();
    EXPECT_EQ(plattform->DateiErsetzen(liste, "neu\r\n"), 0);
    std::string gelesen;
    EXPECT_EQ(DateiGanzLesen(*plattform, liste, gelesen), TLesen::Ok);
    EXPECT_EQ(gelesen, "neu\r\n");
    EXPECT_EQ(DateiGanzLesen(*plattform, liegengeblieben, gelesen), TLesen::Ok);
    EXPECT_EQ(gelesen, "halb");
    EXPECT_EQ(::GetFileAttributesW(Breit(Pfad(L"liste.txt." + pid + L"-1.neu").c_str())),
              INVALID_FILE_ATTRIBUTES);
}

// An open writer must make DateiLesen fail before it hands out any piece; the counter shows the
// callback never ran.
TEST_F(Dateien, ZumSchreibenOffenGibtKeinStueck) {
    const rtl::Text pfad = Datei(L"offen-stuecke.txt", std::string(150000, 'x'));
    THandle schreiber(Oeffnen(pfad, GENERIC_WRITE));
    std::size_t stuecke = 0;
    EXPECT_EQ(Plattform()->DateiLesen(pfad, [&](std::span<char>) { ++stuecke; }), TLesen::Fehler);
    EXPECT_EQ(stuecke, 0u);
}

}  // namespace
