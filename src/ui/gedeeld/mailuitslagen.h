#pragma once
// Sends the meet's results to the federation: the mail is prepared from
// the meet data and handed to the desktop's mail client through
// xdg-email, where the user reviews and sends it.

#include <functional>

#include "io/mail.h"
#include "model/programma.h"

class QWidget;

namespace zul {

inline constexpr const char* kMailOpslaanVraag =
    "De wedstrijd heeft wijzigingen die nog niet zijn opgeslagen. Wilt u de wedstrijd eerst "
    "opslaan, zodat de bijlage de uitslagen bevat die u nu ziet?";
inline constexpr const char* kMailNooitOpgeslagen =
    "Deze wedstrijd is nog nooit opgeslagen. De e-mail wordt daarom zonder wedstrijdbestand als "
    "bijlage klaargezet.";

// The message when no mail client could be started.
std::string MailMisluktTekst(std::string_view waarom, std::string_view adres);

// Hands the request to xdg-email (found on PATH) as separate arguments,
// never through a shell. 0 when the mail client took it; otherwise a
// non-zero code and `waarom` says, in Dutch, what went wrong.
int VerstuurMail(QWidget* ouder, const MailVerzoek& verzoek, std::string* waarom = nullptr);

// The "Email uitslagen" command. Unsaved changes: asks whether to save
// first (Ja: slaOp(), and stops when that fails; Annuleren: stops). A meet
// never saved: says the mail goes without attachment. Then builds and
// sends the mail, and says so when no mail client could be started.
// True when the mail was handed over.
bool MailUitslagen(Programma& p, QWidget* ouder, const std::function<bool()>& slaOp,
                   const MailInstellingen& instellingen = {});

} // namespace zul
