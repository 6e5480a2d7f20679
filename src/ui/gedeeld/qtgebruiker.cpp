/*
 * Brings messages and questions to the user in modal boxes, or in recording mode stores them in a
 * list and answers the questions from a queue. meld and vraag choose between the two by opname_.
 * When recording, a message is stored first, then passed to the hook, and only after that is an
 * answer taken, so the hook finds the message in the list and can still queue the answer to it.
 */
#include "ui/gedeeld/qtgebruiker.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zul {
namespace {

QMessageBox::Icon Icoon(Soort soort) {
    switch (soort) {
    case Soort::Informatie: return QMessageBox::Information;
    case Soort::Waarschuwing: return QMessageBox::Warning;
    case Soort::Fout: return QMessageBox::Critical;
    case Soort::Bevestiging: return QMessageBox::Question;
    case Soort::Gewoon: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// The answer that agrees to nothing, where the buttons offer one; with OK alone there is nothing
// to refuse.
Antwoord VeiligsteAntwoord(Knoppen knoppen) {
    switch (knoppen) {
    case Knoppen::Ok: return Antwoord::Ok;
    case Knoppen::JaNee: return Antwoord::Nee;
    case Knoppen::JaNeeAnnuleer: return Antwoord::Annuleer;
    }
    return Antwoord::Annuleer;
}

// An open modal dialog goes before the active window, so that the box belongs to the dialog the
// user is working in. Without either the result is null and the box has no parent.
QWidget* Ouder() {
    QWidget* w = QApplication::activeModalWidget();
    return w != nullptr ? w : QApplication::activeWindow();
}

// Shows the box and returns which of the Dutch buttons was pressed.
Antwoord ToonBox(Soort soort, std::string_view tekst, Knoppen knoppen) {
    // The length goes along because a string_view need not end in a null character.
    QMessageBox box(Icoon(soort), BerichtTitel(soort),
                    QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())),
                    QMessageBox::NoButton, Ouder());
    QPushButton* ok = nullptr;
    QPushButton* ja = nullptr;
    QPushButton* nee = nullptr;
    QPushButton* annuleer = nullptr;
    if (knoppen == Knoppen::Ok) {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    } else {
        ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        nee = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        // Enter gives Ja, while Escape or closing the box gives Nee, unless there is an Annuleer
        // button, which then takes over that role.
        box.setDefaultButton(ja);
        box.setEscapeButton(nee);
        if (knoppen == Knoppen::JaNeeAnnuleer) {
            annuleer = box.addButton(QStringLiteral("Annuleer"), QMessageBox::RejectRole);
            box.setEscapeButton(annuleer);
        }
    }
    box.exec();
    const QAbstractButton* gekozen = box.clickedButton();
    if (gekozen == ja) {
        return Antwoord::Ja;
    }
    if (gekozen == nee) {
        return Antwoord::Nee;
    }
    if (gekozen == ok) {
        return Antwoord::Ok;
    }
    return annuleer != nullptr ? Antwoord::Annuleer : VeiligsteAntwoord(knoppen);
}

} // namespace

QString BerichtTitel(Soort soort) {
    switch (soort) {
    case Soort::Informatie: return QStringLiteral("Informatie");
    case Soort::Waarschuwing: return QStringLiteral("Waarschuwing");
    case Soort::Fout: return QStringLiteral("Fout");
    case Soort::Bevestiging: return QStringLiteral("Bevestiging");
    case Soort::Gewoon: return QStringLiteral("ZUL");
    }
    return QStringLiteral("ZUL");
}

void QtGebruiker::meld(Soort soort, std::string_view tekst) {
    if (opname_) {
        getoond_.push_back({soort, std::string(tekst), false});
        NaOpname(getoond_.back());
        return;
    }
    ToonBox(soort, tekst, Knoppen::Ok);
}

Antwoord QtGebruiker::vraag(Soort soort, std::string_view tekst, Knoppen knoppen) {
    if (!opname_) {
        return ToonBox(soort, tekst, knoppen);
    }
    getoond_.push_back({soort, std::string(tekst), true});
    NaOpname(getoond_.back());
    // Answers go out in the order they were queued, without a check that they fit the buttons.
    // With only Ja queued, a first JaNee question gets Ja; a second gets Nee and raises
    // onverwacht_ to 1.
    if (antwoorden_.empty()) {
        ++onverwacht_;
        return VeiligsteAntwoord(knoppen);
    }
    const Antwoord a = antwoorden_.front();
    antwoorden_.pop_front();
    return a;
}

void QtGebruiker::NaOpname(GetoondBericht bericht) {
    // A copy: the hook may record further messages.
    if (bijBericht_) {
        bijBericht_(bericht);
    }
}

// Messages and questions together, oldest first.
std::vector<std::string> QtGebruiker::GetoondeTeksten() const {
    std::vector<std::string> r;
    r.reserve(getoond_.size());
    for (const auto& b : getoond_) {
        r.push_back(b.tekst);
    }
    return r;
}

} // namespace zul
