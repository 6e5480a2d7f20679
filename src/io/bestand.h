#pragma once
// Files on disk: reading with checked reads and a size bound, and
// replacing a file without ever leaving a torn one. Nothing here throws;
// every failure comes back with the system's error number, which
// FoutOorzaak names in Dutch.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zul {

// The largest file the program reads: far above any real meet (200,000
// entries take about 25 MB), so that a foreign or runaway file is refused
// before it fills the memory.
inline constexpr std::size_t kGrootsteBestand = std::size_t{256} * 1024 * 1024;

enum class BestandStatus {
    Gelezen,
    Ontbreekt,         // no such file
    GeenGewoonBestand, // a folder, a device or a pipe
    NietTeOpenen,      // it exists but cannot be opened (no permission, ...)
    Leesfout,          // an input/output error while reading
    TeGroot,           // larger than the bound
};

// A file opened for reading. Every read is checked and none throws; after
// a failure Status() says what went wrong and Fout() holds errno.
class InvoerBestand {
  public:
    explicit InvoerBestand(const std::string& pad);
    ~InvoerBestand();
    InvoerBestand(const InvoerBestand&) = delete;
    InvoerBestand& operator=(const InvoerBestand&) = delete;

    BestandStatus Status() const { return status_; }
    bool Goed() const { return status_ == BestandStatus::Gelezen; }
    int Fout() const { return fout_; }
    // The size the file system reports (0 for files that do not tell).
    std::size_t Grootte() const { return grootte_; }

    // Appends up to `n` further bytes to `doel`, fewer at the end of the
    // file. False on a read error; what was read before it stays in `doel`.
    bool Lees(std::size_t n, std::string& doel);
    // Appends the rest of the file; fails with TeGroot, reading nothing
    // more, when the file would end up over `maximum` bytes in `doel`.
    bool LeesRest(std::size_t maximum, std::string& doel);

  private:
    bool Mislukt(BestandStatus status, int fout);

    int fd_ = -1;
    BestandStatus status_ = BestandStatus::Gelezen;
    int fout_ = 0;
    std::size_t grootte_ = 0;
};

struct GelezenBestand {
    BestandStatus Status = BestandStatus::Gelezen;
    int Fout = 0;
    // What was read; after a read error, the part before it.
    std::string Inhoud;

    bool Gelezen() const { return Status == BestandStatus::Gelezen; }
};

// The whole file, at most `maximum` bytes.
GelezenBestand LeesBestand(const std::string& pad, std::size_t maximum = kGrootsteBestand);
// Only the first `n` bytes (fewer when the file is shorter).
GelezenBestand LeesBestandsBegin(const std::string& pad, std::size_t n);

// Replaces the file at `pad` with `inhoud` without ever leaving a torn
// file: temporary file in the same folder, flush, rename. False when any
// step fails; the previous file is then untouched, and `fout`, when
// given, receives the errno of the step that failed. Temporaries of the
// same target left by a save whose process is gone are removed first.
bool SchrijfBestandVeilig(const std::string& pad, std::string_view inhoud, int* fout = nullptr);
// The same with the content written by `schrijf` into the open temporary
// file; it gives false, with errno set, when writing failed. An exception
// out of it removes the temporary file and goes on.
using BestandsInhoud = std::function<bool(int fd)>;
bool SchrijfBestandVeiligDoor(const std::string& pad, const BestandsInhoud& schrijf,
                              int* fout = nullptr);
// Writes all of `inhoud` to the open file; false, with errno set, on failure.
bool SchrijfAlles(int fd, std::string_view inhoud);
// Copies the file at `bron` into the open file; false, with errno set, on
// failure.
bool KopieerNaar(const std::string& bron, int fd);

// The temporary file a save of `doel` writes first; its name holds the
// writing process's id, so that a later save can tell it was left behind.
std::filesystem::path TijdelijkBestand(const std::filesystem::path& doel, int proces,
                                       unsigned volgnummer);
// Removes the temporaries of `doel` whose writing process no longer runs.
void RuimVerlatenTijdelijkeOp(const std::filesystem::path& doel);

// Why a file operation failed, in Dutch: "de schijf is vol", "alleen
// lezen", "geen toestemming", otherwise the system's own text.
std::string FoutOorzaak(int fout);
// The same for a read that did not succeed.
std::string LeesOorzaak(BestandStatus status, int fout);

} // namespace zul
