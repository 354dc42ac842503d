// geburtstag-erinnern: shows the birthdays due today and in the next days.
#include "Programm.h"
#include "liste/Exitstatus.h"

int main(int argc, char** argv) {
    try {
        plattform::KonsoleAnschliessen();
        const auto sitzung = plattform::SitzungErzeugen();
        const auto plattform = plattform::PlattformErzeugen(argc, argv);
        return erinnern::Starten(*plattform, *sitzung);
    } catch (...) {
        // Only reached when the platform cannot even be set up; there is nothing to print on.
        return liste::ExitFehler;
    }
}
