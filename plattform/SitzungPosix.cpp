// The session on POSIX desktops: notifications through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus, reached with sd-bus of libsystemd), the
// state under the XDG base directories.
#include <sys/stat.h>
#include <systemd/sd-bus.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "Sitzung.h"
#include "rtl/Kodierung.h"

namespace plattform {

namespace {

constexpr const char* Dienst = "org.freedesktop.Notifications";
constexpr const char* Objekt = "/org/freedesktop/Notifications";

// How long a call to the service may take before the notification counts as not shown: a
// service that hangs must not hold up a reminder that can still go to standard output.
constexpr std::uint64_t Wartezeit = 5'000'000;  // microseconds

// A connection to the session bus, closed when it goes.
class TBus {
  public:
    TBus() {
        if (::sd_bus_open_user(&FBus) < 0) FBus = nullptr;
    }
    ~TBus() { ::sd_bus_flush_close_unref(FBus); }
    TBus(const TBus&) = delete;
    TBus& operator=(const TBus&) = delete;
    sd_bus* Get() const { return FBus; }

  private:
    sd_bus* FBus = nullptr;
};

// A message and an error of sd-bus, released when they go.
struct TNachricht {
    sd_bus_message* Nachricht = nullptr;
    ~TNachricht() { ::sd_bus_message_unref(Nachricht); }
};
struct TBusfehler {
    sd_bus_error Fehler{};  // SD_BUS_ERROR_NULL, which C++ cannot spell without an extension
    ~TBusfehler() { ::sd_bus_error_free(&Fehler); }
};

std::string Utf8(rtl::TextView text) {
    std::string bytes;
    rtl::Utf8Kodieren(text, bytes);
    return bytes;
}

// True when the service takes the body as markup: then '&', '<' and '>' of a name must not
// become tags or entities of its own.
bool KoerperAlsMarkup(sd_bus* bus) {
    TNachricht antwort;
    TBusfehler fehler;
    if (::sd_bus_call_method(bus, Dienst, Objekt, Dienst, "GetCapabilities", &fehler.Fehler,
                             &antwort.Nachricht, "") < 0) {
        return false;
    }
    char** faehigkeiten = nullptr;
    if (::sd_bus_message_read_strv(antwort.Nachricht, &faehigkeiten) < 0) return false;
    bool markup = false;
    for (char** f = faehigkeiten; f != nullptr && *f != nullptr; ++f) {
        if (std::string_view(*f) == "body-markup") markup = true;
        std::free(*f);
    }
    std::free(faehigkeiten);
    return markup;
}

std::string Maskieren(std::string_view text) {
    std::string ergebnis;
    for (const char c : text) {
        switch (c) {
            case '&':
                ergebnis += "&amp;";
                break;
            case '<':
                ergebnis += "&lt;";
                break;
            case '>':
                ergebnis += "&gt;";
                break;
            default:
                ergebnis += c;
        }
    }
    return ergebnis;
}

// The environment variable as a path, when it is set to an absolute one (the XDG rule:
// a relative one is ignored).
const char* AbsoluterPfad(const char* name) {
    const char* wert = std::getenv(name);
    return wert != nullptr && wert[0] == '/' ? wert : nullptr;
}

class TSitzungPosix final : public TSitzung {
  public:
    bool Benachrichtigen(rtl::TextView titel, std::span<const rtl::Text> zeilen) override {
        const TBus bus;
        if (bus.Get() == nullptr) return false;
        const bool markup = KoerperAlsMarkup(bus.Get());
        std::string koerper;
        for (const rtl::Text& zeile : zeilen) {
            if (!koerper.empty()) koerper += '\n';
            koerper += markup ? Maskieren(Utf8(zeile)) : Utf8(zeile);
        }
        TNachricht aufruf;
        if (::sd_bus_message_new_method_call(bus.Get(), &aufruf.Nachricht, Dienst, Objekt, Dienst,
                                             "Notify") < 0 ||
            ::sd_bus_message_append(aufruf.Nachricht, "susssasa{sv}i", "geburtstag", 0U, "",
                                    Utf8(titel).c_str(), koerper.c_str(), 0, 0, -1) < 0) {
            return false;
        }
        TNachricht antwort;
        TBusfehler fehler;
        return ::sd_bus_call(bus.Get(), aufruf.Nachricht, Wartezeit, &fehler.Fehler,
                             &antwort.Nachricht) >= 0;
    }

    rtl::Text Zustandsordner() const override {
        std::string ordner;
        if (const char* zustand = AbsoluterPfad("XDG_STATE_HOME")) {
            ordner = zustand;
        } else if (const char* heim = AbsoluterPfad("HOME")) {
            ordner = heim;
            if (!ordner.ends_with('/')) ordner += '/';
            ordner += ".local/state";
        } else {
            return {};
        }
        if (!ordner.ends_with('/')) ordner += '/';
        ordner += "geburtstag/";
        return rtl::Utf8OderAnsi(ordner, rtl::Windows1252());
    }

    int OrdnerAnlegen(rtl::TextView pfad) override {
        const std::string ordner = Utf8(pfad);
        // Each missing folder from the top down; the XDG rule gives new ones to the user alone.
        for (std::size_t strich = ordner.find('/', 1);; strich = ordner.find('/', strich + 1)) {
            const std::string teil = ordner.substr(0, strich);
            if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return errno;
            if (strich == std::string::npos) break;
        }
        struct stat info {};
        if (::stat(ordner.c_str(), &info) != 0) return errno;
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
};

}  // namespace

std::unique_ptr<TSitzung> SitzungErzeugen() {
    return std::make_unique<TSitzungPosix>();
}

void KonsoleAnschliessen() {}

}  // namespace plattform
