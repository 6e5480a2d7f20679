#pragma once
// "Exporteren": the export dialog (TFExport). Lists the templates of the
// export folder, runs an export and offers mailing the results.

#include <functional>

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zul {

class BestandsKiezer;
class ExportSjabloonDialoog;
class Programma;
class ProgrammaMappen;

class ExportDialoog : public QDialog {
    Q_OBJECT
  public:
    ExportDialoog(Programma& p, const ProgrammaMappen& mappen, BestandsKiezer& kiezer,
                  QWidget* ouder = nullptr);

    QLabel* Label1; // "Exporteren als:"
    QComboBox* CB_Export;
    QPlainTextEdit* Memo1;
    QPushButton* B_Exporteren;
    QPushButton* B_Nieuw;
    QPushButton* Button2; // "Email uitslagen"
    QPushButton* B_Sluiten;
    // Made once with the dialog.
    ExportSjabloonDialoog* Form5;

    void FormShow();
    void B_ExporterenClick();
    void B_NieuwClick();
    void Button2Click();
    // Saves the meet as the file menu's "Opslaan" does; true when saved.
    // "Email uitslagen" offers it first when there are unsaved changes.
    std::function<bool()> SlaOp;

    // The export of one template file of the export folder: the save
    // dialog, then the engine. False when cancelled or failed.
    bool Exporteer(const QString& sjabloonNaam);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    Programma& p_;
    QString exportMap_;
    QString bestandenMap_;
    BestandsKiezer& kiezer_;
};

} // namespace zul
