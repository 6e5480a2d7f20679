/*
 * Starts mailing the results; without a SlaOp callback, saving counts as failed.
 */
#include "model/programma.h"
#include "ui/dialogen/exportdialoog.h"
#include "ui/gedeeld/mailuitslagen.h"

namespace zul {

void ExportDialoog::Button2Click() {
    MailUitslagen(p_, this, SlaOp ? SlaOp : std::function<bool()>([] { return false; }));
}

} // namespace zul
