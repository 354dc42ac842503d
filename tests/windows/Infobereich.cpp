// Test helper: waits for a balloon of the notification area and writes what it says.
//
//   infobereich ERGEBNIS SEKUNDEN
//
// Looks every 100 ms, for at most SEKUNDEN seconds, for a visible top-level window of the
// tooltip class that another process owns and whose text is not empty, as the shell's balloon
// of an icon is. When it finds one, ERGEBNIS receives in UTF-8 its class and its text (a
// tooltip answers WM_GETTEXT with the text it shows; the title is in no message another
// process can read):
//
//   Klasse: tooltips_class32
//   <the text, its lines as they are>
//
// Must run on the same desktop as the shell (under Wine: started through the same
// "explorer /desktop=NAME"). Exit status: 0 after a record, 1 when no balloon appeared, 2 for
// bad usage.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

struct TFund {
    HWND Fenster = nullptr;
    std::wstring Text;
};

BOOL CALLBACK Pruefen(HWND fenster, LPARAM daten) {
    TFund& fund = *reinterpret_cast<TFund*>(daten);
    wchar_t klasse[64];
    DWORD prozess = 0;
    ::GetWindowThreadProcessId(fenster, &prozess);
    if (prozess == ::GetCurrentProcessId() || !::IsWindowVisible(fenster) ||
        ::GetClassNameW(fenster, klasse, 64) == 0 ||
        ::lstrcmpiW(klasse, L"tooltips_class32") != 0) {
        return TRUE;
    }
    // Sent, not GetWindowTextW: that reads only a caption the system keeps for the window.
    wchar_t text[1024];
    DWORD_PTR laenge = 0;
    if (!::SendMessageTimeoutW(fenster, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                               SMTO_ABORTIFHUNG, 1000, &laenge) ||
        laenge == 0) {
        return TRUE;
    }
    fund.Fenster = fenster;
    fund.Text.assign(text, laenge);
    return FALSE;
}

std::string Utf8(const std::wstring& text) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n,
                          nullptr, nullptr);
    return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const int sekunden = _wtoi(argv[2]);
    for (int versuch = 0; versuch < sekunden * 10; ++versuch) {
        TFund fund;
        ::EnumWindows(Pruefen, reinterpret_cast<LPARAM>(&fund));
        if (fund.Fenster != nullptr) {
            const std::string bytes = "Klasse: tooltips_class32\n" + Utf8(fund.Text) + "\n";
            const HANDLE datei = ::CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                               FILE_ATTRIBUTE_NORMAL, nullptr);
            if (datei == INVALID_HANDLE_VALUE) return 1;
            DWORD geschrieben = 0;
            ::WriteFile(datei, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben,
                        nullptr);
            ::CloseHandle(datei);
            return 0;
        }
        ::Sleep(100);
    }
    return 1;
}
