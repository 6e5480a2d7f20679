/*
 * Turns the arguments of a command into one printed list of a meet and writes it as a PDF. Pdf
 * works in a fixed order: LeesArgumenten checks the wording, the label format and the meet are
 * read, the names given are looked up in that meet, and last the pages are built and written.
 * Wrong use ends in kGebruik before any file is opened; what fails later ends in kFout. The output
 * is not touched until the lookups have succeeded, so a mistyped name leaves an existing PDF as it
 * was.
 */
#include "pdf_opdracht.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ostream>

#include "io/etiketbestand.h"
#include "io/meetbestand.h"
#include "opdrachten.h"
#include "output/afdruk.h"
#include "output/afdrukkeuze.h"
#include "output/deelnemerslijst.h"
#include "output/schilder.h"

namespace zul::cli {

namespace {

// The names of the lists, in the order of afdruk::Lijst.
constexpr std::array kLijsten{"jurylijst", "uitslagen", "deelnemerslijst", "etiketten",
                              "diplomas",  "aantal",    "competitiestand", "tijdschema"};

// The choice as typed: names stay text here, because they can only be looked up once the meet is
// loaded. An empty optional means the option was not given, which is not the same as an option
// given with an empty name.
struct PdfKeuze {
    afdruk::Lijst lijst = afdruk::Lijst::Uitslagen;
    std::optional<std::string> categorie;
    std::optional<std::string> onderdeel;
    std::optional<std::string> ronde;
    std::optional<std::string> etiket;
    int diploma = 0;
    // Exactly two after LeesArgumenten succeeds: the meet first, then the PDF. Pdf indexes them
    // without a further check.
    std::vector<std::string> bestanden;
};

// nullopt after a usage error has been reported.
std::optional<PdfKeuze> LeesArgumenten(const std::vector<std::string>& args, std::ostream& fout) {
    PdfKeuze k;
    // Options and file names may be mixed in any order, and an option given twice keeps its last
    // value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--lijst" || a == "--categorie" || a == "--onderdeel" || a == "--ronde" ||
            a == "--etiket" || a == "--diploma") {
            if (i + 1 >= args.size()) {
                fout << "zul-cli: " << a << " verwacht een waarde\n";
                return std::nullopt;
            }
            // The next argument is taken as the value whatever it looks like, so a name that
            // itself begins with "--" can be given. Moving `i` on here keeps the loop from reading
            // the value again as a file name.
            const std::string& waarde = args[++i];
            if (a == "--lijst") {
                const auto* gevonden = std::find(kLijsten.begin(), kLijsten.end(), waarde);
                if (gevonden == kLijsten.end()) {
                    fout << "zul-cli: onbekende lijst " << waarde << '\n';
                    return std::nullopt;
                }
                // The position found is the enum value: "uitslagen" stands at position 1 and so
                // becomes the Lijst of value 1. A list inserted in the enum needs its name at the
                // same place in kLijsten.
                k.lijst = static_cast<afdruk::Lijst>(gevonden - kLijsten.begin());
            } else if (a == "--categorie") {
                k.categorie = waarde;
            } else if (a == "--onderdeel") {
                k.onderdeel = waarde;
            } else if (a == "--ronde") {
                k.ronde = waarde;
            } else if (a == "--etiket") {
                k.etiket = waarde;
            } else if (waarde == "1" || waarde == "2" || waarde == "3") {
                // The user counts from 1 and the program from 0: "2" gives '2' - '1' = 1.
                k.diploma = waarde[0] - '1';
            } else {
                fout << "zul-cli: --diploma verwacht 1, 2 of 3\n";
                return std::nullopt;
            }
        } else if (a.rfind("--", 0) == 0) {
            fout << "zul-cli: onbekende optie " << a << '\n';
            return std::nullopt;
        } else {
            k.bestanden.push_back(a);
        }
    }
    if (k.bestanden.size() != 2) {
        fout << "zul-cli: pdf verwacht een wedstrijdbestand en een PDF-bestand\n";
        return std::nullopt;
    }
    if (k.lijst == afdruk::Lijst::Etiketten && !k.etiket) {
        fout << "zul-cli: etiketten vragen een etiket formaat: --etiket BESTAND.zet\n";
        return std::nullopt;
    }
    // KiesOpNaam quotes the event name when a round is not found, and Pdf calls it only when an
    // event is named. A round on its own would therefore be ignored without a word if it were let
    // through.
    if (k.ronde && !k.onderdeel) {
        fout << "zul-cli: --ronde vraagt ook --onderdeel\n";
        return std::nullopt;
    }
    return k;
}

// The category of this name; a message and nullopt when there is none.
std::optional<int> CategorieOpNaam(const TWedstrijd& w, const std::string& naam,
                                   std::ostream& fout) {
    // The first category that matches wins; the index returned is its place in Categorieen.
    for (int c = 0; c < w.AantalCategorieen(); ++c) {
        if (GelijkOngeachtHoofdletters(w.Categorieen[static_cast<std::size_t>(c)]->Naam.view(),
                                       naam)) {
            return c;
        }
    }
    fout << "zul-cli: de wedstrijd heeft geen categorie \"" << naam << "\"\n";
    return std::nullopt;
}

// The events the names choose, each with the named round or part; a
// message and nullopt when a name matches nothing.
std::optional<std::vector<OnderdeelPositie>> KiesOpNaam(const TWedstrijd& w, const PdfKeuze& k,
                                                        std::ostream& fout) {
    // Stays -1 when no category is named; the events are then sought in the whole meet.
    int categorie = -1;
    if (k.categorie) {
        const std::optional<int> gevonden = CategorieOpNaam(w, *k.categorie, fout);
        if (!gevonden) {
            return std::nullopt;
        }
        categorie = *gevonden;
    }
    std::vector<OnderdeelPositie> keuze = afdruk::KiesOnderdelen(w, categorie, -1);
    if (k.onderdeel) {
        // An event of the same name in several categories stays once for each, so "60m" without a
        // category chooses the 60m of all of them. That is no error; only an empty result is.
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
    if (k.ronde) {
        std::vector<OnderdeelPositie> rondes;
        // `pos` is a copy, so setting its round leaves `keuze` alone until the whole search has
        // succeeded. An event without the named round drops out, and the first round that matches
        // is the one taken. The message below appears only when no event has it.
        for (OnderdeelPositie pos : keuze) {
            const TOnderdeel* onderdeel = OnderdeelOp(w, pos);
            for (int r = 0; onderdeel != nullptr && r < onderdeel->AantalSubOnderdelen(); ++r) {
                if (GelijkOngeachtHoofdletters(onderdeel->SubOnderdeel(r)->Naam.view(), *k.ronde)) {
                    pos.SubOnderdeel = r;
                    rondes.push_back(pos);
                    break;
                }
            }
        }
        if (rondes.empty()) {
            fout << "zul-cli: het onderdeel \"" << *k.onderdeel << "\" heeft geen ronde of deel \""
                 << *k.ronde << "\"\n";
            return std::nullopt;
        }
        keuze = std::move(rondes);
    }
    return keuze;
}

// Fonts need a GUI application; without a display the offscreen platform
// serves, so the caller need not set one.
void ZorgVoorToepassing() {
    // Qt allows one application object at a time. When the caller already has one, it is used, and
    // its platform and message handler stay as they are.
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
    // QGuiApplication keeps a reference to argc and uses argv for as long as it exists, so these
    // must live as long as the application does; plain locals would be gone after this function
    // returns.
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
    const std::string& in = k->bestanden[0];
    const std::string& uit = k->bestanden[1];
    afdruk::AfdrukKeuze keuze;
    keuze.lijst = k->lijst;
    keuze.diplomaFormaat = k->diploma;
    // Read whenever it is given, whichever list is chosen, so an unreadable label format stops the
    // command for other lists too. LeesArgumenten has made sure that labels never come here
    // without one.
    if (k->etiket) {
        const GelezenEtiket etiket = LeesEtiketBestand(*k->etiket);
        if (!etiket.Gelezen()) {
            MeldFout(fout, *k->etiket,
                     etiket.Melding.empty() ? std::string("het bestand bestaat niet.")
                                            : etiket.Melding);
            return kFout;
        }
        keuze.etiket = etiket.Etiket;
    }
    // The load reports its own errors through this user, which is why the return below adds no
    // message.
    AlleenLezenGebruiker g(fout, in);
    Programma p(g);
    if (!LeesWedstrijd(p, in, AlleenLezen()).Gelezen()) {
        return kFout;
    }
    if (k->lijst == afdruk::Lijst::Competitiestanden && !p.Wedstrijd->IsCompetitie()) {
        fout << "zul-cli: de wedstrijd is geen competitie\n";
        return kFout;
    }
    // With an event the exact positions are passed on, already narrowed by category and round.
    // KiesOpNaam looks up the category itself, so the branch below is only for a category alone.
    if (k->onderdeel) {
        const auto posities = KiesOpNaam(*p.Wedstrijd, *k, fout);
        if (!posities) {
            return kFout;
        }
        keuze.posities = *posities;
    } else if (k->categorie) {
        // A category alone is chosen as the dialog chooses it, so that one
        // without events still means that category and no other.
        const std::optional<int> categorie = CategorieOpNaam(*p.Wedstrijd, *k->categorie, fout);
        if (!categorie) {
            return kFout;
        }
        keuze.categorie = *categorie;
    }
    // Before BouwAfdruk, which may need fonts, but after the lookups, so that a wrong name ends
    // the command without starting Qt.
    ZorgVoorToepassing();
    afdruk::Document document;
    document.Titel = p.Wedstrijd->Naam.str();
    afdruk::Afdruk a(document);
    afdruk::BouwAfdruk(a, p, keuze);
    if (document.Paginas.empty()) {
        // A choice without entries: still a file, one empty page.
        document.Paginas.emplace_back();
    }
    // An empty text means success. Otherwise the user gets the fixed message below and not this
    // text.
    const QString fout_ = afdruk::SchrijfPdf(document, QString::fromStdString(uit));
    if (!fout_.isEmpty()) {
        MeldFout(fout, uit, "het bestand kan niet worden geschreven.");
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
