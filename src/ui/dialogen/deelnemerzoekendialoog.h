#pragma once
// "Deelnemer zoeken": participants found by (part of) their last name; a
// click on one shows it on the participants page.

#include <cstdint>
#include <functional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace zul {

class Programma;

// The form TF_DeelnemerZoeken. It stays open beside the page while the
// user picks one participant after another.
class DeelnemerZoekenDialoog : public QDialog {
    Q_OBJECT
  public:
    DeelnemerZoekenDialoog(Programma& p, std::function<void(std::int32_t)> toon,
                           QWidget* ouder = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* E_Achternaam;
    QToolButton* SpeedButton1;
    QLabel* Label3;
    QListWidget* L_Gevonden;
    QLabel* Label4;

    void SpeedButton1Click();
    void L_GevondenClick(QListWidgetItem* item);

  private:
    Programma& p_;
    std::function<void(std::int32_t)> toon_;
};

} // namespace zul
