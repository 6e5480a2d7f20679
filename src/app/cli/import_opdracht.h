#pragma once
// zul-cli import [--sysfiles MAP] FILE.zim|FILE.zii IN.zul OUT.zul: the
// entry file read into the meet IN, written to OUT; the log on standard
// output. IN is never written.

#include <iosfwd>
#include <string>
#include <vector>

namespace zul::cli {

// Exit codes as the other commands: kGoed when OUT was written, kFout for
// an entry file or meet that cannot be read or an unwritable OUT,
// kGebruik for wrong use.
int Importeer(const std::vector<std::string>& args, std::ostream& uit, std::ostream& fout);

} // namespace zul::cli
