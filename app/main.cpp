// geburtstag: shows who has a birthday today or in the next days.
#include "Programm.h"
#include "liste/Exitstatus.h"
#include "plattform/Plattform.h"

int main(int argc, char** argv) {
    try {
        const auto plattform = plattform::PlattformErzeugen(argc, argv);
        return app::Starten(*plattform);
    } catch (...) {
        // Only reached when the platform cannot even be set up; there is nothing to print on.
        return liste::ExitFehler;
    }
}
