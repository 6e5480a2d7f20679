/*
 * Reads files into memory, whole under a size bound or only their beginning, and replaces files so
 * that the old content stays in place until the new is complete. Reading goes through
 * InvoerBestand, which owns the descriptor and remembers how reading ended. Writing goes to a
 * temporary beside the target, which is flushed, closed and then renamed over it. The temporary's
 * name carries the process id, so a later save can remove what an ended process left behind.
 * Causes travel as errno values, which are turned into Dutch text at the end.
 */
#include "io/bestand.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace zul {

namespace {

namespace fs = std::filesystem;

// Reads come in blocks of this size when the file does not tell its size.
constexpr std::size_t kBlok = 64 * 1024;

// The folder a file goes into; "." for a bare name.
fs::path MapVan(const fs::path& doel) {
    return doel.has_parent_path() ? doel.parent_path() : fs::path(".");
}

// The leading dot hides the temporary in ordinary listings. "uitslag.dat" gives
// ".uitslag.dat.tmp-".
std::string TijdelijkVoorvoegsel(const fs::path& doel) {
    return "." + doel.filename().string() + ".tmp-";
}

// The process id in a temporary's name, when the name is one of `doel`.
std::optional<int> ProcesVan(std::string_view naam, std::string_view voorvoegsel) {
    if (naam.substr(0, voorvoegsel.size()) != voorvoegsel) {
        return std::nullopt;
    }
    naam.remove_prefix(voorvoegsel.size());
    int proces = 0;
    const auto [eind, fout] = std::from_chars(naam.data(), naam.data() + naam.size(), proces);
    // "4711-3" gives 4711, while "4711" without a dash and "x-1" are refused. Zero and negative
    // numbers must not get through, because kill takes those as process groups.
    if (fout != std::errc() || eind == naam.data() || eind == naam.data() + naam.size() ||
        *eind != '-' || proces <= 0) {
        return std::nullopt;
    }
    return proces;
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means it does exist
// but belongs to another user, so it counts as alive.
bool ProcesLeeft(int proces) { return ::kill(proces, 0) == 0 || errno == EPERM; }

// Makes the rename itself last through a power cut. Failure is ignored, since the new file is
// already in place by then.
void SynchroniseerMap(const fs::path& doel) {
    const auto map = MapVan(doel);
    const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool Faal(int* fout, int waarde) {
    if (fout != nullptr) {
        *fout = waarde;
    }
    return false;
}

// A linked meet file is replaced where the link points, not the link.
fs::path EchtDoel(const std::string& pad) {
    std::error_code fout;
    // canonical gives an empty path for a link that points nowhere, which SchrijfBestandVeiligDoor
    // reports as ENOENT.
    return fs::is_symlink(pad, fout) ? fs::canonical(pad, fout) : fs::path(pad);
}

} // namespace

// Does not report failure by exception for the system calls: the outcome is in the status, and an
// opened descriptor stays with the object until the destructor.
InvoerBestand::InvoerBestand(const std::string& pad) {
    fd_ = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        const int fout = errno;
        Mislukt(fout == ENOENT || fout == ENOTDIR ? BestandStatus::Ontbreekt
                                                  : BestandStatus::NietTeOpenen,
                fout);
        return;
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the answer is about the very file that will be
    // read.
    if (::fstat(fd_, &info) != 0) {
        Mislukt(BestandStatus::NietTeOpenen, errno);
        return;
    }
    // Reading a pipe or a device could block or never end.
    if (!S_ISREG(info.st_mode)) {
        Mislukt(BestandStatus::GeenGewoonBestand, S_ISDIR(info.st_mode) ? EISDIR : 0);
        return;
    }
    // Some files, such as those under /proc, report size 0 yet have content; LeesRest therefore
    // takes 0 as unknown, not as empty.
    grootte_ = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

InvoerBestand::~InvoerBestand() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool InvoerBestand::Mislukt(BestandStatus status, int fout) {
    status_ = status;
    fout_ = fout;
    return false;
}

// Appends at most `n` bytes to `doel`. Reaching the end early is no failure: asking 100 with 40
// left adds 40 and returns true, so the caller must look at the size. After a read error the bytes
// already received are kept.
bool InvoerBestand::Lees(std::size_t n, std::string& doel) {
    if (!Goed()) {
        return false;
    }
    const std::size_t begin = doel.size();
    doel.resize(begin + n);
    std::size_t gelezen = 0;
    while (gelezen < n) {
        const ssize_t r = ::read(fd_, doel.data() + begin + gelezen, n - gelezen);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            const int fout = errno;
            doel.resize(begin + gelezen);
            return Mislukt(BestandStatus::Leesfout, fout);
        }
        if (r == 0) {
            break;
        }
        gelezen += static_cast<std::size_t>(r);
    }
    doel.resize(begin + gelezen);
    return true;
}

// What `doel` already holds counts towards the bound, so a caller can first read a beginning with
// Lees and then the rest.
bool InvoerBestand::LeesRest(std::size_t maximum, std::string& doel) {
    if (!Goed()) {
        return false;
    }
    if (grootte_ > maximum || doel.size() > maximum) {
        return Mislukt(BestandStatus::TeGroot, EFBIG);
    }
    // One read of the size the file reports and a one-byte read that finds
    // its end; a file that does not tell its size is read in blocks. One
    // byte over the bound is enough to refuse it.
    if (grootte_ > doel.size()) {
        // The extra byte is room for the read that looks for the end, so that it causes no second
        // allocation.
        doel.reserve(grootte_ + 1);
        if (!Lees(grootte_ - doel.size(), doel)) {
            return false;
        }
    }
    std::size_t stap = grootte_ > 0 ? 1 : kBlok;
    while (true) {
        const std::size_t voor = doel.size();
        // With a maximum of 100 and 100 bytes held this asks for one byte, just enough to tell a
        // full file from one that is too large.
        if (!Lees(std::min(stap, maximum + 1 - voor), doel)) {
            return false;
        }
        if (doel.size() > maximum) {
            doel.resize(voor);
            return Mislukt(BestandStatus::TeGroot, EFBIG);
        }
        if (doel.size() == voor) {
            return true;
        }
        // Reached when the file had more than it reported, for instance because it grew; from here
        // on it is read in blocks.
        stap = kBlok;
    }
}

namespace {

// Opens the file, lets `lees` read from it, and hands back what was read
// with how the reading ended.
template <typename F> GelezenBestand LeesMet(const std::string& pad, F&& lees) {
    InvoerBestand bestand(pad);
    GelezenBestand uit;
    // The result of the read is not needed, as the object's status tells it. Inhoud can hold a
    // partial read after a failure, so Status has to be looked at first.
    lees(bestand, uit.Inhoud);
    uit.Status = bestand.Status();
    uit.Fout = bestand.Fout();
    return uit;
}

} // namespace

GelezenBestand LeesBestand(const std::string& pad, std::size_t maximum) {
    return LeesMet(pad, [&](InvoerBestand& b, std::string& doel) { b.LeesRest(maximum, doel); });
}

GelezenBestand LeesBestandsBegin(const std::string& pad, std::size_t n) {
    return LeesMet(pad, [&](InvoerBestand& b, std::string& doel) { b.Lees(n, doel); });
}

// The temporary shares the target's folder because rename does not work across file systems.
// "data/uitslag.dat" with process 4711 and number 3 gives "data/.uitslag.dat.tmp-4711-3".
fs::path TijdelijkBestand(const fs::path& doel, int proces, unsigned volgnummer) {
    return MapVan(doel) /
           (TijdelijkVoorvoegsel(doel) + std::to_string(proces) + "-" + std::to_string(volgnummer));
}

// Cleaning up is a side matter: a folder that cannot be listed or a file that cannot be removed
// does not stop the save.
void RuimVerlatenTijdelijkeOp(const fs::path& doel) {
    const std::string voorvoegsel = TijdelijkVoorvoegsel(doel);
    const int zelf = static_cast<int>(::getpid());
    std::error_code fout;
    fs::directory_iterator it(MapVan(doel), fout);
    for (; !fout && it != fs::directory_iterator(); it.increment(fout)) {
        const std::string naam = it->path().filename().string();
        const std::optional<int> proces = ProcesVan(naam, voorvoegsel);
        // This process's own temporaries are its saves in progress.
        if (proces && *proces != zelf && !ProcesLeeft(*proces)) {
            std::error_code weg;
            fs::remove(it->path(), weg);
        }
    }
}

// write may take less than it was offered: of 10 bytes it can take 6, after which the view holds
// the last 4. On failure errno is left for the caller.
bool SchrijfAlles(int fd, std::string_view inhoud) {
    while (!inhoud.empty()) {
        const ssize_t n = ::write(fd, inhoud.data(), inhoud.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        inhoud.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool KopieerNaar(const std::string& bron, int fd) {
    const int in = ::open(bron.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    // The kernel copies without the data passing through the program; a
    // file system that cannot do that is copied block by block.
    bool goed = true;
    bool inBlokken = false;
    while (true) {
        // The null offsets make the kernel use and advance the positions of both descriptors, so a
        // block copy taking over continues where this one stopped.
        const ssize_t n = ::copy_file_range(in, nullptr, fd, nullptr, std::size_t{1} << 30, 0);
        if (n > 0) {
            continue;
        }
        if (n == 0) {
            break;
        }
        if (errno == EINTR) {
            continue;
        }
        // Only these errors mean that the kernel cannot copy here; another one, such as a full
        // disk, ends the copy as failed.
        inBlokken = errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
        goed = inBlokken;
        break;
    }
    if (inBlokken) {
        std::string blok(kBlok, '\0');
        while (goed) {
            const ssize_t n = ::read(in, blok.data(), blok.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                goed = n == 0;
                break;
            }
            goed = SchrijfAlles(fd, std::string_view(blok.data(), static_cast<std::size_t>(n)));
        }
    }
    // close may change errno, while SchrijfBestandVeiligDoor reads the cause from it after a
    // failed write.
    const int kopieFout = errno;
    ::close(in);
    errno = kopieFout;
    return goed;
}

bool SchrijfBestandVeilig(const std::string& pad, std::string_view inhoud, int* fout) {
    return SchrijfBestandVeiligDoor(
        pad, [inhoud](int fd) { return SchrijfAlles(fd, inhoud); }, fout);
}

bool SchrijfBestandVeiligDoor(const std::string& pad, const BestandsInhoud& schrijf, int* fout) {
    // Shared by all threads, so two saves at the same time in one process get different
    // temporaries.
    static std::atomic<unsigned> teller{0};
    if (pad.empty() || fs::path(pad).filename().empty()) {
        return Faal(fout, EINVAL);
    }
    const fs::path doel = EchtDoel(pad);
    if (doel.empty()) {
        return Faal(fout, ENOENT);
    }
    const std::string doelNaam = doel.string();
    // A read-only meet file is not replaced behind the user's back.
    mode_t modus = 0666;
    struct stat info {};
    if (::stat(doelNaam.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            return Faal(fout, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        }
        // rename needs write permission on the folder only, so without this test a read-only file
        // would be replaced all the same.
        if (::access(doelNaam.c_str(), W_OK) != 0) {
            return Faal(fout, errno);
        }
        // The rename puts a new file in the old one's place, so the old permissions are asked for
        // at creation.
        modus = info.st_mode & 07777;
    }
    RuimVerlatenTijdelijkeOp(doel);
    const std::string tijdelijk =
        TijdelijkBestand(doel, static_cast<int>(::getpid()), teller.fetch_add(1)).string();
    // O_EXCL makes an existing file of this name an error instead of writing into it.
    const int fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
    if (fd < 0) {
        return Faal(fout, errno);
    }
    int stapFout = 0;
    try {
        // The content must reach the disk before the rename, or a power cut could leave the new
        // name on an incomplete file. A writer that fails without setting errno is reported as
        // EIO.
        if (!schrijf(fd) || ::fsync(fd) != 0) {
            stapFout = errno != 0 ? errno : EIO;
        }
    } catch (...) {
        ::close(fd);
        ::unlink(tijdelijk.c_str());
        throw;
    }
    // Closes after a failed write too, but keeps the earlier cause. close itself can still report
    // a delayed write error.
    if (::close(fd) != 0 && stapFout == 0) {
        stapFout = errno;
    }
    // Replaces the target in one step, and only when everything before it succeeded; otherwise the
    // old file stays as it was.
    if (stapFout == 0 && ::rename(tijdelijk.c_str(), doelNaam.c_str()) != 0) {
        stapFout = errno;
    }
    if (stapFout != 0) {
        ::unlink(tijdelijk.c_str());
        return Faal(fout, stapFout);
    }
    SynchroniseerMap(doel);
    return true;
}

std::string FoutOorzaak(int fout) {
    switch (fout) {
    case ENOSPC:
    case EDQUOT: return "de schijf is vol";
    case EROFS: return "alleen lezen";
    case EACCES:
    case EPERM: return "geen toestemming";
    case ENOENT:
    case ENOTDIR: return "de map bestaat niet";
    case EISDIR: return "het is een map";
    case ENAMETOOLONG: return "de naam is te lang";
    case EIO: return "een leesfout of schrijffout van de schijf";
    default: return "systeemfout " + std::to_string(fout) + " (" + std::strerror(fout) + ")";
    }
}

// The status decides first; only for opening and read errors does the errno value give the text,
// and for a file that is not regular it tells a folder from the rest.
std::string LeesOorzaak(BestandStatus status, int fout) {
    switch (status) {
    case BestandStatus::Gelezen: return "";
    case BestandStatus::Ontbreekt: return "het bestand bestaat niet";
    case BestandStatus::GeenGewoonBestand:
        return fout == EISDIR ? "het is een map" : "het is geen gewoon bestand";
    case BestandStatus::TeGroot:
        return "het bestand is groter dan " + std::to_string(kGrootsteBestand / (1024 * 1024)) +
               " MB";
    case BestandStatus::NietTeOpenen:
    case BestandStatus::Leesfout: return FoutOorzaak(fout);
    }
    return FoutOorzaak(fout);
}

} // namespace zul
