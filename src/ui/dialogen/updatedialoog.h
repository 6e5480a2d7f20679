#pragma once
// "ZUL online update": compares the program and its reference files with
// the versions on the maker's server, lists the newer ones and brings the
// first listed one in, after which the program starts anew.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "update/http.h"
#include "update/updatekern.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace zul {

class HoofdVenster;

// The form TFormUpdate.
class UpdateDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit UpdateDialoog(HoofdVenster& venster);
    ~UpdateDialoog() override;

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QLabel* Label2;
    QLabel* L_Status;
    QPushButton* B_Controle;
    // One row per newer file: the caption with the detail below it. The
    // markup texts are kept in the roles below.
    QTreeWidget* ALV_Update;
    QPushButton* B_Update;
    QPushButton* Button2;
    // The file names of the rows, hidden.
    QListWidget* LB_Hulp;

    static constexpr int kBijschriftRol = 0x0100 + 1; // Qt::UserRole + 1
    static constexpr int kDetailRol = 0x0100 + 2;

    // What a test may replace: the client, the running program's file, the
    // key the program file must be signed with, the restart, the limits.
    HttpClient* Http;
    QString ProgrammaPad;
    PubliekeSleutel Sleutel;
    // Starts `programma` with `argumenten` as a new process; false when it
    // could not be started.
    std::function<bool(const QString& programma, const QStringList& argumenten)> StartProgramma;
    // Ends the running program, without the save question.
    std::function<void()> Beeindig;
    // Whether the program's folder takes a new program file (a portable
    // install); an installed program's new file is kept in GebruikersMap.
    std::function<bool(const QString& map)> MapBeschrijfbaar;
    QString GebruikersMap;
    // An installed program (its folders in the user's data folder): its
    // program and reference files belong to the system's package manager,
    // even where a folder happens to be writable.
    bool Geinstalleerd = false;
    int Wachttijd = 30000; // ms without progress before a transfer is given up
    std::int64_t LimietControleBestand = static_cast<std::int64_t>(kGrootsteControleBestand);
    std::int64_t LimietDownload = static_cast<std::int64_t>(kGrootsteDownload);

    void FormShow();
    void B_ControleClick();
    void ZULcheckupdate();
    bool downloadliclijstdate();
    // Copies one address into one local file, with progress in L_Status.
    // False when the local file could not be created.
    bool GetInetFile(const QString& adres, const QString& bestand);
    void ControleerVersienummers();
    long long GetFileSize(const QString& adres);
    void B_UpdateClick();
    void ZULupdate();
    void AppRestart();
    void Button2Click();

    // The update folder of the settings, ending in "/".
    QString UpdateMap() const;
    // The base of the writable folders: the program's folder, or for an
    // installed program the user's data folder.
    QString BeschrijfbareMap() const;
    // Where the local copy of the check file lies.
    QString ControleBestandPad() const;

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void MaakLayout();
    void ZetStatus(const QString& tekst);
    void VoegRegelToe(const UpdateRegel& regel);
    // Fetches one file of the update folder to `pad`; false, after a
    // message, when that failed.
    bool Download(const std::string& naam, const QString& pad, std::int64_t limiet);
    // Disables the buttons while a transfer runs.
    void Bezig(bool bezig);

    HoofdVenster& venster_;
    std::unique_ptr<HttpClient> eigenHttp_;
    HuidigeVersies versies_;
    bool bezig_ = false;
    QPointer<QWidget> focusVoorBezig_;
};

} // namespace zul
