#include "platform/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

namespace plattform {

namespace fs = std::filesystem;

namespace {

// The file a path names, through links; nothing for a loop of links.
std::optional<fs::path> DurchVerweise(fs::path p) {
  std::error_code fehler;
  for (int i = 0; i < 40; ++i) {
    if (!fs::is_symlink(p, fehler)) return p;
    fs::path ziel = fs::read_symlink(p, fehler);
    if (fehler) return std::nullopt;
    p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
  }
  return std::nullopt;
}

fs::path Ordner(const fs::path& ziel) { return ziel.has_parent_path() ? ziel.parent_path() : fs::path("."); }

// A new file beside the target, with the mode the umask gives, like any new file.
int NeueDateiDaneben(const fs::path& ziel, fs::path& name) {
  for (int n = 0; n < 100; ++n) {
    name = Ordner(ziel) / Dateien::Zwischenname(ziel.filename().string(), ::getpid(), n);
    const int d = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (d >= 0 || errno != EEXIST) return d;
  }
  return -1;
}

// The start of every name Zwischenname gives for the target: the target's
// name as a number, the same in every run of the program (FNV-1a).
std::string Zwischenkopf(const std::string& zielname) {
  std::uint64_t streuwert = 14695981039346656037u;
  for (unsigned char c : zielname) streuwert = (streuwert ^ c) * 1099511628211u;
  char hex[16];
  for (int i = 15; i >= 0; --i, streuwert >>= 4) hex[i] = "0123456789abcdef"[streuwert & 15];
  return ".figurat-" + std::string(hex, sizeof hex) + "-";
}

// The name of try nummer of the process's write, after the target's kopf.
std::string MitNummer(const std::string& kopf, long prozess, int nummer) {
  return kopf + std::to_string(prozess) + "-" + std::to_string(nummer);
}

// Whether a file of that name is what a write of the target left and that
// write is over: one of this process, which writes one file at a time, or one
// of a process that is gone. A write still running elsewhere keeps its file.
// kopf is the target's Zwischenkopf.
bool IstRest(const std::string& name, const std::string& kopf) {
  if (name.compare(0, kopf.size(), kopf) != 0) return false;
  long prozess = 0;
  int nummer = 0;
  const char* ende = name.data() + name.size();
  const auto [p, fehler] = std::from_chars(name.data() + kopf.size(), ende, prozess);
  if (fehler != std::errc() || p == ende || *p != '-' || std::from_chars(p + 1, ende, nummer).ec != std::errc())
    return false;
  // Only the names this service makes, digit for digit.
  if (name != MitNummer(kopf, prozess, nummer)) return false;
  if (prozess <= 0 || prozess > std::numeric_limits<pid_t>::max()) return false;
  const auto pid = static_cast<pid_t>(prozess);
  return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// Removes what earlier writes of the target left when they were killed part-way.
void ResteEntfernen(const fs::path& ziel) {
  const std::string kopf = Zwischenkopf(ziel.filename().string());
  std::error_code fehler;
  for (fs::directory_iterator i(Ordner(ziel), fehler), ende; !fehler && i != ende; i.increment(fehler)) {
    std::error_code art;
    if (IstRest(i->path().filename().string(), kopf) &&
        i->symlink_status(art).type() == fs::file_type::regular)
      ::unlink(i->path().c_str());
  }
}

void OrdnerSichern(const fs::path& ziel) {
  const int d = ::open(Ordner(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  ::fsync(d);
  ::close(d);
}

}  // namespace

std::string Dateien::Zwischenname(const std::string& zielname, long prozess, int nummer) {
  return MitNummer(Zwischenkopf(zielname), prozess, nummer);
}

Dateien::Lesen Dateien::Lese(const std::string& pfad, std::string& text) const {
  // Without waiting: a pipe without a writer would hold the open for good.
  const int d = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (d < 0) return Lesen::Unlesbar;
  struct stat info {};
  std::string inhalt;
  Lesen ergebnis = Lesen::Gelesen;
  if (::fstat(d, &info) != 0 || !S_ISREG(info.st_mode)) {
    ergebnis = Lesen::Unlesbar;
  } else if (static_cast<std::uintmax_t>(info.st_size) > hoechstgroesse_) {
    ergebnis = Lesen::ZuGross;
  } else {
    inhalt.reserve(static_cast<std::size_t>(info.st_size));
    // One byte beyond the limit tells a file that grew from one that fits.
    char puffer[1 << 16];
    while (ergebnis == Lesen::Gelesen) {
      const std::size_t frei = hoechstgroesse_ + 1 - inhalt.size();
      const ssize_t n = ::read(d, puffer, frei < sizeof puffer ? frei : sizeof puffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno != EINTR) ergebnis = Lesen::Unlesbar;
        continue;
      }
      inhalt.append(puffer, static_cast<std::size_t>(n));
      if (inhalt.size() > hoechstgroesse_) ergebnis = Lesen::ZuGross;
    }
  }
  ::close(d);
  if (ergebnis == Lesen::Gelesen) text = std::move(inhalt);
  return ergebnis;
}

bool Dateien::Schreibe(const std::string& pfad, const std::string& text) {
  const std::optional<fs::path> ziel = DurchVerweise(pfad);
  if (!ziel) return false;
  struct stat alt {};
  const bool gab = ::stat(ziel->c_str(), &alt) == 0;
  // A device or a folder is not replaced by a file. Nor is a file that may
  // not be written, though the folder would let the rename replace it; one
  // that has no write bit at all counts as protected for root as well.
  if (gab && (!S_ISREG(alt.st_mode) || ::faccessat(AT_FDCWD, ziel->c_str(), W_OK, AT_EACCESS) != 0 ||
              (alt.st_mode & 0222) == 0))
    return false;

  ResteEntfernen(*ziel);
  fs::path neu;
  const int d = NeueDateiDaneben(*ziel, neu);
  if (d < 0) return false;
  // The replaced file's permissions; the owner stays the writer's.
  if (gab) ::fchmod(d, alt.st_mode & 07777);
  bool ok = true;
  for (std::size_t geschrieben = 0; ok && geschrieben < text.size();) {
    const long n = SchreibeTeil(d, text.data() + geschrieben, text.size() - geschrieben);
    if (n > 0)
      geschrieben += static_cast<std::size_t>(n);
    else
      ok = n < 0 && errno == EINTR;
  }
  ok = ok && ::fsync(d) == 0;
  ok = ::close(d) == 0 && ok;
  ok = ok && ::rename(neu.c_str(), ziel->c_str()) == 0;
  if (!ok) {
    ::unlink(neu.c_str());
    return false;
  }
  OrdnerSichern(*ziel);
  return true;
}

long Dateien::SchreibeTeil(int datei, const char* daten, std::size_t anzahl) {
  return static_cast<long>(::write(datei, daten, anzahl));
}

}  // namespace plattform
