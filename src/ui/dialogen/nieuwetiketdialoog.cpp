/*
 * Collects a label format in one name field and eight number fields, has it checked and writes it
 * to a file the user picks. The number fields come from a table that ties each member pointer to
 * its texts, and Invoer gathers their values in the same order for both the check and the file.
 * Messages go through the program's user interface object, and the file picker is supplied from
 * outside.
 */
#include "ui/dialogen/nieuwetiketdialoog.h"

#include <climits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "io/bestand.h"
#include "io/etiketbestand.h"
#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"

namespace zul {

// The program and the picker are held by reference, so both must outlive the dialog. The folder is
// a copy of its own and serves as the starting folder on each save.
NieuwEtiketDialoog::NieuwEtiketDialoog(Programma& p, QString etiketMap, BestandsKiezer& kiezer,
                                       QWidget* ouder)
    : QDialog(ouder), p_(p), map_(std::move(etiketMap)), kiezer_(kiezer) {
    setObjectName(QStringLiteral("TNieuwEtiket"));
    setWindowTitle(QStringLiteral("Nieuw etiket formaat aanmaken"));
    setModal(true);
    Label1 = Maak<QLabel>(this, "Label1",
                          QStringLiteral("Voor de gegevens voor het nieuwe etiket formaat in:"));
    QFont kop = Label1->font();
    kop.setBold(true);
    Label1->setFont(kop);
    Label2 = Maak<QLabel>(this, "Label2", QStringLiteral("Naam etiket:"));
    Edit1 = MaakEdit(this, "Edit1", 50,
                     QStringLiteral("De naam waaronder het formaat in de lijst komt."));

    auto* raster = new QGridLayout;
    raster->addWidget(Label2, 0, 0);
    raster->addWidget(Edit1, 0, 1, 1, 2);
    // One row of the form. `spin` points to the member that receives the created box, and `mm`
    // tells whether the unit is shown behind it; the row and column counts have none.
    struct Veld {
        QSpinBox** spin;
        const char* naam;
        const char* label;
        const char* labelNaam;
        bool mm;
        const char* hint;
    };
    // The order here sets the position on the form as well as the tab order, since the boxes are
    // created in this sequence. Each member must appear once, because the loop below is what gives
    // the pointers their value.
    const Veld velden[] = {
        {&SpinEdit1, "SpinEdit1", "Aantal rijen:", "Label3", false,
         "Het aantal etiketten onder elkaar op een vel."},
        {&SpinEdit2, "SpinEdit2", "Aantal kolommen:", "Label4", false,
         "Het aantal etiketten naast elkaar op een vel."},
        {&SpinEdit3, "SpinEdit3", "Breedte:", "Label5", true, "De breedte van één etiket."},
        {&SpinEdit4, "SpinEdit4", "Hoogte", "Label6", true, "De hoogte van één etiket."},
        {&SpinEdit5, "SpinEdit5", "Linker marge:", "Label7", true,
         "De afstand van de linkerrand van het vel tot de eerste kolom."},
        {&SpinEdit6, "SpinEdit6", "Boven marge:", "Label8", true,
         "De afstand van de bovenrand van het vel tot de eerste rij."},
        {&SpinEdit7, "SpinEdit7", "Horizontale marge:", "Label9", true,
         "De ruimte tussen twee kolommen."},
        {&SpinEdit8, "SpinEdit8", "Verticale marge:", "Label10", true,
         "De ruimte tussen twee rijen."},
    };
    // Row 0 holds the name, so SpinEdit1 lands on row 1 and SpinEdit8 on row 8.
    int rij = 1;
    for (const Veld& v : velden) {
        QSpinBox* s = Maak<QSpinBox>(this, v.naam);
        // A spin box runs from 0 to 99 by default and would silently clamp other input. With the
        // full int range the value arrives as typed, and ControleerEtiket judges it.
        s->setRange(INT_MIN, INT_MAX);
        s->setValue(0);
        // The texts are plain char literals with accented letters, as in "één", so they are read
        // as UTF-8.
        ZetHint(s, QString::fromUtf8(v.hint));
        *v.spin = s;
        raster->addWidget(Maak<QLabel>(this, v.labelNaam, QString::fromUtf8(v.label)), rij, 0);
        raster->addWidget(s, rij, 1);
        if (v.mm) {
            raster->addWidget(new QLabel(QStringLiteral("mm"), this), rij, 2);
        }
        ++rij;
    }
    raster->setColumnStretch(1, 1);

    B_Opslaan = Maak<QPushButton>(this, "B_Opslaan", QStringLiteral("Opslaan"));
    B_Annuleer = Maak<QPushButton>(this, "B_Annuleer", QStringLiteral("Annuleer"));
    B_Opslaan->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(B_Opslaan);
    knoppen->addWidget(B_Annuleer);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(raster);
    l->addLayout(knoppen);
    setMinimumWidth(380);

    connect(B_Opslaan, &QPushButton::clicked, this, [this] { B_OpslaanClick(); });
    connect(B_Annuleer, &QPushButton::clicked, this, &QDialog::reject);
}

// The values are matched by position, not by name: 8 in SpinEdit1 and 3 in SpinEdit2 arrive as 8
// rows and 3 columns. Because all eight are integers, a swapped pair would still compile and give
// a different label.
EtiketInvoer NieuwEtiketDialoog::Invoer() const {
    return {Edit1->text().toStdString(), SpinEdit1->value(), SpinEdit2->value(),
            SpinEdit3->value(),          SpinEdit4->value(), SpinEdit5->value(),
            SpinEdit6->value(),          SpinEdit7->value(), SpinEdit8->value()};
}

bool NieuwEtiketDialoog::ControleerInvoer() {
    // An empty message means the format is accepted; any other text is the reason, shown to the
    // user as it is.
    const std::string melding = ControleerEtiket(Invoer());
    if (!melding.empty()) {
        p_.gebruiker().meld(Soort::Fout, melding);
        return false;
    }
    return true;
}

void NieuwEtiketDialoog::B_OpslaanClick() {
    // The check comes before the file picker, so the user is not asked for a file name for a
    // format that is refused.
    if (ControleerInvoer()) {
        BestandsDialoog d;
        d.Doel = BestandsDialoog::Soort::Opslaan;
        d.Map = map_;
        d.Filters = {{QStringLiteral("Zul etiket"), QStringLiteral("*.zet")}};
        // A typed name gets the extension the etiket list looks for, and an
        // existing format is not replaced unasked.
        d.StandaardExtensie = QString::fromLatin1(kEtiketExtensie);
        d.VraagOverschrijven = true;
        // Cancelling the picker gives no path, and then nothing is written and no message appears.
        if (const auto pad = kiezer_.Kies(d, this)) {
            int fout = 0;
            // The input is read again from the fields to make the label. On failure `fout` carries
            // the error code, which FoutOorzaak turns into the cause at the end of the message.
            if (!SchrijfEtiketBestand(MaakEtiket(Invoer()), Pad(*pad), &fout)) {
                p_.gebruiker().meld(Soort::Fout, std::string(kEtiketOpslaanMislukt) + ": " +
                                                     FoutOorzaak(fout) + ".");
            }
        }
    }
    accept();
}

} // namespace zul
