#pragma once
// zul-cli html: the live results site of a meet, without the window.

#include <iosfwd>
#include <string>
#include <vector>

namespace zul::cli {

// Arguments after "html": IN.zul UITMAP. Returns 0 when the site is
// written, 1 when the meet cannot be read or the folder not written, 2 for
// wrong use.
int Html(const std::vector<std::string>& args, std::ostream& fout);

} // namespace zul::cli
