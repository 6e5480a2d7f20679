#include "pdf_opdracht.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ostream>

#include "io/meetbestand.h"
#include "opdrachten.h"
#include "output/aantaldeelnemers.h"
#include "output/afdruk.h"
#include "output/deelnemerslijst.h"
#include "output/schilder.h"

namespace zul::cli {

namespace {

// Reports a load's errors on the error stream and refuses every repair:
// a printout never changes the meet.
class PdfGebruiker : public Gebruiker {
  public:
    PdfGebruiker(std::ostream& fout, const std::string& pad) : fout_(fout), pad_(pad) {}
    void meld(Soort soort, std::string_view tekst) override {
        if (soort == Soort::Fout) {
            MeldFout(fout_, pad_, std::string(tekst));
        }
    }
    Antwoord vraag(Soort, std::string_view, Knoppen knoppen) override {
        return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Nee;
    }

  private:
    std::ostream& fout_;
    const std::string& pad_;
};

constexpr std::array kLijsten{"jurylijst", "uitslagen", "deelnemerslijst", "etiketten",
                              "diplomas",  "aantal",    "competitiestand", "tijdschema"};

struct PdfKeuze {
    std::string lijst = "uitslagen";
    std::optional<std::string> categorie;
    std::optional<std::string> onderdeel;
    std::vector<std::string> bestanden;
};

// nullopt after a usage error has been reported.
std::optional<PdfKeuze> LeesArgumenten(const std::vector<std::string>& args, std::ostream& fout) {
    PdfKeuze k;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--lijst" || a == "--categorie" || a == "--onderdeel") {
            if (i + 1 >= args.size()) {
                fout << "zul-cli: " << a << " verwacht een waarde\n";
                return std::nullopt;
            }
            const std::string& waarde = args[++i];
            if (a == "--lijst") {
                k.lijst = waarde;
            } else if (a == "--categorie") {
                k.categorie = waarde;
            } else {
                k.onderdeel = waarde;
            }
        } else if (a.rfind("--", 0) == 0) {
            fout << "zul-cli: onbekende optie " << a << '\n';
            return std::nullopt;
        } else {
            k.bestanden.push_back(a);
        }
    }
    if (std::find(kLijsten.begin(), kLijsten.end(), k.lijst) == kLijsten.end()) {
        fout << "zul-cli: onbekende lijst " << k.lijst << '\n';
        return std::nullopt;
    }
    if (k.bestanden.size() != 2) {
        fout << "zul-cli: pdf verwacht een wedstrijdbestand en een PDF-bestand\n";
        return std::nullopt;
    }
    return k;
}

// The events the names choose; a message and nullopt when a name matches
// nothing.
std::optional<std::vector<OnderdeelPositie>> KiesOpNaam(const TWedstrijd& w, const PdfKeuze& k,
                                                        std::ostream& fout) {
    int categorie = -1;
    if (k.categorie) {
        for (int c = 0; c < w.AantalCategorieen() && categorie < 0; ++c) {
            if (GelijkOngeachtHoofdletters(w.Categorieen[static_cast<std::size_t>(c)]->Naam.view(),
                                           *k.categorie)) {
                categorie = c;
            }
        }
        if (categorie < 0) {
            fout << "zul-cli: de wedstrijd heeft geen categorie \"" << *k.categorie << "\"\n";
            return std::nullopt;
        }
    }
    std::vector<OnderdeelPositie> keuze = afdruk::KiesOnderdelen(w, categorie, -1);
    if (k.onderdeel) {
        std::erase_if(keuze, [&](const OnderdeelPositie& pos) {
            return !GelijkOngeachtHoofdletters(w.OnderdeelNaam(pos.Categorie, pos.Onderdeel),
                                               *k.onderdeel);
        });
        if (keuze.empty()) {
            fout << "zul-cli: geen onderdeel \"" << *k.onderdeel << "\""
                 << (k.categorie ? " in deze categorie" : " in de wedstrijd") << '\n';
            return std::nullopt;
        }
    }
    return keuze;
}

// Fonts need a GUI application; without a display the offscreen platform
// serves, so the caller need not set one.
void ZorgVoorToepassing() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's notes about its environment (no runtime folder and the like)
    // are no concern of the user of a command-line tool.
    qInstallMessageHandler([](QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
        if (soort == QtCriticalMsg || soort == QtFatalMsg) {
            std::fprintf(stderr, "zul-cli: %s\n", qPrintable(tekst));
        }
    });
    static int argc = 1;
    static char naam[] = "zul-cli";
    static char* argv[] = {naam, nullptr};
    static QGuiApplication toepassing(argc, argv);
}

} // namespace

int Pdf(const std::vector<std::string>& args, std::ostream& fout) {
    const std::optional<PdfKeuze> k = LeesArgumenten(args, fout);
    if (!k) {
        return kGebruik;
    }
    if (k->lijst != "deelnemerslijst" && k->lijst != "aantal") {
        fout << "zul-cli: de lijst " << k->lijst << " is nog niet beschikbaar als PDF\n";
        return kFout;
    }
    const std::string& in = k->bestanden[0];
    const std::string& uit = k->bestanden[1];
    PdfGebruiker g(fout, in);
    Programma p(g);
    LeesOpties opties;
    opties.herstel.Opslaan = false;
    if (!LeesWedstrijd(p, in, opties).Gelezen()) {
        return kFout;
    }
    const auto keuze = KiesOpNaam(*p.Wedstrijd, *k, fout);
    if (!keuze) {
        return kFout;
    }
    ZorgVoorToepassing();
    afdruk::Document document;
    document.Titel = p.Wedstrijd->Naam.str();
    afdruk::Afdruk a(document);
    if (k->lijst == "aantal") {
        afdruk::DrukAantalDeelnemers(a, p, *keuze);
    } else {
        afdruk::DrukDeelnemerslijsten(a, p, *keuze);
    }
    if (document.Paginas.empty()) {
        // Events without entries: still a file, one empty page.
        document.Paginas.emplace_back();
    }
    const QString fout_ = afdruk::SchrijfPdf(document, QString::fromStdString(uit));
    if (!fout_.isEmpty()) {
        MeldFout(fout, uit, "het bestand kan niet worden geschreven.");
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
