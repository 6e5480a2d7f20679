#pragma once
// zul-cli export: a meet written by an export template, without the window.

#include <iosfwd>
#include <string>
#include <vector>

namespace zul::cli {

// Arguments after "export": TEMPLATE.zex IN.zul OUT. Writes exactly what
// the export dialog writes. Returns 0 when written; 1 when the template is
// missing or short, the meet cannot be read or the target cannot be
// written (and then no target is left); 2 for wrong use.
int Export(const std::vector<std::string>& args, std::ostream& fout);

} // namespace zul::cli
