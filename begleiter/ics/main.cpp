// geburtstag-ics: writes a birthday list as an iCalendar file.
#include <cstdlib>

#include "Programm.h"
#include "liste/Exitstatus.h"

int main(int argc, char** argv) {
    try {
        const auto plattform = plattform::PlattformErzeugen(argc, argv);
        return ics::Starten(*plattform, std::getenv("SOURCE_DATE_EPOCH"));
    } catch (...) {
        // Only reached when the platform cannot even be set up; there is nothing to print on.
        return liste::ExitFehler;
    }
}
