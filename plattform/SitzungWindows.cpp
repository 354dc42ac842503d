// The session on Windows: a balloon in the notification area (Shell_NotifyIconW with NIF_INFO,
// which needs neither a registration nor an installer), a message box where the shell has no
// notification area; the state under %LOCALAPPDATA%.
#define NOMINMAX
#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>

#include <algorithm>

#include "Sitzung.h"

namespace plattform {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t));
const wchar_t* Breit(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// The message the notification area sends to the window about the icon and its balloon.
constexpr UINT Symbolnachricht = WM_APP + 1;

// The longest the program waits for the balloon to go, in milliseconds: the longest time
// Windows shows a balloon. The shell reports earlier when it times out or is clicked away; a
// shell that never does (Wine's) must not keep the program alive for ever.
constexpr UINT LaengsteAnzeige = 30'000;
constexpr UINT_PTR Zeitgeber = 1;

// Copies text into a fixed field of the API, cut with "…" where it is too long.
template <std::size_t N>
void Eintragen(wchar_t (&feld)[N], rtl::TextView text) {
    std::size_t laenge = std::min(text.size(), N - 1);
    for (std::size_t i = 0; i < laenge; ++i) feld[i] = static_cast<wchar_t>(text[i]);
    if (laenge < text.size()) {
        // A surrogate pair is not cut in two.
        if (laenge >= 2 && text[laenge - 2] >= 0xD800 && text[laenge - 2] <= 0xDBFF) --laenge;
        feld[laenge - 1] = L'\x2026';
    }
    feld[laenge] = L'\0';
}

LRESULT CALLBACK Fensterprozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == Symbolnachricht) {
        const UINT ereignis = static_cast<UINT>(l);
        if (ereignis == NIN_BALLOONTIMEOUT || ereignis == NIN_BALLOONUSERCLICK ||
            ereignis == NIN_BALLOONHIDE) {
            ::PostQuitMessage(0);
        }
        return 0;
    }
    if (nachricht == WM_TIMER && w == Zeitgeber) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(fenster, nachricht, w, l);
}

// An invisible window that receives the notification area's messages, destroyed when it goes.
class TFenster {
  public:
    TFenster() {
        WNDCLASSW klasse{};
        klasse.lpfnWndProc = Fensterprozedur;
        klasse.hInstance = ::GetModuleHandleW(nullptr);
        klasse.lpszClassName = L"geburtstag-erinnern";
        ::RegisterClassW(&klasse);
        FFenster = ::CreateWindowExW(0, klasse.lpszClassName, L"geburtstag", 0, 0, 0, 0, 0, nullptr,
                                     nullptr, klasse.hInstance, nullptr);
    }
    ~TFenster() {
        if (FFenster != nullptr) ::DestroyWindow(FFenster);
    }
    TFenster(const TFenster&) = delete;
    TFenster& operator=(const TFenster&) = delete;
    HWND Get() const { return FFenster; }

  private:
    HWND FFenster = nullptr;
};

// The balloon of an icon in the notification area; true when the shell took the icon.
bool SprechblaseZeigen(rtl::TextView titel, const rtl::Text& text) {
    const TFenster fenster;
    if (fenster.Get() == nullptr) return false;
    NOTIFYICONDATAW symbol{};
    symbol.cbSize = sizeof(symbol);
    symbol.hWnd = fenster.Get();
    symbol.uID = 1;
    symbol.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
    symbol.uCallbackMessage = Symbolnachricht;
    // The program's own icon where it has one, the system's information icon otherwise.
    symbol.hIcon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    // IDI_INFORMATION, in the form the wide function takes.
    if (symbol.hIcon == nullptr) symbol.hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32516));
    Eintragen(symbol.szTip, u"geburtstag");
    Eintragen(symbol.szInfoTitle, titel);
    Eintragen(symbol.szInfo, text);
    symbol.dwInfoFlags = NIIF_INFO;
    if (!::Shell_NotifyIconW(NIM_ADD, &symbol)) return false;
    // The icon stays until its balloon is gone: with the icon the balloon would go too.
    ::SetTimer(fenster.Get(), Zeitgeber, LaengsteAnzeige, nullptr);
    MSG nachricht;
    while (::GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&nachricht);
        ::DispatchMessageW(&nachricht);
    }
    ::KillTimer(fenster.Get(), Zeitgeber);
    ::Shell_NotifyIconW(NIM_DELETE, &symbol);
    return true;
}

class TSitzungWindows final : public TSitzung {
  public:
    bool Benachrichtigen(rtl::TextView titel, std::span<const rtl::Text> zeilen) override {
        rtl::Text text;
        for (const rtl::Text& zeile : zeilen) {
            if (!text.empty()) text += u"\n";
            text += zeile;
        }
        if (SprechblaseZeigen(titel, text)) return true;
        // Without a notification area (a shell that has none, a service session), a message
        // box says the same; it waits for the user.
        const rtl::Text titelz(titel);
        // Only the answer of a box that was there counts: where none can be shown the call
        // fails with 0 (Windows) or -1 (Wine without a display).
        return ::MessageBoxW(nullptr, Breit(text.c_str()), Breit(titelz.c_str()),
                             MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND) == IDOK;
    }

    rtl::Text Zustandsordner() const override {
        wchar_t ordner[MAX_PATH + 1];
        const DWORD laenge = ::GetEnvironmentVariableW(L"LOCALAPPDATA", ordner, MAX_PATH + 1);
        if (laenge == 0 || laenge > MAX_PATH) return {};
        rtl::Text pfad(reinterpret_cast<const char16_t*>(ordner), laenge);
        if (!pfad.ends_with(u'\\') && !pfad.ends_with(u'/')) pfad += u'\\';
        pfad += u"geburtstag\\";
        return pfad;
    }

    int OrdnerAnlegen(rtl::TextView pfad) override {
        const rtl::Text ordner(pfad);
        // Each missing folder from the top down; a drive ("C:") or a share ("\\server\x")
        // is there or not, and is not created.
        for (std::size_t trenner = ordner.find_first_of(u"\\/", 1);;
             trenner = ordner.find_first_of(u"\\/", trenner + 1)) {
            const rtl::Text teil = ordner.substr(0, trenner);
            if (!teil.ends_with(u':') && !teil.starts_with(u"\\\\") &&
                !::CreateDirectoryW(Breit(teil.c_str()), nullptr) &&
                ::GetLastError() != ERROR_ALREADY_EXISTS) {
                return static_cast<int>(::GetLastError());
            }
            if (trenner == rtl::Text::npos) break;
        }
        const DWORD attribute = ::GetFileAttributesW(Breit(ordner.c_str()));
        if (attribute == INVALID_FILE_ATTRIBUTES) return static_cast<int>(::GetLastError());
        return (attribute & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ERROR_DIRECTORY;
    }
};

bool Fehlt(DWORD kanal) {
    const HANDLE handle = ::GetStdHandle(kanal);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

}  // namespace

std::unique_ptr<TSitzung> SitzungErzeugen() {
    return std::make_unique<TSitzungWindows>();
}

void KonsoleAnschliessen() {
    if (!Fehlt(STD_OUTPUT_HANDLE) && !Fehlt(STD_ERROR_HANDLE)) return;
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;  // started without a console
    for (const DWORD kanal : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        if (!Fehlt(kanal)) continue;
        // The handle stays open for the life of the process, as a standard handle does.
        const HANDLE konsole =
            ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (konsole != INVALID_HANDLE_VALUE) ::SetStdHandle(kanal, konsole);
    }
}

}  // namespace plattform
