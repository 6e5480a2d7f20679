/*
 * Renders pages to an image or a PDF and inspects the result from the outside. For images the
 * tests count dark pixels in rectangles given in millimetres: ink where a text or line should be,
 * none just beside it. ZichtbareTekst gives the text that is left after fitting it to its box,
 * which is then compared with what is drawn. The PDF test reads its file back with the command
 * line tools pdfinfo and pdftotext, so it needs both installed.
 */
#include "output/schilder.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace zul::afdruk {
namespace {

constexpr double kDpi = 96;

// Dark pixels inside a rectangle given in millimetres.
int Inkt(const QImage& beeld, double x, double y, double breedte, double hoogte) {
    // An inch is 25.4 mm, so at 96 dpi a millimetre is about 3.78 pixels. The bounds are cut down
    // to whole pixels, which is why checks beside a box start half a millimetre away from it.
    const double perMm = kDpi / 25.4;
    int inkt = 0;
    for (int py = static_cast<int>(y * perMm); py < static_cast<int>((y + hoogte) * perMm); ++py) {
        for (int px = static_cast<int>(x * perMm); px < static_cast<int>((x + breedte) * perMm);
             ++px) {
            // Pixels lighter than middle grey, such as the faint edges of smoothed letters, do not
            // count as ink.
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
    // A4 in portrait: 210 mm gives 794 pixels and 297 mm gives 1123, both rounded.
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
    // The rectangle is the whole landscape sheet, so an empty page must stay entirely blank.
    EXPECT_EQ(Inkt(beeld, 0, 0, 297, 210), 0);
}

TEST(Schilder, TekstDieNietInZijnVakPastKrijgtEenWeglatingsteken) {
    TekstItem t;
    t.Breedte = 20;
    t.Hoogte = 5;
    t.Tekst = "Atletiekvereniging Hellas Utrecht";
    const QString kort = ZichtbareTekst(t, kDpi);
    // U+2026 is the ellipsis, a single character. The full name has 33 characters, so fewer than
    // 20 means that it was really cut.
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

TEST(Schilder, AfgebrokenTekstBlijftBinnenZijnVak) {
    TekstItem t;
    t.X = 30;
    t.Y = 50;
    t.Breedte = 40;
    t.Hoogte = 10;
    t.Afbreken = true;
    t.Tekst = "Meisjes pupillen A:  - 60m - Verspringen - Balwerpen - 600m - Hoogspringen - "
              "Kogelstoten - Speerwerpen - Discuswerpen";
    const QStringList regels = ZichtbareTekst(t, kDpi).split('\n');
    // Broken at blanks into more than one line, and not all of it fits.
    ASSERT_GE(regels.size(), 2) << regels.join('|').toStdString();
    EXPECT_EQ(regels.front().left(8), "Meisjes ");
    const QString samen = regels.join(' ');
    // The text has two blanks after "A:" and breaking may change blanks, so both sides are
    // simplified before the printed part is compared with the start of the original.
    EXPECT_TRUE(QString::fromStdString(t.Tekst).simplified().startsWith(samen.simplified()))
        << samen.toStdString();
    EXPECT_FALSE(samen.contains("Discuswerpen")) << samen.toStdString();

    Pagina p;
    p.Teksten.push_back(t);
    const QImage beeld = PaginaAlsBeeld(p, kDpi);
    EXPECT_GT(Inkt(beeld, 30, 50, 40, 4), 20); // first line
    EXPECT_GT(Inkt(beeld, 30, 54, 40, 6), 20); // the next below it
    EXPECT_EQ(Inkt(beeld, 70.5, 45, 40, 20), 0);
    EXPECT_EQ(Inkt(beeld, 20, 60.5, 100, 30), 0);
    // The box runs from 30 to 70 mm across and from 50 to 60 mm down; these four checks look at
    // the strips right of, below, above and left of it.
    EXPECT_EQ(Inkt(beeld, 20, 40, 100, 9.5), 0);
    EXPECT_EQ(Inkt(beeld, 15, 50, 14.5, 10), 0);

    // A box lower than one line shows nothing.
    t.Hoogte = 1;
    EXPECT_EQ(ZichtbareTekst(t, kDpi), QString());
}

TEST(Schilder, ArialWordtLiberationSansAlsDieErIs) {
    const bool liberation = QFontDatabase::families().contains("Liberation Sans");
    // The outcome depends on the fonts of the machine, so either answer is accepted as long as it
    // fits what is installed. Other font names pass through unchanged.
    EXPECT_EQ(Lettertype("Arial"), liberation ? "Liberation Sans" : "Arial");
    EXPECT_EQ(Lettertype("Courier New"), "Courier New");
}

// Runs a shell command and collects its standard output until the end. A command that cannot be
// started gives an empty text, and the exit status is not looked at, so the caller has to check
// the content.
std::string Uitvoer(const std::string& opdracht) {
    std::string uit;
    FILE* pijp = ::popen(opdracht.c_str(), "r");
    if (pijp == nullptr) {
        return uit;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pijp)) > 0) {
        uit.append(buffer, n);
    }
    ::pclose(pijp);
    return uit;
}

TEST(Schilder, PdfHoudtElkePaginaInZijnEigenRichting) {
    namespace fs = std::filesystem;
    // The process number keeps test runs that go on at the same time out of each other's file.
    const fs::path pad =
        fs::temp_directory_path() / ("zul-schilder-" + std::to_string(getpid()) + ".pdf");
    Document d;
    d.Titel = "Herfstcross";
    // The landscape page stands between two portrait ones, so the third shows that the orientation
    // also turns back.
    d.Paginas.resize(3);
    d.Paginas[1].Richting = Orientatie::Liggend;
    TekstItem t;
    t.X = 20;
    t.Y = 15;
    t.Tekst = "Liggend blad";
    d.Paginas[1].Teksten.push_back(t);
    // An empty result means success; otherwise it holds a message, as the last check of this test
    // expects.
    ASSERT_EQ(SchrijfPdf(d, QString::fromStdString(pad.string())), QString());
    const std::string info = Uitvoer("pdfinfo -f 1 -l 3 '" + pad.string() + "'");
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    // Picks the size line of one page out of the pdfinfo output, or an empty text if there is
    // none. A4 is 595 by 842 points, and a landscape page has them the other way round.
    auto maat = [&](int pagina) {
        const std::string kop = "Page    " + std::to_string(pagina) + " size:";
        const auto begin = info.find(kop);
        return begin == std::string::npos ? std::string()
                                          : info.substr(begin, info.find('\n', begin) - begin);
    };
    EXPECT_NE(maat(1).find("595 x 842"), std::string::npos) << info;
    EXPECT_NE(maat(2).find("842 x 595"), std::string::npos) << info;
    EXPECT_NE(maat(3).find("595 x 842"), std::string::npos) << info;
    EXPECT_NE(info.find("Herfstcross"), std::string::npos) << info;
    const std::string tekst = Uitvoer("pdftotext -f 2 -l 2 '" + pad.string() + "' -");
    EXPECT_NE(tekst.find("Liggend blad"), std::string::npos) << tekst;
    fs::remove(pad);

    EXPECT_FALSE(SchrijfPdf(d, "/proc/geen-map/x.pdf").isEmpty());
}

} // namespace
} // namespace zul::afdruk
