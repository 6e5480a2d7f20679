#pragma once
// zul-cli lynx IN.zul OUTDIR: the photo-finish files (people, start lists,
// schedule) of the meet written into OUTDIR, made when missing.
// zul-cli lif IN.zul FILE.lif OUT.zul: one result of the timing system read
// into the meet as the results page stores it, written to OUT; the lines
// that could not be placed are listed on standard output. IN is never
// written by either.

#include <iosfwd>
#include <string>
#include <vector>

namespace zul::cli {

// kGoed when the files were written, kFout for a meet that cannot be read
// or a folder that cannot be written, kGebruik for wrong use.
int Lynx(const std::vector<std::string>& args, std::ostream& fout);

// kGoed when OUT was written (lines that could not be placed are reported,
// the others stored); kFout for a meet or result file that cannot be read,
// a result whose event, round or heat the meet does not have (OUT is then
// not written), or an unwritable OUT; kGebruik for wrong use.
int Lif(const std::vector<std::string>& args, std::ostream& uit, std::ostream& fout);

} // namespace zul::cli
