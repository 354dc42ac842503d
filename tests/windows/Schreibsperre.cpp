// Test helper: another Windows process that holds a file open for writing.
//
//   schreibsperre DATEI
//
// Opens (or creates) DATEI for writing, letting others read and write it too, so that only a
// reader that forbids writers is turned away. Then it writes "bereit" and a line end to
// standard output and keeps the file open until its standard input ends.
// Exit status: 0 after the file was held, 1 when it could not be opened, 2 for bad usage.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "rtl/Kommandozeile.h"

int main() {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    const std::vector<rtl::Text> argumente =
        rtl::KommandozeileAufteilen(reinterpret_cast<const char16_t*>(::GetCommandLineW()));
    if (argumente.size() != 2) return 2;

    const HANDLE datei = ::CreateFileW(reinterpret_cast<const wchar_t*>(argumente[1].c_str()),
                                       GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE) return 1;

    DWORD n = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), "bereit\n", 7, &n, nullptr);
    char puffer[256];
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), puffer, sizeof puffer, &n, nullptr) &&
           n > 0) {
    }
    ::CloseHandle(datei);
    return 0;
}
