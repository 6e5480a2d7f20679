#pragma once
// The results mail to the federation: the request (recipient, subject,
// body, attachments) made from the open meet, and its form as the
// arguments of the desktop's mail hand-over, xdg-email.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/programma.h"

namespace zul {

// The federation's results mailbox; a setting with this default, as the
// web site and the support address.
inline constexpr const char* kUitslagenAdres = "uitslagen@orva.nl";

struct MailInstellingen {
    std::string UitslagenAdres = kUitslagenAdres;
};

// name=value lines: "to", "subject", "body", "attachment0", ...
using MailVerzoek = std::vector<std::pair<std::string, std::string>>;

// The value of a name; empty when the request has none.
std::string MailWaarde(const MailVerzoek& verzoek, std::string_view naam);
// "attachment0", "attachment1", ... up to the first one that is empty.
std::vector<std::string> MailBijlagen(const MailVerzoek& verzoek);

// The results of the open meet to `adres`, with the meet file as it was
// last saved (no attachment when it never was).
MailVerzoek UitslagenMailVerzoek(const TWedstrijd& w, const std::string& bestandsNaam,
                                 const std::string& adres);

// The arguments of xdg-email: texts in UTF-8, subject, body, each
// attachment, and the address last (left out when there is none).
std::vector<std::string> XdgEmailArgumenten(const MailVerzoek& verzoek);

} // namespace zul
