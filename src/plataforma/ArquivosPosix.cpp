#include "plataforma/Arquivos.h"

#include "plataforma/Sinais.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

// A máscara só se lê trocando-a; lida uma vez ao carregar o programa, antes de haver threads
// (a geração e o motor do banco criam arquivos noutras threads, e a troca vale para o processo).
const mode_t MASCARA_USUARIO = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}();

// Fecha e apaga o temporário em qualquer saída antecipada.
struct Temporario {
    std::string nome;
    int fd = -1;
    bool renomeado = false;
    ~Temporario() {
        if (fd >= 0) ::close(fd);
        if (!renomeado && !nome.empty()) ::unlink(nome.c_str());
        if (!nome.empty()) EsqueceTemporario(nome.c_str());
    }
};

Gravacao falha(Gravacao::Etapa etapa, int erro, std::int64_t noDisco = 0) {
    Gravacao g;
    g.etapa = etapa;
    g.erro = erro;
    g.noDisco = noDisco;
    return g;
}

}  // namespace

unsigned MascaraPermissoes() { return unsigned(MASCARA_USUARIO); }

Gravacao GravaSubstituindo(const std::string& pasta, const std::string& nome, const char* dados,
                           std::size_t tamanho, int erroSimulado) {
    const std::string final = pasta + '/' + nome;
    Temporario tmp;
    std::string modelo = pasta + "/." + nome + ".XXXXXX";
    tmp.fd = ::mkstemp(modelo.data());
    if (tmp.fd < 0) return falha(Gravacao::Criacao, errno);
    tmp.nome = modelo;
    LembraTemporario(tmp.nome.c_str());
    // mkstemp cria com 0600; o arquivo final segue a máscara do usuário, como um arquivo novo.
    ::fchmod(tmp.fd, 0666 & ~MASCARA_USUARIO);

    std::size_t escritos = 0;
    // Um erro simulado corta a gravação no meio, como um disco que enche.
    const std::size_t limite = erroSimulado ? tamanho / 2 : tamanho;
    while (escritos < limite) {
        const ssize_t n = ::write(tmp.fd, dados + escritos, limite - escritos);
        if (n < 0) {
            if (errno == EINTR) continue;
            return falha(Gravacao::Escrita, errno);
        }
        if (n == 0) return falha(Gravacao::Escrita, ENOSPC);
        escritos += std::size_t(n);
    }
    if (erroSimulado) return falha(Gravacao::Escrita, erroSimulado);
    if (::fsync(tmp.fd) != 0) return falha(Gravacao::Escrita, errno);
    struct stat st {};
    if (::fstat(tmp.fd, &st) != 0) return falha(Gravacao::Escrita, errno);
    if (std::uint64_t(st.st_size) != tamanho) return falha(Gravacao::Incompleta, 0, std::int64_t(st.st_size));
    const int fd = tmp.fd;
    tmp.fd = -1;
    if (::close(fd) != 0) return falha(Gravacao::Escrita, errno);
    if (::rename(tmp.nome.c_str(), final.c_str()) != 0) return falha(Gravacao::NomeFinal, errno);
    tmp.renomeado = true;
    // A troca de nome só está no disco quando a pasta também foi sincronizada.
    SincronizaPasta(pasta);
    return Gravacao{};
}

int ConfereLeitura(const std::string& caminho) {
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int erro = 0;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        erro = EISDIR;
    } else {
        char bloco[8192];
        for (;;) {
            const ssize_t n = ::read(fd, bloco, sizeof bloco);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) erro = errno;
            break;
        }
    }
    ::close(fd);
    return erro;
}

Tipo TipoNoCaminho(const std::string& caminho) {
    struct stat st {};
    if (::lstat(caminho.c_str(), &st) != 0) return Tipo::Nada;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return Tipo::Arquivo;
    return S_ISDIR(st.st_mode) ? Tipo::Pasta : Tipo::Outro;
}

std::vector<std::string> EntradasDaPasta(const std::string& pasta) {
    std::vector<std::string> nomes;
    DIR* d = ::opendir(pasta.c_str());
    if (!d) return nomes;
    while (const dirent* e = ::readdir(d)) {
        const std::string nome = e->d_name;
        if (nome != "." && nome != "..") nomes.push_back(nome);
    }
    ::closedir(d);
    return nomes;
}

int Renomeia(const std::string& de, const std::string& para) {
    return ::rename(de.c_str(), para.c_str()) == 0 ? 0 : errno;
}

int ApagaArquivo(const std::string& caminho) { return ::unlink(caminho.c_str()) == 0 ? 0 : errno; }

int ApagaPastaVazia(const std::string& pasta) { return ::rmdir(pasta.c_str()) == 0 ? 0 : errno; }

int CriaPastaPrivada(const std::string& pasta) { return ::mkdir(pasta.c_str(), 0700) == 0 ? 0 : errno; }

void SincronizaPasta(const std::string& pasta) {
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Trava TravaArquivo(const std::string& caminho) {
    Trava t;
    for (;;) {
        const int fd = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            t.erro = errno;
            t.resultado = ResultadoTrava::Falha;
            return t;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            char texto[32] = {};
            const ssize_t n = ::pread(fd, texto, sizeof texto - 1, 0);
            ::close(fd);
            if (n > 0) t.dono.assign(texto, std::size_t(n));
            t.resultado = ResultadoTrava::EmUso;
            return t;
        }
        // O dono anterior pode ter apagado o arquivo entre o open e o flock: trava o atual.
        struct stat aberto {}, atual {};
        if (::fstat(fd, &aberto) == 0 && ::stat(caminho.c_str(), &atual) == 0 && aberto.st_ino == atual.st_ino &&
            aberto.st_dev == atual.st_dev) {
            const std::string pid = std::to_string(long(::getpid())) + '\n';
            if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
                // Sem o número do processo a trava vale do mesmo jeito.
            }
            t.alca = fd;
            t.resultado = ResultadoTrava::Travada;
            return t;
        }
        ::close(fd);
    }
}

void SoltaTrava(const std::string& caminho, std::intptr_t alca) {
    ::unlink(caminho.c_str());
    if (alca >= 0) ::close(int(alca));
}

}  // namespace plataforma
