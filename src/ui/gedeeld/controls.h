#pragma once
// Small helpers of the window layer: named controls and the model's texts
// as Qt texts.

#include <string>

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "ui/gedeeld/hints.h"

namespace zul {

// A control with its object name, by which the key handling, the layout
// and the window tests find it.
template <typename T> T* Maak(QWidget* ouder, const char* naam) {
    auto* w = new T(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

// The same with its caption.
template <typename T> T* Maak(QWidget* ouder, const char* naam, const QString& tekst) {
    T* w = Maak<T>(ouder, naam);
    w->setText(tekst);
    return w;
}

// An edit box that holds at most `capaciteit` characters, with its hint.
inline QLineEdit* MaakEdit(QWidget* ouder, const char* naam, int capaciteit, const QString& hint) {
    auto* e = Maak<QLineEdit>(ouder, naam);
    e->setMaxLength(capaciteit);
    ZetHint(e, hint);
    return e;
}

// A control that Tab reaches and Enter passes by, set as a property of that
// name: Enter then goes on along the main path of a form.
inline constexpr const char* kAlleenMetTab = "alleenMetTab";
inline void AlleenMetTab(QWidget* w) { w->setProperty(kAlleenMetTab, true); }

// A model text (UTF-8) as a Qt text.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace zul
