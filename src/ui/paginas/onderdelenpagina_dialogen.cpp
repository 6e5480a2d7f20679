// The events page: the new-event dialog and the extra start times.
#include <QComboBox>
#include <QDialog>

#include "model/chronoloog.h"
#include "ui/dialogen/extratijdstippendialoog.h"
#include "ui/dialogen/nieuwonderdeeldialoog.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/onderdelenpagina.h"

namespace zul {

void OnderdelenPagina::MaakDialogen() {
    Form3 = new NieuwOnderdeelDialoog(venster_.programma(), this);
    F_ExtraTijdstippen = new ExtraTijdstippenDialoog(this);
}

void OnderdelenPagina::L_Onderdelen_NieuwClick() {
    Programma& p = venster_.programma();
    Form3->Editcategorie(C_Categorieen->currentIndex());
    if (Form3->exec() != QDialog::Accepted) {
        return;
    }
    BouwChronoloog(p);
    // The new event comes at the end of the list, ticked.
    C_CategorieenChange();
}

void OnderdelenPagina::B_ExtraTijdstippenClick() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        F_ExtraTijdstippen->Bewerk(venster_.programma(), *o);
    }
}

} // namespace zul
