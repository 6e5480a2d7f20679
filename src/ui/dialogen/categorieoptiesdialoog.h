#pragma once
// "Geavanceerde categorie opties": sorting the meet's categories and
// splitting them into first- and second-year halves.

#include <functional>

#include <QDialog>

class QListWidget;
class QToolButton;

namespace zul {

class Programma;

// The form TF_OptiesCategorieen.
class CategorieOptiesDialoog : public QDialog {
    Q_OBJECT
  public:
    CategorieOptiesDialoog(Programma& programma, QWidget* ouder);

    QListWidget* LB_Categorieen;
    QListWidget* LB_Gesplitst;
    QToolButton* SB_VerplaatsUp;
    QToolButton* SB_VerplaatsDown;
    QToolButton* SB_Splitsen;
    QToolButton* SB_Samenvoegen;

    void FormShow();
    void SB_VerplaatsUpClick();
    void SB_VerplaatsDownClick();
    void SB_SplitsenClick();
    void SB_SamenvoegenClick();
    void FormClose();

    // What closing the dialog does besides closing it.
    std::function<void()> BijSluiten;

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultaat) override;

  private:
    void MaakLayout();
    void VulCategorieen();
    void VulGesplitst();
    // The selected line of a list; empty (after the warning) when none.
    std::string Selectie(QListWidget* lijst);

    Programma& p_;
};

} // namespace zul
