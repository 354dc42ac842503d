// The platform on POSIX systems (tested on Linux with glibc).
//
// Arguments arrive split in argv; output goes to file descriptor 1 in the locale's character
// set; the alert is a BEL on a terminal's standard error; the names and the upper-casing come
// from the environment's locale.
#include <dirent.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <map>

#include "Plattform.h"
#include "rtl/Fehler.h"
#include "rtl/Kodierung.h"

namespace plattform {

namespace {

// Larger inputs are refused rather than read into memory.
constexpr std::size_t GroessteDatei = std::size_t{1} << 30;

// Files are read in pieces of this size.
constexpr std::size_t Lesestueck = std::size_t{1} << 16;

// Output to a file or pipe is collected up to this size before it is written.
constexpr std::size_t Ausgabepuffer = std::size_t{1} << 16;

// The locale the environment names for a category, as setlocale(kategorie, "") takes it.
const char* LocaleDerUmgebung(const char* kategorie) {
    for (const char* variable : {"LC_ALL", kategorie, "LANG"}) {
        const char* wert = std::getenv(variable);
        if (wert != nullptr && *wert != '\0') return wert;
    }
    return "C";
}

// The locale of the environment, as setlocale(LC_ALL, "") sets it. The program reads only the
// character set (LC_CTYPE) and the names of days and months (LC_TIME); when every category
// names the same locale, as when only LANG or LC_ALL is set, those two are loaded alone,
// which spares the other ten (some fifty system calls at each start under C.UTF-8). Where
// the categories differ, all are set as before: if one names a locale that is not there,
// nothing changes, and that must stay so.
void LocaleEinrichten() {
    const char* const zeichen = LocaleDerUmgebung("LC_CTYPE");
    for (const char* kategorie :
         {"LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
          "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"}) {
        if (std::strcmp(LocaleDerUmgebung(kategorie), zeichen) != 0) {
            std::setlocale(LC_ALL, "");
            return;
        }
    }
    if (std::setlocale(LC_CTYPE, "") != nullptr) std::setlocale(LC_TIME, "");
}

bool IstCLocale(const char* name) {
    return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
           std::strncmp(name, "C.", 2) == 0;
}

// The failure of writing standard output, with the system's error code.
rtl::EEinAusgabeFehler Ausgabefehler(int fehler) {
    return rtl::EEinAusgabeFehler(rtl::Formatieren(
        u"Die Ausgabe konnte nicht geschrieben werden (Fehlercode %d).", {fehler}));
}

// Whether an entry exists for the path; one the user may not reach counts as there.
bool EintragDa(const std::string& pfad) {
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 || errno == EACCES;
}

// Whether the argument is a file name, not switches split at its '/': it names an entry, or
// what comes before its last '/' is a folder (the entry may be missing: "./fehlt.txt").
bool IstPfad(std::string_view argument) {
    if (EintragDa(std::string(argument))) return true;
    const std::size_t strich = argument.rfind('/');
    if (strich == std::string::npos) return false;
    const std::string ordner(argument.substr(0, strich));
    struct stat info {};
    return ::stat(ordner.c_str(), &info) == 0 ? S_ISDIR(info.st_mode) : errno == EACCES;
}

// Text from bytes that are UTF-8 where they can be, Windows-1252 otherwise, as file contents.
rtl::Text ArgumentDekodieren(std::string_view bytes) {
    return rtl::Utf8OderAnsi(bytes, rtl::Windows1252());
}

// A file descriptor, closed when it goes.
class TDatei {
  public:
    explicit TDatei(int fd) : FFd(fd) {}
    ~TDatei() {
        if (FFd >= 0) ::close(FFd);
    }
    TDatei(const TDatei&) = delete;
    TDatei& operator=(const TDatei&) = delete;
    int Fd() const { return FFd; }

  private:
    int FFd;
};

// A read lease on an open file: nobody may open it for writing while it is held. Where the
// system grants no leases at all, reading goes on without one.
class TLeseschutz {
  public:
    explicit TLeseschutz(int fd) : FFd(fd) {
        // A writer that opens the file breaks the lease with SIGIO, which would end the
        // process; the lease is given back right after reading anyway.
        std::signal(SIGIO, SIG_IGN);
        if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
            FGehalten = true;
        } else {
            FVerweigert = errno == EAGAIN;
        }
    }
    ~TLeseschutz() {
        if (FGehalten) ::fcntl(FFd, F_SETLEASE, F_UNLCK);
    }
    TLeseschutz(const TLeseschutz&) = delete;
    TLeseschutz& operator=(const TLeseschutz&) = delete;

    // True when another process holds the file open for writing.
    bool Verweigert() const { return FVerweigert; }

  private:
    int FFd;
    bool FGehalten = false;
    bool FVerweigert = false;
};

// A locale object made current for this thread while it lives.
class TLocaleWahl {
  public:
    TLocaleWahl(int kategorien, const char* name)
        : FLocale(::newlocale(kategorien, name, nullptr)) {
        if (FLocale != nullptr) FAlt = ::uselocale(FLocale);
    }
    ~TLocaleWahl() {
        if (FLocale == nullptr) return;
        ::uselocale(FAlt);
        ::freelocale(FLocale);
    }
    TLocaleWahl(const TLocaleWahl&) = delete;
    TLocaleWahl& operator=(const TLocaleWahl&) = delete;
    bool Ok() const { return FLocale != nullptr; }

  private:
    locale_t FLocale;
    locale_t FAlt = nullptr;
};

// Text in the multibyte encoding of the current locale.
rtl::Text MultibyteDekodieren(const char* bytes) {
    rtl::Text text;
    std::mbstate_t zustand{};
    const char* p = bytes;
    std::size_t rest = std::strlen(bytes);
    while (rest > 0) {
        wchar_t zeichen;
        const std::size_t laenge = std::mbrtowc(&zeichen, p, rest, &zustand);
        if (laenge == static_cast<std::size_t>(-1) || laenge == static_cast<std::size_t>(-2)) {
            text += u'?';
            zustand = {};
            ++p;
            --rest;
            continue;
        }
        if (laenge == 0) break;
        rtl::CodepunktAnhaengen(static_cast<char32_t>(zeichen), text);
        p += laenge;
        rest -= laenge;
    }
    return text;
}

class TPlattformPosix final : public TPlattform {
  public:
    TPlattformPosix(int argc, char** argv) {
        StandardkanaeleBelegen();
        LocaleEinrichten();
        // A reader that goes away makes write() fail with EPIPE instead of ending the process.
        std::signal(SIGPIPE, SIG_IGN);
        // Likewise a file that would outgrow the size limit (ulimit -f) makes write() fail
        // with EFBIG, so that a replace can still remove its new file and say why.
        std::signal(SIGXFSZ, SIG_IGN);
        FAufTerminal = ::isatty(STDOUT_FILENO) == 1;
        FSignalAufTerminal = ::isatty(STDERR_FILENO) == 1;
        const char* zeichensatz = ::nl_langinfo(CODESET);
        FUtf8Ausgabe =
            IstCLocale(std::setlocale(LC_CTYPE, nullptr)) || std::strcmp(zeichensatz, "UTF-8") == 0;
        for (int i = 1; i < argc; ++i) FArgumente.emplace_back(argv[i]);
        if (argc > 0 && argv[0] != nullptr) FArgument0 = argv[0];
        // Upper-casing follows the locale; the C locale knows only ASCII, so C.UTF-8 stands in.
        FGross = IstCLocale(std::setlocale(LC_CTYPE, nullptr))
                     ? ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)
                     : ::newlocale(LC_CTYPE_MASK, "", nullptr);
    }

    ~TPlattformPosix() override {
        if (FGross != nullptr) ::freelocale(FGross);
    }

    TPlattformPosix(const TPlattformPosix&) = delete;
    TPlattformPosix& operator=(const TPlattformPosix&) = delete;

    std::vector<TArgument> Argumente() const override {
        std::vector<TArgument> argumente;
        for (const std::string& roh : FArgumente) {
            // The program uses every argument trimmed, so the help options and the test for
            // a path look at it trimmed too: " liste.txt" names liste.txt.
            const std::string_view bytes = rtl::Trimmen(std::string_view(roh));
            TArgument argument{ArgumentDekodieren(bytes), false};
            if (bytes == "--help" || bytes == "-h") {
                argument.Text = u"/?";
            } else {
                argument.Ganz = IstPfad(bytes);
            }
            argumente.push_back(std::move(argument));
        }
        return argumente;
    }

    rtl::Text Programmname() const override {
        std::string pfad(4096, '\0');
        const ssize_t laenge = ::readlink("/proc/self/exe", pfad.data(), pfad.size());
        if (laenge > 0 && static_cast<std::size_t>(laenge) < pfad.size()) {
            pfad.resize(static_cast<std::size_t>(laenge));
        } else {
            pfad = FArgument0;
        }
        const std::size_t strich = pfad.rfind('/');
        if (strich != std::string::npos) pfad.erase(0, strich + 1);
        return pfad.empty() ? rtl::Text(u"geburtstag") : ArgumentDekodieren(pfad);
    }

    void KonsoleEinrichten() override {}
    unsigned FehlermodusSetzen() override { return 0; }
    void FehlermodusWiederherstellen(unsigned) override {}

    void Signalton() override {
        if (FSignalAufTerminal) {
            [[maybe_unused]] const ssize_t geschrieben = ::write(STDERR_FILENO, "\a", 1);
        }
    }

    void Schreiben(rtl::TextView text) override {
        Kodieren(text, FPuffer);
        Gepuffert();
    }

    void Utf8Schreiben(std::string_view bytes) override {
        if (!FUtf8Ausgabe) return TPlattform::Utf8Schreiben(bytes);
        FPuffer += bytes;
        Gepuffert();
    }

    void Leeren() override {
        const bool geschrieben = AllesSchreiben(STDOUT_FILENO, FPuffer);
        const int fehler = errno;
        FPuffer.clear();
        if (!geschrieben) throw Ausgabefehler(fehler);
    }

    bool DateiExistiert(rtl::TextView pfad) const override {
        struct stat info {};
        return ::stat(Pfad(pfad).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
    }

    TLesen DateiLesen(rtl::TextView pfad,
                      const std::function<void(std::span<char>)>& verbraucher) const override {
        return Oeffnen(pfad, [&verbraucher](int fd) { return StueckweiseLesen(fd, verbraucher); });
    }

    const rtl::TAnsiKodierung& Ansi() const override { return rtl::Windows1252(); }

    std::chrono::year_month_day Heute() const override {
        const std::time_t jetzt = std::time(nullptr);
        std::tm ortszeit{};
        ::localtime_r(&jetzt, &ortszeit);
        return std::chrono::year_month_day{
            std::chrono::year{ortszeit.tm_year + 1900},
            std::chrono::month{static_cast<unsigned>(ortszeit.tm_mon + 1)},
            std::chrono::day{static_cast<unsigned>(ortszeit.tm_mday)}};
    }

    rtl::TDatumsnamen Datumsnamen() const override {
        const char* zeit = std::setlocale(LC_TIME, nullptr);
        if (IstCLocale(zeit)) return rtl::DeutscheDatumsnamen();
        // The names are in the character set of the LC_TIME locale, which may differ from
        // that of LC_CTYPE: decode them under a locale that has both.
        const TLocaleWahl wahl(LC_CTYPE_MASK | LC_TIME_MASK, zeit);
        if (!wahl.Ok()) return rtl::DeutscheDatumsnamen();
        rtl::TDatumsnamen namen;
        for (int i = 0; i < 7; ++i) {
            namen.KurzeTage[i] = MultibyteDekodieren(::nl_langinfo(ABDAY_1 + i));
        }
        for (int i = 0; i < 12; ++i) {
            namen.KurzeMonate[i] = MultibyteDekodieren(::nl_langinfo(ABMON_1 + i));
            namen.LangeMonate[i] = MultibyteDekodieren(::nl_langinfo(MON_1 + i));
        }
        return namen;
    }

    rtl::Text Grossbuchstaben(rtl::TextView text) const override {
        rtl::Text gross;
        gross.reserve(text.size());
        for (std::size_t i = 0; i < text.size();) {
            std::size_t laenge;
            const char32_t c = rtl::CodepunktLesen(text, i, laenge);
            i += laenge;
            char32_t neu = c;
            if (FGross != nullptr) {
                neu = static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), FGross));
            } else if (c < 0x80) {
                neu = static_cast<char32_t>(std::towupper(static_cast<wint_t>(c)));
            }
            rtl::CodepunktAnhaengen(neu, gross);
        }
        return gross;
    }

  private:
    // Opens the file for reading, as the others may read it but not write it, and hands it
    // to `lesen` while the read lease is held: fails for a file that cannot be opened, a
    // directory, a file of more than GroessteDatei bytes or one held open for writing.
    template <class F>
    TLesen Oeffnen(rtl::TextView pfad, F&& lesen) const {
        const TDatei datei(::open(Pfad(pfad).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
        if (datei.Fd() < 0) return TLesen::Fehler;
        struct stat info {};
        if (::fstat(datei.Fd(), &info) != 0 || S_ISDIR(info.st_mode)) return TLesen::Fehler;
        if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > GroessteDatei) {
            return TLesen::Fehler;
        }
        const TLeseschutz schutz(datei.Fd());
        if (schutz.Verweigert()) return TLesen::Fehler;
        return lesen(datei.Fd());
    }

    // A standard stream that was closed at start gets /dev/null, opened so that writing to
    // it fails: otherwise the input file could be opened under its number.
    static void StandardkanaeleBelegen() {
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
                const int neu = ::open("/dev/null", O_RDONLY);
                if (neu >= 0 && neu != fd) {
                    ::dup2(neu, fd);
                    ::close(neu);
                }
            }
        }
    }

    // The bytes to open for a path: those of the argument or folder entry it came from, so
    // that a name in any encoding opens whatever the locale; otherwise its UTF-8 form.
    std::string Pfad(rtl::TextView pfad) const {
        const auto gefunden = FPfade.find(rtl::Text(pfad));
        if (gefunden != FPfade.end()) return gefunden->second;
        for (const std::string& bytes : FArgumente) {
            // Argumente hands a file name on trimmed; the companions take theirs as given.
            if (const std::string_view getrimmt = rtl::Trimmen(std::string_view(bytes));
                ArgumentDekodieren(getrimmt) == pfad) {
                return std::string(getrimmt);
            }
            const rtl::Text text = ArgumentDekodieren(bytes);
            if (text == pfad) return bytes;
            // An option's value joined to it (-oNAME, --ausgabe=NAME): bytes that are not
            // UTF-8 decode one unit per byte, so the value's bytes are the argument's last ones.
            if (text.size() > pfad.size() && text.ends_with(pfad) &&
                !rtl::IstGueltigesUtf8(bytes)) {
                return bytes.substr(bytes.size() - pfad.size());
            }
        }
        std::string bytes;
        rtl::Utf8Kodieren(pfad, bytes);
        return bytes;
    }

    // What was just added to the output buffer goes out at once on a terminal, else when the
    // buffer is full.
    void Gepuffert() {
        if (FAufTerminal || FPuffer.size() >= Ausgabepuffer) Leeren();
    }

    // Appends text in the output's character set; what it cannot hold becomes '?'.
    void Kodieren(rtl::TextView text, std::string& ziel) const {
        if (FUtf8Ausgabe) {
            rtl::Utf8Kodieren(text, ziel);
            return;
        }
        char mehrbyte[MB_LEN_MAX];
        std::mbstate_t zustand{};
        for (std::size_t i = 0; i < text.size();) {
            std::size_t laenge;
            const char32_t c = rtl::CodepunktLesen(text, i, laenge);
            i += laenge;
            const std::size_t n = (c >= 0xD800 && c <= 0xDFFF)
                                      ? static_cast<std::size_t>(-1)
                                      : std::wcrtomb(mehrbyte, static_cast<wchar_t>(c), &zustand);
            if (n == static_cast<std::size_t>(-1)) {
                ziel += '?';
                zustand = {};
            } else {
                ziel.append(mehrbyte, n);
            }
        }
    }

    std::vector<std::string> FArgumente;
    std::string FArgument0;
    bool FAufTerminal = false;
    bool FSignalAufTerminal = false;
    bool FUtf8Ausgabe = true;
    locale_t FGross = nullptr;
    std::string FPuffer;
    // The bytes of the paths OrdnerLesen has found, which may be in any encoding.
    mutable std::map<rtl::Text, std::string> FPfade;

    // ---- For the companion programs ----
  public:
    std::vector<rtl::Text> Befehlsargumente() const override {
        std::vector<rtl::Text> argumente;
        for (const std::string& bytes : FArgumente) argumente.push_back(ArgumentDekodieren(bytes));
        return argumente;
    }

    TLesen EingabeLesen(const std::function<void(std::span<char>)>& verbraucher) const override {
        return StueckweiseLesen(STDIN_FILENO, verbraucher);
    }

    void BytesSchreiben(std::string_view bytes) override {
        if (FPuffer.size() + bytes.size() < Ausgabepuffer) {
            FPuffer.append(bytes);
            if (FAufTerminal) Leeren();
            return;
        }
        // Large bytes, such as a whole calendar, go out as they are, after what is buffered.
        Leeren();
        if (!AllesSchreiben(STDOUT_FILENO, bytes)) throw Ausgabefehler(errno);
    }

    void FehlerSchreiben(rtl::TextView text) override {
        std::string bytes;
        Kodieren(text, bytes);
        AllesSchreiben(STDERR_FILENO, bytes);
    }

    int DateiErsetzen(rtl::TextView pfad, std::string_view bytes) override {
        std::string ziel = Pfad(pfad);
        struct stat info {};  // of the file itself, also behind a link
        const bool vorhanden = ::stat(ziel.c_str(), &info) == 0;
        if (!vorhanden && errno != ENOENT) return errno;
        if (vorhanden && S_ISDIR(info.st_mode)) return EISDIR;
        if (vorhanden && !S_ISREG(info.st_mode)) {
            // A device or a FIFO (/dev/null, /dev/stdout) takes the bytes; a file put in its
            // place would break it.
            const TDatei geraet(::open(ziel.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
            if (geraet.Fd() < 0) return errno;
            return AllesSchreiben(geraet.Fd(), bytes) ? 0 : errno;
        }
        if (vorhanden) {
            const int verweigert = ErsetzenVerweigert(ziel, info);
            if (verweigert != 0) return verweigert;
        }
        struct stat verweis {};
        if (vorhanden && ::lstat(ziel.c_str(), &verweis) == 0 && S_ISLNK(verweis.st_mode)) {
            char* echt = ::realpath(ziel.c_str(), nullptr);
            if (echt == nullptr) return errno;
            ziel = echt;
            std::free(echt);
        }
        const std::size_t strich = ziel.rfind('/');
        const std::string ordner = strich == std::string::npos ? "." : ziel.substr(0, strich + 1);
        const std::string name = strich == std::string::npos ? ziel : ziel.substr(strich + 1);
        std::string neu = (strich == std::string::npos ? "" : ordner) + "." + name + ".XXXXXX";
        const TDatei datei(::mkostemp(neu.data(), O_CLOEXEC));
        if (datei.Fd() < 0) return errno;
        // The new file gets the old one's owner, group and permissions, or the permissions a
        // new file gets here. Owner and group first: changing them clears set-id bits.
        mode_t rechte = info.st_mode & 07777;
        if (!vorhanden) {
            rechte = ::umask(0);
            ::umask(rechte);
            rechte = 0666 & ~rechte;
        }
        int fehler = vorhanden ? EigentuemerUebertragen(datei.Fd(), info) : 0;
        if (fehler == 0 &&
            (::fchmod(datei.Fd(), rechte) != 0 || !AllesSchreiben(datei.Fd(), bytes) ||
             ::fsync(datei.Fd()) != 0 || ::rename(neu.c_str(), ziel.c_str()) != 0)) {
            fehler = errno != 0 ? errno : EIO;
        }
        if (fehler != 0) {
            ::unlink(neu.c_str());
            return fehler;
        }
        // The rename itself lasts once the folder is on the disk too.
        const TDatei verzeichnis(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (verzeichnis.Fd() >= 0) ::fsync(verzeichnis.Fd());
        return 0;
    }

    rtl::Text Fehlertext(int fehler) const override {
        // The message catalogue of LC_MESSAGES, in the character set of LC_CTYPE, which the
        // process has taken from the environment.
        char puffer[256];
        const char* text = ::strerror_r(fehler, puffer, sizeof puffer);
        return MultibyteDekodieren(text);
    }

    bool AusgabeBeginntNeu() const override {
        struct stat info {};
        return ::fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0;
    }

    std::optional<std::vector<TOrdnereintrag>> OrdnerLesen(rtl::TextView pfad,
                                                           int& fehler) const override {
        fehler = 0;
        const std::string ordner = Pfad(pfad);
        struct stat info {};
        if (::stat(ordner.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
        DIR* verzeichnis = ::opendir(ordner.c_str());
        if (verzeichnis == nullptr) {
            fehler = errno;
            return std::nullopt;
        }
        const std::unique_ptr<DIR, int (*)(DIR*)> schliessen(verzeichnis, ::closedir);
        std::vector<TOrdnereintrag> eintraege;
        const rtl::Text vorn = pfad.ends_with(u'/') ? rtl::Text(pfad) : rtl::Text(pfad) + u'/';
        const std::string vornBytes = ordner.ends_with('/') ? ordner : ordner + '/';
        while (true) {
            errno = 0;
            const dirent* eintrag = ::readdir(verzeichnis);
            if (eintrag == nullptr) break;
            const std::string_view name = eintrag->d_name;
            if (name == "." || name == "..") continue;
            const rtl::Text text = ArgumentDekodieren(name);
            TOrdnereintrag neu{vorn + text, text};
            struct stat art {};
            struct stat verweis {};
            const std::string bytes = vornBytes + std::string(name);
            if (::stat(bytes.c_str(), &art) == 0 && ::lstat(bytes.c_str(), &verweis) == 0) {
                if (S_ISDIR(art.st_mode)) {
                    if (!S_ISLNK(verweis.st_mode)) neu.Art = TOrdnereintrag::TArt::Ordner;
                } else if (S_ISREG(art.st_mode)) {
                    neu.Art = TOrdnereintrag::TArt::Datei;
                }
            }
            FPfade.emplace(neu.Pfad, bytes);
            eintraege.push_back(std::move(neu));
        }
        if (errno != 0) {
            fehler = errno;
            return std::nullopt;
        }
        return eintraege;
    }

    bool DieselbeDatei(rtl::TextView a, rtl::TextView b) const override {
        struct stat infoA {};
        struct stat infoB {};
        return ::stat(Pfad(a).c_str(), &infoA) == 0 && ::stat(Pfad(b).c_str(), &infoB) == 0 &&
               infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    }

    TTextkonvention Textkonvention() const override { return {u"\n", false}; }
    char16_t Schalterzeichen() const override { return 0; }

  private:
    // Reads the descriptor to its end and hands its bytes on in pieces; Fehler when reading
    // fails or the bytes exceed GroessteDatei.
    static TLesen StueckweiseLesen(int fd,
                                   const std::function<void(std::span<char>)>& verbraucher) {
        // One small buffer, used again for every piece: it stays in the processor's cache,
        // where a buffer of the file's size would cost a page fault every few kilobytes. It
        // is not zeroed: a short file touches only the pages its bytes fill.
        const auto stueck = std::make_unique_for_overwrite<char[]>(Lesestueck);
        std::size_t gelesen = 0;
        while (true) {
            const ssize_t n = ::read(fd, stueck.get(), Lesestueck);
            if (n == 0) return TLesen::Ok;
            if (n < 0) {
                if (errno == EINTR) continue;
                return TLesen::Fehler;
            }
            gelesen += static_cast<std::size_t>(n);
            if (gelesen > GroessteDatei) return TLesen::Fehler;
            verbraucher(std::span<char>(stueck.get(), static_cast<std::size_t>(n)));
        }
    }

    // Why the existing file `ziel` (`info` of it) must not be replaced, or 0. The mode counts
    // first: an administrator could write a file whose owner may not, but the owner has made
    // it read-only on purpose.
    static int ErsetzenVerweigert(const std::string& ziel, const struct stat& info) {
        if ((info.st_mode & S_IWUSR) == 0) return ErsetzenSchreibgeschuetzt;
        if (::access(ziel.c_str(), W_OK) != 0) {
            return errno == EACCES || errno == EPERM ? ErsetzenNichtErlaubt : errno;
        }
        // A new file under this name would leave the other names with the old list.
        if (info.st_nlink > 1) return ErsetzenHarteLinks;
        return 0;
    }

    // Gives the new file the old one's owner and group where they differ from its own.
    static int EigentuemerUebertragen(int fd, const struct stat& alt) {
        struct stat neu {};
        if (::fstat(fd, &neu) != 0) return errno;
        if (neu.st_uid == alt.st_uid && neu.st_gid == alt.st_gid) return 0;
        if (::fchown(fd, alt.st_uid, alt.st_gid) == 0) return 0;
        return errno == EPERM ? ErsetzenEigentuemer : errno;
    }

    // Writes all bytes to the descriptor; false when that fails (errno tells why).
    static bool AllesSchreiben(int fd, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                if (n == 0) errno = EIO;
                return false;
            }
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<TPlattform> PlattformErzeugen(int argc, char** argv) {
    return std::make_unique<TPlattformPosix>(argc, argv);
}

}  // namespace plattform
