// The resources of every program of the Windows folder as Windows reads them: the version that
// Explorer shows under Details, and the application manifest.
//
// The folder is GEBURTSTAG_PROGRAMMORDNER (a Windows path), else the folder of this test: the
// build's, or an unpacked ZIP. Every program the build makes (GEBURTSTAG_PROGRAMME) must be in
// it, and every .exe in it is checked.
#define WIN32_LEAN_AND_MEAN
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace {

// What Explorer shows as each program's description.
const std::map<std::wstring, std::wstring> Beschreibungen{
    {L"geburtstag.exe", L"Zeigt an, wer in den n\u00E4chsten Tagen Geburtstag hat"},
    {L"geburtstag-import.exe", L"\u00DCbernimmt Geburtstage aus Adressb\u00FCchern in eine Liste"},
    {L"geburtstag-ics.exe", L"Schreibt eine Geburtstagsliste als Kalender (iCalendar)"},
    {L"geburtstag-erinnern.exe",
     L"Erinnert an die Geburtstage von heute und den n\u00E4chsten Tagen"},
};

std::string Schmal(const std::wstring& text) {
    std::string schmal(static_cast<std::size_t>(::WideCharToMultiByte(
                           CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)),
                       '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, schmal.data(),
                          static_cast<int>(schmal.size()), nullptr, nullptr);
    schmal.pop_back();
    return schmal;
}

// The folder of the programs, ending in '\'.
std::wstring Ordner() {
    std::wstring ordner(32768, L'\0');
    const DWORD laenge = ::GetEnvironmentVariableW(L"GEBURTSTAG_PROGRAMMORDNER", ordner.data(),
                                                   static_cast<DWORD>(ordner.size()));
    if (laenge > 0 && laenge < ordner.size()) {
        ordner.resize(laenge);
    } else {
        ordner.resize(
            ::GetModuleFileNameW(nullptr, ordner.data(), static_cast<DWORD>(ordner.size())));
        ordner.resize(ordner.find_last_of(L'\\'));
    }
    if (ordner.back() != L'\\' && ordner.back() != L'/') ordner += L'\\';
    return ordner;
}

// The file names of the .exe files in the folder, without this test and its helpers.
std::vector<std::wstring> ProgrammeImOrdner() {
    std::vector<std::wstring> namen;
    WIN32_FIND_DATAW daten{};
    const HANDLE suche = ::FindFirstFileW((Ordner() + L"*.exe").c_str(), &daten);
    if (suche == INVALID_HANDLE_VALUE) return namen;
    do {
        const std::wstring name = daten.cFileName;
        if (name.starts_with(L"geburtstag") && name != L"geburtstag_windows_tests.exe") {
            namen.push_back(name);
        }
    } while (::FindNextFileW(suche, &daten));
    ::FindClose(suche);
    return namen;
}

// The programs the build makes.
std::vector<std::wstring> ProgrammeDesBaus() {
    std::vector<std::wstring> namen;
    const std::wstring liste = GEBURTSTAG_PROGRAMME;
    for (std::size_t anfang = 0; anfang <= liste.size();) {
        const std::size_t ende = std::min(liste.find(L'|', anfang), liste.size());
        namen.push_back(liste.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return namen;
}

// The version resource of one program.
class TVersion {
  public:
    explicit TVersion(const std::wstring& pfad) {
        DWORD griff = 0;
        const DWORD groesse = ::GetFileVersionInfoSizeW(pfad.c_str(), &griff);
        if (groesse == 0) return;
        FDaten.resize(groesse);
        if (!::GetFileVersionInfoW(pfad.c_str(), 0, groesse, FDaten.data())) FDaten.clear();
    }

    bool Vorhanden() const { return !FDaten.empty(); }

    // A string of the German block, or a note that it is missing.
    std::wstring Text(const wchar_t* name) {
        const std::wstring pfad = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
        wchar_t* text = nullptr;
        UINT laenge = 0;
        if (!::VerQueryValueW(FDaten.data(), pfad.c_str(), reinterpret_cast<void**>(&text),
                              &laenge) ||
            text == nullptr) {
            return L"(fehlt)";
        }
        return std::wstring(text);
    }

    const VS_FIXEDFILEINFO* Fest() {
        VS_FIXEDFILEINFO* info = nullptr;
        UINT laenge = 0;
        if (!::VerQueryValueW(FDaten.data(), L"\\", reinterpret_cast<void**>(&info), &laenge) ||
            laenge != sizeof *info) {
            return nullptr;
        }
        return info;
    }

    // The one translation: language and code page.
    std::pair<WORD, WORD> Sprache() {
        WORD* sprache = nullptr;
        UINT laenge = 0;
        if (!::VerQueryValueW(FDaten.data(), L"\\VarFileInfo\\Translation",
                              reinterpret_cast<void**>(&sprache), &laenge) ||
            laenge != 4) {
            return {0, 0};
        }
        return {sprache[0], sprache[1]};
    }

  private:
    std::vector<unsigned char> FDaten;
};

// The manifest of one program, empty when it has none.
std::string Manifest(const std::wstring& pfad) {
    const HMODULE modul = ::LoadLibraryExW(
        pfad.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (modul == nullptr) return {};
    std::string manifest;
    if (const HRSRC ressource = ::FindResourceW(modul, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const char* daten =
            static_cast<const char*>(::LockResource(::LoadResource(modul, ressource)));
        manifest.assign(daten, ::SizeofResource(modul, ressource));
    }
    ::FreeLibrary(modul);
    return manifest;
}

TEST(Ressourcen, JedesProgrammDesBausIstImOrdner) {
    const std::vector<std::wstring> vorhanden = ProgrammeImOrdner();
    for (const std::wstring& name : ProgrammeDesBaus()) {
        EXPECT_NE(std::find(vorhanden.begin(), vorhanden.end(), name), vorhanden.end())
            << Schmal(name) << " is missing in " << Schmal(Ordner());
    }
}

TEST(Ressourcen, JedesProgrammNenntVersionUndHersteller) {
    for (const std::wstring& name : ProgrammeImOrdner()) {
        SCOPED_TRACE(Schmal(name));
        TVersion version(Ordner() + name);
        ASSERT_TRUE(version.Vorhanden()) << "no version resource, error " << ::GetLastError();
        const auto beschreibung = Beschreibungen.find(name);
        ASSERT_NE(beschreibung, Beschreibungen.end()) << "a program this test does not know";
        const std::wstring ohneEndung = name.substr(0, name.size() - 4);
        const std::pair<const wchar_t*, std::wstring> werte[] = {
            {L"FileVersion", L"1.01"},
            {L"ProductVersion", L"1.01"},
            {L"ProductName", L"geburtstag"},
            {L"CompanyName", L"Das geburtstag-Projekt"},
            {L"FileDescription", beschreibung->second},
            {L"InternalName", ohneEndung},
            {L"OriginalFilename", name},
            {L"LegalCopyright", L"Copyright 2025-2026 Das geburtstag-Projekt"},
        };
        for (const auto& [feld, wert] : werte) {
            EXPECT_EQ(Schmal(version.Text(feld)), Schmal(wert)) << Schmal(feld);
        }

        // 1.01 is version 1.1.0.0 in the numeric fields.
        const VS_FIXEDFILEINFO* info = version.Fest();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(info->dwFileVersionMS, 0x00010001u);
        EXPECT_EQ(info->dwFileVersionLS, 0u);
        EXPECT_EQ(info->dwProductVersionMS, 0x00010001u);
        EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));

        // The one translation is German, in Unicode.
        EXPECT_EQ(version.Sprache(), (std::pair<WORD, WORD>{0x0407, 1200}));
    }
}

// The manifest asks for long paths and Windows 10/11 behaviour, and leaves the code pages alone.
TEST(Ressourcen, JedesProgrammHatDasManifest) {
    for (const std::wstring& name : ProgrammeImOrdner()) {
        SCOPED_TRACE(Schmal(name));
        const std::string manifest = Manifest(Ordner() + name);
        ASSERT_FALSE(manifest.empty()) << "no manifest";
        EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                                "WindowsSettings\">true</longPathAware>"),
                  std::string::npos);
        EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
                  std::string::npos);
        EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
        EXPECT_NE(manifest.find("name=\"" + Schmal(name.substr(0, name.size() - 4)) +
                                "\" version=\"1.1.0.0\""),
                  std::string::npos);
        EXPECT_EQ(manifest.find("<activeCodePage"), std::string::npos);
    }
}

}  // namespace
