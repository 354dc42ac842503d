// geburtstag-import: birthdays from address book exports into a list for geburtstag.
#include "Import.h"

int main(int argc, char** argv) {
    const auto plattform = plattform::PlattformErzeugen(argc, argv);
    return kontakte::Importieren(*plattform);
}
