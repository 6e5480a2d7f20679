#pragma once
// "Nieuw export bestand aanmaken": the editor of an export template
// (TForm5). It writes and reads .zex files in the export folder.

#include <QDialog>
#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace zul {

class BestandsKiezer;
class Programma;
class RadioGroep;
struct ExportSjabloon;

class ExportSjabloonDialoog : public QDialog {
    Q_OBJECT
  public:
    // helpMap: the folder of the help pages, whose page on templates F1
    // shows.
    ExportSjabloonDialoog(Programma& p, QString exportMap, BestandsKiezer& kiezer,
                          QString helpMap = {}, QWidget* ouder = nullptr);

    // The lines of the template: Edit1..Edit7 the texts of the levels,
    // Edit8..Edit15 the combined-event block, Edit16 the extension.
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QLineEdit* Edit12;
    QLineEdit* Edit13;
    QLineEdit* Edit14;
    QLineEdit* Edit15;
    QLineEdit* Edit16;
    RadioGroep* RadioGroup1; // combined events
    RadioGroep* RadioGroup2; // field widths
    RadioGroep* RadioGroup3; // order
    QPlainTextEdit* Memo1;
    QPushButton* Button1; // "Opslaan"
    QPushButton* Button2; // "Sluiten"
    QPushButton* Button3; // "Open"
    // The help page on templates, in a window of this dialog so that it can
    // be read while the dialog is open.
    QDialog* Help;
    QTextBrowser* TB_Help;

    void FormShow();
    void Button1Click();
    void Button3Click();
    void ToonHelp();

    ExportSjabloon Sjabloon() const;
    void ToonSjabloon(const ExportSjabloon& s);
    // Each template text line with its field.
    std::vector<std::pair<QLineEdit*, std::string ExportSjabloon::*>> Velden() const;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Programma& p_;
    QString map_;
    BestandsKiezer& kiezer_;
};

} // namespace zul
