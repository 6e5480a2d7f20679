/*
 * Builds pages that show only an explanation. Each class hands its object name, help number and
 * text to LegePagina, which adds the sentence that the page is not available yet and lays it out.
 * PaginaDeelnemers puts one more label on top, which ToonLedenlijst fills with the state of the
 * member list.
 */
#include "ui/pages/overige.h"

#include <QLabel>
#include <QVBoxLayout>

#include "basis/tekst.h"
#include "model/programma.h"
#include "ui/tform1.h"

namespace zul {

LegePagina::LegePagina(TForm1& form1, const QString& naam, int helpContext, const QString& uitleg)
    : Pagina(form1, naam, helpContext) {
    auto* tekst = new QLabel(uitleg + QStringLiteral("\n\nDeze pagina is in deze versie nog niet "
                                                     "beschikbaar."),
                             this);
    tekst->setObjectName(QStringLiteral("L_Uitleg"));
    tekst->setWordWrap(true);
    tekst->setStyleSheet(QStringLiteral("color: #505050;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tekst);
    // The stretch takes the spare height and so keeps the text at the top of the page.
    layout->addStretch();
}

PaginaOnderdelen::PaginaOnderdelen(TForm1& form1)
    : LegePagina(form1, QStringLiteral("TS_Onderdelen"), 5,
                 QStringLiteral("Hier kiest u per categorie de onderdelen met hun tijdstippen, "
                                "rondes en eigenschappen.")) {}

PaginaDeelnemers::PaginaDeelnemers(TForm1& form1)
    : LegePagina(form1, QStringLiteral("TS_InvoerenDeelnemers"), 6,
                 QStringLiteral("Hier voert u de deelnemers in met hun onderdelen.")) {
    // Stays empty until ToonLedenlijst is called.
    L_LicentielijstGeladen = new QLabel(this);
    L_LicentielijstGeladen->setObjectName(QStringLiteral("L_LicentielijstGeladen"));
    // The cast holds because the LegePagina constructor has already run and installed a
    // QVBoxLayout. Another kind of layout there would make it undefined behaviour. Position 0 puts
    // the label above the explanation.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, L_LicentielijstGeladen);
}

QString LedenlijstTekst(std::size_t aantalLeden, const std::string& datum) {
    // The count decides, not the date: with 0 members the list is reported as not loaded even if a
    // date is present.
    if (aantalLeden == 0) {
        return QStringLiteral("Licentielijst *niet* geladen");
    }
    return QStringLiteral("Licentielijst ") + QString::fromStdString(Knip(datum, 10)) +
           QStringLiteral(" geladen");
}

// Reads the list at the moment of the call, so it has to be called again after the list has
// changed.
void PaginaDeelnemers::ToonLedenlijst() {
    const Programma& p = form1_.programma();
    L_LicentielijstGeladen->setText(LedenlijstTekst(p.Ledenlijst.size(), p.LedenlijstDatum));
}

PaginaUitslagen::PaginaUitslagen(TForm1& form1)
    : LegePagina(form1, QStringLiteral("TS_Uitslagen"), 8,
                 QStringLiteral("Hier voert u per onderdeel de prestaties in.")) {}

// Has the same help number, 6, as PaginaDeelnemers, so HelpContextVan gives one answer for both
// pages.
PaginaPrestatiesPerPersoon::PaginaPrestatiesPerPersoon(TForm1& form1)
    : LegePagina(form1, QStringLiteral("TS_PrestatiesPerPersoon"), 6,
                 QStringLiteral("Hier voert u de prestaties per deelnemer in.")) {}

PaginaPloegen::PaginaPloegen(TForm1& form1)
    : LegePagina(form1, QStringLiteral("TS_InvoerenPloegen"), 9,
                 QStringLiteral("Hier voert u per categorie de deelnemende competitieploegen "
                                "in.")) {}

PaginaSerieIndeling::PaginaSerieIndeling(TForm1& form1)
    : LegePagina(form1, QStringLiteral("TS_SerieIndeling"), 7,
                 QStringLiteral("Hier deelt u de deelnemers van een onderdeel in series en banen "
                                "in.")) {}

} // namespace zul
