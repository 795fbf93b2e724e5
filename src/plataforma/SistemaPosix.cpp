/*
 * POSIX answers to the system queries. CriaEConferePastaPrivada only fills the PastaPrivada fields
 * and leaves the verdict to serve().
 */
#include "plataforma/Sistema.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

bool SaidaErrosNoTerminal() { return ::isatty(STDERR_FILENO) != 0; }

std::string PastaDadosUsuario() {
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls back to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    if (const char* casa = std::getenv("HOME"); casa && *casa) return std::string(casa) + "/.local/share";
    return std::string();
}

bool PrecisaPastaTravasMotor() { return true; }

PastaPrivada CriaEConferePastaPrivada(const std::string& caminho) {
    PastaPrivada p;
    if (::mkdir(caminho.c_str(), 0700) != 0 && errno != EEXIST) {
        p.erroCriacao = errno;
        return p;
    }
    struct stat st {};
    // lstat does not follow a link, so a symbolic link is reported as atalho rather than as its
    // target.
    if (::lstat(caminho.c_str(), &st) != 0) {
        p.erroExame = errno;
        return p;
    }
    p.atalho = S_ISLNK(st.st_mode);
    p.pasta = S_ISDIR(st.st_mode);
    p.dono = unsigned(st.st_uid);
    p.doUsuario = st.st_uid == ::getuid();
    p.modo = unsigned(st.st_mode & 0777);
    // Any group or other permission bit fails it: 0700 passes, 0750 does not.
    p.soDoUsuario = (st.st_mode & 0077) == 0;
    return p;
}

unsigned IdUsuario() { return unsigned(::getuid()); }

}  // namespace plataforma
