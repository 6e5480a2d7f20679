#pragma once
// "Waarom??": explains, for the page that is shown, why the program offers
// what it offers: which buttons a kind of meet has, why the categories are
// what they are, how the heats of the chosen event are made.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace zul {

class HoofdVenster;
class Programma;

// The category, event and round or part an explanation is about; -1 for
// what is not chosen.
struct WaaromKeuze {
    int categorie = -1;
    int onderdeel = -1;
    int sub = -1;
};

// The selection as the program state holds it.
WaaromKeuze KeuzeVan(const Programma& p);

// The lines of the explanation of the page at that position among the main
// window's pages, the page's name first; an empty text is an empty line.
// The heats page explains the event of `keuze`.
QStringList WaaromRegels(const Programma& p, int pagina, const WaaromKeuze& keuze);
inline QStringList WaaromRegels(const Programma& p, int pagina) {
    return WaaromRegels(p, pagina, KeuzeVan(p));
}

// The form TFormWaarom. Made once and filled anew each time it is shown;
// it reads the meet and changes nothing.
class WaaromDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit WaaromDialoog(HoofdVenster& venster);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QListWidget* ListBox1;
    QPushButton* B_Sluiten;

    void FormShow();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void MaakControls();
    // What the heats page shows as chosen: it keeps the selection of the
    // page shown before it in the program state until the user chooses.
    WaaromKeuze SerieKeuze() const;
    void PasGrootteAan();

    HoofdVenster& venster_;
};

} // namespace zul
