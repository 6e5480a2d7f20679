#pragma once
// zul-cli pdf: printed lists of a meet as a PDF, without the window.

#include <iosfwd>
#include <string>
#include <vector>

namespace zul::cli {

// Arguments after "pdf": [--lijst SOORT] [--categorie NAAM] [--onderdeel
// NAAM] IN.zul UIT.pdf. Returns 0 when written, 1 when the choice names
// nothing, the list cannot be made yet or a file fails, 2 for wrong use.
int Pdf(const std::vector<std::string>& args, std::ostream& fout);

} // namespace zul::cli
