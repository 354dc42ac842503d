// Faults injected into the system calls of one run of the program, preloaded by the fault
// catalogue (posix_fehler_umgebung.sh). STOERUNG chooses the fault, STOERUNG_PFAD the file it
// concerns, as the program opens it; writes are disturbed on standard output:
//   verschwinden  the file is deleted right before the program opens it
//   lesefehler    reading the file fails with EIO once its first line has been read
//   unterbrochen  every other read of the file and write to standard output fails with
//                 EINTR before doing anything
//   kurz          every write to standard output takes at most 7 bytes
//   voll          the disk is full for the new file that replacing the file STOERUNG_PFAD
//                 writes beside it (".NAME.XXXXXX", NAME the last part of the path): every
//                 write to it fails with ENOSPC
// The program opens files with open(), which is all that needs watching; the new file of a
// replace comes from mkostemp(), whose open() the C library makes inside, so it is known by
// its name.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

int gestoertesFd = -1;
std::size_t gelesen = 0;
unsigned lesen = 0;
unsigned schreiben = 0;

bool Art(const char* art) {
    const char* wert = std::getenv("STOERUNG");
    return wert != nullptr && std::strcmp(wert, art) == 0;
}

bool IstPfad(const char* pfad) {
    const char* wert = std::getenv("STOERUNG_PFAD");
    return wert != nullptr && pfad != nullptr && std::strcmp(wert, pfad) == 0;
}

// The function of the C library that this one stands in front of.
template <typename F>
F Echt(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int Oeffnen(const char* pfad, int flags, mode_t modus) {
    if (IstPfad(pfad) && Art("verschwinden")) ::unlink(pfad);
    static const auto echt = Echt<int (*)(const char*, int, ...)>("open");
    const int fd = echt(pfad, flags, modus);
    if (IstPfad(pfad)) gestoertesFd = fd;
    return fd;
}

// Whether fd is open on the new file beside STOERUNG_PFAD that a replace writes.
bool IstNeueDatei(int fd) {
    const char* ziel = std::getenv("STOERUNG_PFAD");
    if (ziel == nullptr || fd <= STDERR_FILENO) return false;
    std::string_view name(ziel);
    name.remove_prefix(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
    char pfad[4096];
    const std::string verweis = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t laenge = ::readlink(verweis.c_str(), pfad, sizeof pfad);
    if (laenge <= 0) return false;
    std::string_view offen(pfad, static_cast<std::size_t>(laenge));
    offen.remove_prefix(offen.rfind('/') + 1);
    // ".NAME." and the six characters mkostemp() put in place of XXXXXX.
    return offen.size() == name.size() + 8 && offen.front() == '.' &&
           offen.substr(1, name.size()) == name && offen[name.size() + 1] == '.';
}

}  // namespace

// The C library's own declarations name the parameters with reserved names.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int open(const char* pfad, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t modus = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return Oeffnen(pfad, flags, modus);
}

ssize_t read(int fd, void* puffer, size_t anzahl) {
    static const auto echt = Echt<ssize_t (*)(int, void*, size_t)>("read");
    if (fd == gestoertesFd && Art("unterbrochen") && lesen++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    if (fd == gestoertesFd && Art("lesefehler")) {
        constexpr std::size_t ersteZeile = 18;
        if (gelesen >= ersteZeile) {
            errno = EIO;
            return -1;
        }
        const ssize_t n = echt(fd, puffer, std::min(anzahl, ersteZeile - gelesen));
        if (n > 0) gelesen += static_cast<std::size_t>(n);
        return n;
    }
    return echt(fd, puffer, anzahl);
}

ssize_t write(int fd, const void* puffer, size_t anzahl) {
    static const auto echt = Echt<ssize_t (*)(int, const void*, size_t)>("write");
    if (fd == STDOUT_FILENO && Art("unterbrochen") && schreiben++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    if (fd == STDOUT_FILENO && Art("kurz")) anzahl = std::min<size_t>(anzahl, 7);
    if (Art("voll") && IstNeueDatei(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return echt(fd, puffer, anzahl);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
