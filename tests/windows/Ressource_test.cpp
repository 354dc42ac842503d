// The resources of geburtstag.exe as Windows reads them: the version that Explorer shows under
// Details, and the application manifest.
#define WIN32_LEAN_AND_MEAN
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// geburtstag.exe beside this test program, where the build puts a copy.
std::wstring Programm() {
    std::wstring pfad(32768, L'\0');
    pfad.resize(::GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size())));
    return pfad.substr(0, pfad.find_last_of(L'\\') + 1) + L"geburtstag.exe";
}

class Versionsressource : public ::testing::Test {
  protected:
    void SetUp() override {
        DWORD griff = 0;
        const DWORD groesse = ::GetFileVersionInfoSizeW(Programm().c_str(), &griff);
        ASSERT_GT(groesse, 0u) << "no version resource, error " << ::GetLastError();
        FDaten.resize(groesse);
        ASSERT_TRUE(::GetFileVersionInfoW(Programm().c_str(), 0, groesse, FDaten.data()));
    }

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

    std::vector<unsigned char> FDaten;
};

TEST_F(Versionsressource, NenntVersionUndHersteller) {
    const std::pair<const wchar_t*, const wchar_t*> werte[] = {
        {L"FileVersion", L"1.01"},
        {L"ProductVersion", L"1.01"},
        {L"ProductName", L"geburtstag"},
        {L"CompanyName", L"Das geburtstag-Projekt"},
        {L"FileDescription", L"Zeigt an, wer in den n\u00E4chsten Tagen Geburtstag hat"},
        {L"OriginalFilename", L"geburtstag.exe"},
        {L"LegalCopyright", L"Copyright 2025-2026 Das geburtstag-Projekt"},
    };
    for (const auto& [name, wert] : werte) {
        EXPECT_EQ(Text(name), wert) << std::string(name, name + wcslen(name));
    }
}

TEST_F(Versionsressource, FesteAngabenSindVersion1Punkt1) {
    VS_FIXEDFILEINFO* info = nullptr;
    UINT laenge = 0;
    ASSERT_TRUE(::VerQueryValueW(FDaten.data(), L"\\", reinterpret_cast<void**>(&info), &laenge));
    ASSERT_EQ(laenge, sizeof *info);
    EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(info->dwFileVersionMS, 0x00010001u);
    EXPECT_EQ(info->dwFileVersionLS, 0u);
    EXPECT_EQ(info->dwProductVersionMS, 0x00010001u);
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_APP));

    // The one translation is German, in Unicode.
    const WORD* sprache = nullptr;
    ASSERT_TRUE(::VerQueryValueW(FDaten.data(), L"\\VarFileInfo\\Translation",
                                 reinterpret_cast<void**>(const_cast<WORD**>(&sprache)), &laenge));
    ASSERT_EQ(laenge, 4u);
    EXPECT_EQ(sprache[0], 0x0407);
    EXPECT_EQ(sprache[1], 1200);
}

// The manifest asks for long paths and Windows 10/11 behaviour, and leaves the code pages alone.
TEST(Manifest, ErlaubtLangePfadeUndLaesstDieCodepages) {
    const HMODULE modul = ::LoadLibraryExW(
        Programm().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(modul, nullptr);
    const HRSRC ressource = ::FindResourceW(modul, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(ressource, nullptr);
    const char* daten = static_cast<const char*>(::LockResource(::LoadResource(modul, ressource)));
    const std::string manifest(daten, ::SizeofResource(modul, ressource));
    ::FreeLibrary(modul);

    EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                            "WindowsSettings\">true</longPathAware>"),
              std::string::npos);
    EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
              std::string::npos);
    EXPECT_EQ(manifest.find("<activeCodePage"), std::string::npos);
}

}  // namespace
