#include "events/leeftijdsfactor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/categorie.h"

namespace zul {
namespace {

// Runs a test under a Turkish C locale, where std::tolower('I') is the
// dotless i and not 'i', so any compare built on <cctype> misses
// "MEISJES". An installed one is used; otherwise one is compiled into a
// temporary folder with localedef (glibc looks there through LOCPATH).
class TurkseLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        vorige_ = std::setlocale(LC_ALL, nullptr);
        if (Kies()) {
            return;
        }
        map_ = std::filesystem::path(::testing::TempDir()) /
               ("zul-tr-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(map_);
        const std::string opdracht = "localedef -i tr_TR -f ISO-8859-9 '" +
                                     (map_ / "tr_TR.ISO-8859-9").string() + "' >/dev/null 2>&1";
        const int uitkomst = std::system(opdracht.c_str());
        ::setenv("LOCPATH", map_.c_str(), 1);
        if (!Kies()) {
            GTEST_SKIP() << "no Turkish locale installed, and localedef could not make one ("
                         << uitkomst << ")";
        }
    }

    void TearDown() override {
        std::setlocale(LC_ALL, vorige_.c_str());
        if (!map_.empty()) {
            ::unsetenv("LOCPATH");
            std::error_code genegeerd;
            std::filesystem::remove_all(map_, genegeerd);
        }
    }

  private:
    static bool Kies() {
        for (const char* naam : {"tr_TR.ISO-8859-9", "tr_TR.iso88599", "tr_TR.UTF-8", "tr_TR"}) {
            if (std::setlocale(LC_ALL, naam) != nullptr && std::tolower('I') != 'i') {
                return true;
            }
        }
        return false;
    }

    std::string vorige_;
    std::filesystem::path map_;
};

TCategorie ZelfAangemaakt(const char* naam, std::uint8_t geslacht, const char* gelijkAan) {
    TCategorie c(naam);
    c.ZelfAangemaakt = 1;
    c.Geslacht = geslacht;
    c.GelijkAanCategorie = gelijkAan;
    return c;
}

TEST_F(TurkseLocale, HoofdlettersInDeCategorieNaamTellenNiet) {
    struct {
        const char* naam;
        Sekse sekse;
    } const gevallen[] = {
        {"MEISJES", Sekse::Vrouw},
        {"meisjes junioren A", Sekse::Vrouw},
        {"MEISJES JUNIOREN D", Sekse::Vrouw},
        {"VROUWEN MASTERS", Sekse::Vrouw},
        {"JONGENS", Sekse::Man},
        {"MANNEN SENIOREN", Sekse::Man},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(SekseVanNaam(g.naam), g.sekse) << g.naam;
    }

    // A user-made category whose own `Geslacht` (0, "Man") would pick the
    // men's tables is scored on the table its base name stands for.
    EXPECT_EQ(SekseVanCategorie(ZelfAangemaakt("Meisjes D 2e divisie", 0, "MEISJES JUNIOREN D")),
              Sekse::Vrouw);
}

} // namespace
} // namespace zul
