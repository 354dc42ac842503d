// Test helper: runs a program on this process's console and records what it left on the screen.
//
//   bildschirm CODEPAGE ERGEBNIS PROGRAMM [ARGUMENTE...]
//
// Sets the console's output code page to CODEPAGE (as chcp does), clears a screen buffer 300
// columns wide, clears the processed-output and processed-input bits of the console modes, and
// starts PROGRAMM with the command line "PROGRAMM" ARGUMENTE..., the arguments exactly as they
// stand on this command line. The child shares the console. When it has ended, ERGEBNIS
// receives in UTF-8:
//
//   Status: <exit status>
//   Codepage: <output code page>
//   Ausgabemodus: <mode before> -> <mode after>      (hexadecimal)
//   Eingabemodus: <mode before> -> <mode after>
//   <one line per line of the screen, trailing blanks removed>
//
// Three presses of Enter are put into the console's input first, for a child that pauses (a
// starter shows one list after another, each followed by pause).
// A screen row that is full to its last column continues on the next one, so a text longer
// than a row comes back as one line.
//
// Must run on a console (under Wine: inside a pseudo-terminal). Exit status: 0 after a record,
// 1 when the console or the child failed (ERGEBNIS then says which step), 2 for bad usage.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr SHORT Spalten = 300;
constexpr SHORT Zeilen = 1000;
constexpr DWORD Frist = 20000;  // milliseconds until a child that does not end is ended

// The command line after the first `anzahl` words, as it stands (quotes delimit words, as
// the program's own rule has it).
const wchar_t* Rest(const wchar_t* zeile, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        while (*zeile != L'\0' && *zeile <= L' ') ++zeile;
        bool zitat = false;
        while (*zeile != L'\0' && (zitat || *zeile > L' ')) {
            if (*zeile == L'"') zitat = !zitat;
            ++zeile;
        }
    }
    while (*zeile != L'\0' && *zeile <= L' ') ++zeile;
    return zeile;
}

std::wstring Wort(const wchar_t* zeile, int nummer) {
    const wchar_t* anfang = Rest(zeile, nummer);
    const wchar_t* ende = Rest(anfang, 1);
    std::wstring wort(anfang, ende);
    while (!wort.empty() && wort.back() <= L' ') wort.pop_back();
    if (wort.size() >= 2 && wort.front() == L'"' && wort.back() == L'"') {
        wort = wort.substr(1, wort.size() - 2);
    }
    return wort;
}

std::string Utf8(const std::wstring& text) {
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(static_cast<std::size_t>(
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                              static_cast<int>(bytes.size()), nullptr, nullptr)));
    return bytes;
}

std::string Hex(DWORD wert) {
    char text[16];
    ::wsprintfA(text, "0x%lx", wert);
    return text;
}

// The screen up to the cursor, one line per line.
std::wstring Bildschirm(HANDLE ausgabe) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(ausgabe, &info)) return L"(kein Bildschirm)\n";
    const SHORT breite = info.dwSize.X;
    const SHORT letzte = info.dwCursorPosition.X > 0
                             ? info.dwCursorPosition.Y
                             : static_cast<SHORT>(info.dwCursorPosition.Y - 1);
    std::wstring text;
    std::wstring zeile(static_cast<std::size_t>(breite), L' ');
    for (SHORT y = 0; y <= letzte; ++y) {
        DWORD n = 0;
        ::ReadConsoleOutputCharacterW(ausgabe, zeile.data(), static_cast<DWORD>(breite), {0, y},
                                      &n);
        std::wstring inhalt(zeile.data(), n);
        const bool voll = n == static_cast<DWORD>(breite) && inhalt.back() != L' ';
        while (!inhalt.empty() && inhalt.back() == L' ') inhalt.pop_back();
        text += inhalt;
        if (!voll) text += L'\n';
    }
    return text;
}

// Writes the record; true when it is complete.
bool Aufzeichnen(const std::wstring& ergebnis, const std::string& bericht) {
    const HANDLE datei = ::CreateFileW(ergebnis.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD n = 0;
    const bool ok =
        datei != INVALID_HANDLE_VALUE &&
        ::WriteFile(datei, bericht.data(), static_cast<DWORD>(bericht.size()), &n, nullptr) &&
        n == bericht.size();
    ::CloseHandle(datei);
    return ok;
}

// A step that failed, recorded for the test to show.
int Fehlschlag(const std::wstring& ergebnis, const char* schritt) {
    Aufzeichnen(ergebnis, std::string("Fehler: ") + schritt + " (Fehlercode " +
                              std::to_string(::GetLastError()) + ")\n");
    return 1;
}

HANDLE Konsole(const wchar_t* name) {
    return ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

int main() {
    const wchar_t* zeile = ::GetCommandLineW();
    const UINT codepage = static_cast<UINT>(std::wcstoul(Wort(zeile, 1).c_str(), nullptr, 10));
    const std::wstring ergebnis = Wort(zeile, 2);
    const std::wstring programm = Wort(zeile, 3);
    if (codepage == 0 || ergebnis.empty() || programm.empty()) return 2;
    std::wstring kommandozeile = L"\"" + programm + L"\" " + Rest(zeile, 4);

    const HANDLE ausgabe = Konsole(L"CONOUT$");
    const HANDLE eingabe = Konsole(L"CONIN$");
    if (ausgabe == INVALID_HANDLE_VALUE || eingabe == INVALID_HANDLE_VALUE) {
        return Fehlschlag(ergebnis, "keine Konsole");
    }
    if (!::SetConsoleOutputCP(codepage)) return Fehlschlag(ergebnis, "SetConsoleOutputCP");
    ::SetConsoleScreenBufferSize(ausgabe, {Spalten, Zeilen});
    DWORD geleert = 0;
    ::FillConsoleOutputCharacterW(ausgabe, L' ', static_cast<DWORD>(Spalten) * Zeilen, {0, 0},
                                  &geleert);
    ::SetConsoleCursorPosition(ausgabe, {0, 0});

    DWORD ausgabemodus = 0;
    DWORD eingabemodus = 0;
    ::GetConsoleMode(ausgabe, &ausgabemodus);
    ::GetConsoleMode(eingabe, &eingabemodus);
    ausgabemodus &= ~static_cast<DWORD>(ENABLE_PROCESSED_OUTPUT);
    eingabemodus &= ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT);
    ::SetConsoleMode(ausgabe, ausgabemodus);
    ::SetConsoleMode(eingabe, eingabemodus);

    // Three presses of Enter wait in the console's input, for a child that pauses.
    INPUT_RECORD taste[6]{};
    for (int i = 0; i < 6; ++i) {
        taste[i].EventType = KEY_EVENT;
        taste[i].Event.KeyEvent.bKeyDown = i % 2 == 0;
        taste[i].Event.KeyEvent.wRepeatCount = 1;
        taste[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
        taste[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
    }
    DWORD eingereiht = 0;
    ::WriteConsoleInputW(eingabe, taste, 6, &eingereiht);

    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION kind{};
    if (!::CreateProcessW(nullptr, kommandozeile.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &start, &kind)) {
        return Fehlschlag(ergebnis, "CreateProcessW");
    }
    if (::WaitForSingleObject(kind.hProcess, Frist) != WAIT_OBJECT_0) {
        ::TerminateProcess(kind.hProcess, 1);
        return Fehlschlag(ergebnis, "das Programm endete nicht");
    }
    DWORD status = 0;
    ::GetExitCodeProcess(kind.hProcess, &status);
    ::CloseHandle(kind.hThread);
    ::CloseHandle(kind.hProcess);
    const std::wstring schirm = Bildschirm(ausgabe);

    DWORD ausgabemodusDanach = 0;
    DWORD eingabemodusDanach = 0;
    ::GetConsoleMode(ausgabe, &ausgabemodusDanach);
    ::GetConsoleMode(eingabe, &eingabemodusDanach);
    std::string bericht = "Status: " + std::to_string(status) + "\n";
    bericht += "Codepage: " + std::to_string(::GetConsoleOutputCP()) + "\n";
    bericht += "Ausgabemodus: " + Hex(ausgabemodus) + " -> " + Hex(ausgabemodusDanach) + "\n";
    bericht += "Eingabemodus: " + Hex(eingabemodus) + " -> " + Hex(eingabemodusDanach) + "\n";
    bericht += Utf8(schirm);

    return Aufzeichnen(ergebnis, bericht) ? 0 : 1;
}
