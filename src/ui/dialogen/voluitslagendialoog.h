#pragma once
// "Volledige uitslagen invoeren": the results of a field event entered
// attempt by attempt in a grid built for the event.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

class QByteArray;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QString;
class QWidget;

namespace zul {

class Programma;
class TOnderdeel;
class TPrestatie;

// The form TFVolUitsl, made anew for each use. Horizontal jumps and throws
// get one edit per attempt (and a wind edit below it when wind is
// measured), vertical jumps one edit per height for the attempt marks.
class VolUitslagenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit VolUitslagenDialoog(Programma& p, TOnderdeel& onderdeel, QWidget* ouder = nullptr);

    // One row of the grid: an entry of the event.
    struct Rij {
        TPrestatie* Prestatie = nullptr;
        QLabel* L_Startnr = nullptr;
        QLabel* L_Naam = nullptr;
        std::vector<QLineEdit*> E_poging; // per attempt, or per height
        std::vector<QLineEdit*> E_wind;   // per attempt when wind applies
        QLabel* L_windmeting = nullptr;
        QLabel* L_BesteBrest = nullptr;
        QLabel* L_BesteWind = nullptr;
    };

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* L_aantalhoogtes = nullptr;
    QLabel* LHoogtes = nullptr;
    QPushButton* B_Opslaan = nullptr;
    QPushButton* B_Annuleer = nullptr;
    std::vector<QLineEdit*> E_hoogte;
    std::vector<Rij> Rijen;

    int AantalPogingen() const { return aantal_; }
    bool MetWind() const { return wind_; }
    bool IsHoogteOnderdeel() const { return hoogte_; }

    void UpdateBestePrestatie(int rij);
    void PrestatieChange(int rij);
    void PrestatieExit(QLineEdit* edit);
    void WindChange(int rij);
    void WindExit(QLineEdit* edit);
    void MarkeringExit(int rij, QLineEdit* edit);
    void HoogteChange(int kolom);
    void HoogteExit(QLineEdit* edit);
    void B_OpslaanClick();
    void B_AnnuleerClick();

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void BouwHorizontaal();
    void BouwVerticaal();
    void MaakRijLabels(Rij& rij, int nummer, int y);
    void VoegHoogteKolomToe(const std::string& hoogte);
    void ZetVerticaleBesteLabels();
    void ZetMaten(int breedte, int laatsteTop);
    void ZetTabVolgorde();
    QLineEdit* MaakRasterEdit(QWidget* ouder, const QByteArray& naam, int capaciteit,
                              const QString& hint);
    std::vector<std::string> Hoogtes() const;
    std::vector<std::string> MarkeringenVan(int rij) const;
    // The column of the first attempt of a row after the athlete was out.
    std::optional<std::ptrdiff_t> UitgeschakeldOp(int rij) const;
    void SlaHorizontaalOp();
    bool SlaVerticaalOp();
    void RangschikEnSlaOp();

    Programma& p_;
    TOnderdeel& onderdeel_;
    QScrollArea* scroll_ = nullptr;
    QWidget* raster_ = nullptr;
    QScrollArea* kop_ = nullptr; // the heights strip of a vertical jump
    QWidget* kopRaster_ = nullptr;
    int aantal_ = 0;
    bool wind_ = false;
    bool hoogte_ = false;
    int laatsteTop_ = 0;
    int naamExtra_ = 0; // width added to the name column for long names
};

// Opens the dialog for `onderdeel`, the event, round or part of the current
// selection. Returns true when the user stored the results.
bool ToonVolledigeUitslagen(Programma& p, TOnderdeel& onderdeel, QWidget* ouder);

} // namespace zul
