/*
 * Parses the arguments of a companion program in one pass from left to right. TBefehlszeileLeser
 * puts operands into FOperanden and each option into FOptionen, as a TGesetzt holding the option,
 * its value and the number of operands before it. The first error is stored in Ergebnis.Fehler and
 * ends the reading. Hat and Wert then look up options by their long name, and AnzahlLesen parses
 * the counts given as option values.
 */
#include "Befehlszeile.h"

namespace gemeinsam {

bool TBefehlszeile::Hat(rtl::TextView lang) const {
    for (const TGesetzt& gesetzt : FOptionen) {
        if (gesetzt.Option->Lang == lang) return true;
    }
    return false;
}

// When the option is given more than once, the last value wins: "-t 3 -t 14" gives "14".
std::optional<rtl::Text> TBefehlszeile::Wert(rtl::TextView lang) const {
    std::optional<rtl::Text> wert;
    for (const TGesetzt& gesetzt : FOptionen) {
        if (gesetzt.Option->Lang == lang) wert = gesetzt.Wert;
    }
    return wert;
}

struct TBefehlszeileLeser {
    std::span<const rtl::Text> Argumente;
    std::span<const TOption> Optionen;
    TSystemschalter Systemschalter;
    TBefehlszeileAuswertung Ergebnis;
    // Index of the argument being read; NaechsterWert moves it on past a value taken from the next
    // argument.
    std::size_t I = 0;

    // The option of the long name or of an unambiguous beginning of one; the message when
    // there is none.
    const TOption* LangeSuchen(rtl::TextView name) {
        // An exact name wins even when it also begins a longer one. Otherwise one beginning must
        // fit exactly one option: with options tage and text, "ta" finds tage and "te" finds text,
        // but "t" is ambiguous. An empty name, as in "--=x", fits none and is unknown.
        const TOption* gefunden = nullptr;
        int passend = 0;
        for (const TOption& option : Optionen) {
            if (option.Lang == name) return &option;
            if (!name.empty() && option.Lang.starts_with(name)) {
                gefunden = &option;
                ++passend;
            }
        }
        if (passend == 1) return gefunden;
        Ergebnis.Fehler = rtl::Formatieren(
            passend == 0 ? u"unbekannte Option \"--%s\"" : u"Option \"--%s\" ist mehrdeutig",
            {name});
        return nullptr;
    }

    void Setzen(const TOption& option, rtl::Text wert) {
        // The operand count at this moment becomes Operandenvor, which lets a caller place the
        // option among the operands.
        Ergebnis.Befehlszeile.FOptionen.push_back(
            {&option, std::move(wert), Ergebnis.Befehlszeile.FOperanden.size()});
    }

    // The value of an option that takes one from the next argument; false when there is none.
    bool NaechsterWert(const TOption& option, rtl::TextView form) {
        // The next argument is taken as the value whatever it is, so "-t -n" gives -t the value
        // "-n".
        if (I + 1 >= Argumente.size()) {
            Ergebnis.Fehler = rtl::Formatieren(u"Option \"%s\" braucht einen Wert", {form});
            return false;
        }
        Setzen(option, Argumente[++I]);
        return true;
    }

    bool Lang(rtl::TextView argument) {
        // The name ends at the first '='; everything after it, including further '=' signs, is the
        // value, and "--tage=" gives an empty value.
        const std::size_t gleich = argument.find(u'=');
        const rtl::TextView name = argument.substr(0, gleich);
        const TOption* option = LangeSuchen(name);
        if (option == nullptr) return false;
        // Messages use the full long name, even when an abbreviation was given.
        const rtl::Text form = rtl::Formatieren(u"--%s", {option->Lang});
        if (gleich != rtl::TextView::npos) {
            if (!option->MitWert) {
                Ergebnis.Fehler = rtl::Formatieren(u"Option \"%s\" nimmt keinen Wert", {form});
                return false;
            }
            Setzen(*option, rtl::Text(argument.substr(gleich + 1)));
            return true;
        }
        if (option->MitWert) return NaechsterWert(*option, form);
        Setzen(*option, {});
        return true;
    }

    // Letters may be grouped: "-nt3" sets n, then t with the value "3". A letter that takes a
    // value takes the rest of the group, so "-tn" gives t the value "n".
    bool Kurz(rtl::TextView buchstaben) {
        for (std::size_t k = 0; k < buchstaben.size(); ++k) {
            const TOption* option = nullptr;
            for (const TOption& kandidat : Optionen) {
                if (kandidat.Kurz != 0 && kandidat.Kurz == buchstaben[k]) option = &kandidat;
            }
            const rtl::Text form = rtl::Formatieren(u"-%s", {buchstaben.substr(k, 1)});
            if (option == nullptr) {
                Ergebnis.Fehler = rtl::Formatieren(u"unbekannte Option \"%s\"", {form});
                return false;
            }
            if (!option->MitWert) {
                Setzen(*option, {});
                continue;
            }
            if (k + 1 < buchstaben.size()) {
                Setzen(*option, rtl::Text(buchstaben.substr(k + 1)));
                return true;
            }
            return NaechsterWert(*option, form);
        }
        return true;
    }

    // An argument such as "/?" or "/x": the switch character, then at least one more, and no
    // further '/' or '\\', which would make it a path.
    bool IstSystemschalter(rtl::TextView argument) const {
        // "/?" is a switch. "/" alone and "/usr/x" are not, and fall through to the other tests in
        // Lesen, where the first becomes an operand.
        return Systemschalter.Zeichen != 0 && argument.size() > 1 &&
               argument.front() == Systemschalter.Zeichen &&
               argument.find_first_of(u"/\\", 1) == rtl::TextView::npos;
    }

    bool System(rtl::TextView argument) {
        const rtl::TextView rest = argument.substr(1);
        // /?, /h and /H all stand for the help option, when the program has one.
        if (Systemschalter.Hilfe != nullptr && (rest == u"?" || rest == u"h" || rest == u"H")) {
            Setzen(*Systemschalter.Hilfe, {});
            return true;
        }
        // A switch naming a short option's letter, such as "/n", gets a hint to use "-n".
        for (const TOption& option : Optionen) {
            if (rest.size() == 1 && option.Kurz != 0 && option.Kurz == rest.front()) {
                Ergebnis.Fehler = rtl::Formatieren(
                    u"unbekannter Schalter \"%s\"; Optionen beginnen mit \"-\": \"-%s\"",
                    {argument, rest});
                return false;
            }
        }
        Ergebnis.Fehler = rtl::Formatieren(u"unbekannter Schalter \"%s\"", {argument});
        return false;
    }

    void Lesen() {
        // After "--", every argument is an operand, even "-x" and "/?". A lone "-" is always an
        // operand, naming standard input.
        bool nurOperanden = false;
        for (; I < Argumente.size(); ++I) {
            const rtl::TextView argument = Argumente[I];
            if (!nurOperanden && IstSystemschalter(argument)) {
                if (!System(argument)) return;
            } else if (nurOperanden || argument == u"-" || !argument.starts_with(u'-')) {
                Ergebnis.Befehlszeile.FOperanden.emplace_back(argument);
            } else if (argument == u"--") {
                nurOperanden = true;
            } else if (argument.starts_with(u"--")) {
                if (!Lang(argument.substr(2))) return;
            } else if (!Kurz(argument.substr(1))) {
                return;
            }
        }
    }
};

std::optional<int> AnzahlLesen(rtl::TextView text, int kleinste, int groesste) {
    // More digits than the largest value has could only overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int wert = 0;
    for (const char16_t z : text) {
        if (z < u'0' || z > u'9') return std::nullopt;
        wert = wert * 10 + (z - u'0');
    }
    // Both bounds are inclusive.
    if (wert < kleinste || wert > groesste) return std::nullopt;
    return wert;
}

TBefehlszeileAuswertung BefehlszeileLesen(std::span<const rtl::Text> argumente,
                                          std::span<const TOption> optionen,
                                          const TSystemschalter& systemschalter) {
    // Reading starts at the first argument, with an empty result.
    TBefehlszeileLeser leser{argumente, optionen, systemschalter, {}};
    leser.Lesen();
    return std::move(leser.Ergebnis);
}

}  // namespace gemeinsam
