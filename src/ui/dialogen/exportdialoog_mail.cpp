#include "model/programma.h"
#include "ui/dialogen/exportdialoog.h"

namespace zul {

void ExportDialoog::Button2Click() {
    p_.gebruiker().meld(Soort::Informatie, "Email uitslagen volgt.");
}

} // namespace zul
