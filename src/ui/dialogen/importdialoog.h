#pragma once
// "Importeren deelnemersbestanden": picks one entry file (.zim or .zii),
// reads it into the open meet and shows the log of what could not be
// placed.

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace zul {

class HoofdVenster;

// The form TFormImport.
class ImportDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit ImportDialoog(HoofdVenster& venster);

    QStackedWidget* PageControl1;
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* BitBtn1;
    QLabel* Label3;
    QPlainTextEdit* RichEdit1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    // The chosen file; kept apart from the meet's own file name.
    QString ImportBestandsNaam;

    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // Whether the last showing added anything to the meet.
    bool Geimporteerd() const { return geimporteerd_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void MaakLayout();
    void Begin();
    HoofdVenster& venster_;
    bool geimporteerd_ = false;
};

} // namespace zul
