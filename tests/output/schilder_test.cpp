#include "output/schilder.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include <cmath>

namespace zul::afdruk {
namespace {

constexpr double kDpi = 96;

// Dark pixels inside a rectangle given in millimetres.
int Inkt(const QImage& beeld, double x, double y, double breedte, double hoogte) {
    const double perMm = kDpi / 25.4;
    int inkt = 0;
    for (int py = static_cast<int>(y * perMm); py < static_cast<int>((y + hoogte) * perMm); ++py) {
        for (int px = static_cast<int>(x * perMm); px < static_cast<int>((x + breedte) * perMm);
             ++px) {
            if (qGray(beeld.pixel(px, py)) < 128) {
                ++inkt;
            }
        }
    }
    return inkt;
}

TEST(Schilder, InktLandtWaarDeTekstStaat) {
    Pagina p;
    TekstItem t;
    t.X = 40;
    t.Y = 100;
    t.Tekst = "Deelnemerslijst";
    t.Punten = 12;
    p.Teksten.push_back(t);
    p.Lijnen.push_back({20, 200, 120, 200, 0.5});
    const QImage beeld = PaginaAlsBeeld(p, kDpi);
    EXPECT_EQ(beeld.width(), std::lround(210 * kDpi / 25.4));
    EXPECT_EQ(beeld.height(), std::lround(297 * kDpi / 25.4));
    EXPECT_GT(Inkt(beeld, 40, 100, 30, 6), 20);
    EXPECT_EQ(Inkt(beeld, 40, 110, 30, 80), 0);   // below the text, above the line
    EXPECT_EQ(Inkt(beeld, 10, 100, 28, 6), 0);    // left of the text
    EXPECT_GT(Inkt(beeld, 20, 199, 100, 2), 100); // the line
}

TEST(Schilder, LiggendePaginaIsBrederDanHoog) {
    Pagina p;
    p.Richting = Orientatie::Liggend;
    const QImage beeld = PaginaAlsBeeld(p, kDpi);
    EXPECT_GT(beeld.width(), beeld.height());
    EXPECT_EQ(Inkt(beeld, 0, 0, 297, 210), 0);
}

TEST(Schilder, TekstDieNietInZijnVakPastKrijgtEenWeglatingsteken) {
    TekstItem t;
    t.Breedte = 20;
    t.Hoogte = 5;
    t.Tekst = "Atletiekvereniging Hellas Utrecht";
    const QString kort = ZichtbareTekst(t, kDpi);
    EXPECT_TRUE(kort.endsWith(QChar(0x2026))) << kort.toStdString();
    EXPECT_LT(kort.size(), 20);
    t.Tekst = "Hellas";
    EXPECT_EQ(ZichtbareTekst(t, kDpi), "Hellas");
    t.Breedte = 0; // no box: drawn whole
    t.Tekst = "Atletiekvereniging Hellas Utrecht";
    EXPECT_EQ(ZichtbareTekst(t, kDpi), QString::fromStdString(t.Tekst));

    // And nothing of it is drawn past its box.
    Pagina p;
    t.X = 30;
    t.Y = 50;
    t.Breedte = 20;
    p.Teksten.push_back(t);
    const QImage beeld = PaginaAlsBeeld(p, kDpi);
    EXPECT_GT(Inkt(beeld, 30, 50, 20, 5), 20);
    EXPECT_EQ(Inkt(beeld, 50.5, 50, 40, 5), 0);
}

TEST(Schilder, ArialWordtLiberationSansAlsDieErIs) {
    const bool liberation = QFontDatabase::families().contains("Liberation Sans");
    EXPECT_EQ(Lettertype("Arial"), liberation ? "Liberation Sans" : "Arial");
    EXPECT_EQ(Lettertype("Courier New"), "Courier New");
}

} // namespace
} // namespace zul::afdruk
