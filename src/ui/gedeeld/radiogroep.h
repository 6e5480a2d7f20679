#pragma once
// A framed group of radio buttons, the list choice of several dialogs.

#include <vector>

#include <QGroupBox>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace zul {

// A framed group of radio buttons with one chosen item, -1 for none.
// Click is sent when the user chooses an item.
class RadioGroep : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroep(QWidget* ouder, const char* naam, const QString& titel, const QStringList& items);

    QRadioButton* VoegItemToe(const QString& tekst);
    int Aantal() const { return static_cast<int>(Knoppen.size()); }
    QStringList Items() const;
    int ItemIndex() const;
    // Chooses the item without sending Click.
    void ZetItemIndex(int index);

    std::vector<QRadioButton*> Knoppen;

  signals:
    void Click(int index);

  private:
    QButtonGroup* groep_;
};

} // namespace zul
