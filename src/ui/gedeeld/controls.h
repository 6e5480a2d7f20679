#pragma once
// Small helpers of the window layer: named controls and the model's texts
// as Qt texts.

#include <string>

#include <QString>
#include <QWidget>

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

// A model text (UTF-8) as a Qt text.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace zul
