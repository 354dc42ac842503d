// The usual-line test of the run, app::UeblicheZeileAusserhalb, as the run calls it: for a
// line alone in its buffer, and for one behind other bytes of its buffer, which the test
// reads past (bytes before the line that look like the end of a line, or like a name's
// '|'). Every placement must give the same answer, whatever stands before the line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/Pruefung.h"

namespace test {

inline bool UeblicheZeileAusserhalb(std::string_view zeile, const app::THeute& heute) {
    const bool allein = app::UeblicheZeileAusserhalb(zeile, 0, heute);
    for (const std::string_view davor : {std::string_view("Anna | 02.04.1980\nBerta | 31.12."),
                                         std::string_view("||||||||||||||||"
                                                          "||||||||||||||||"
                                                          "||||||||||||||||")}) {
        // Just too little room before the end to look back (judged in a copy), just
        // enough, and more than enough.
        for (const std::size_t soll : {std::size_t{31}, std::size_t{32}, std::size_t{64}}) {
            const std::size_t laenge = std::min(davor.size(), soll - std::min(soll, zeile.size()));
            const std::string puffer =
                std::string(davor.substr(davor.size() - laenge)) + std::string(zeile);
            EXPECT_EQ(app::UeblicheZeileAusserhalb(std::string_view(puffer).substr(laenge), laenge,
                                                   heute),
                      allein)
                << zeile << " behind " << laenge << " bytes";
        }
    }
    return allein;
}

}  // namespace test
