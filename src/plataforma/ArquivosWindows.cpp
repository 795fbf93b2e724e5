/*
 * Windows half of the plataforma file functions. Paths arrive in UTF-8 and go through Largo into
 * the wide Win32 calls, and Win32 error codes become errno values through ErroDoSistema.
 * GravaSubstituindo creates a randomly named temporary with CREATE_NEW, writes it in chunks,
 * flushes it, checks its size and moves it over the final name; the Temporario destructor undoes
 * any early exit. TravaArquivo locks a single byte far from the start of the file, so the process
 * number written at offset 0 stays readable by others, and SoltaTrava closes the handle before
 * deleting.
 */
#include "plataforma/Arquivos.h"

#include "plataforma/Sinais.h"
#include "plataforma/Texto.h"

#include <windows.h>

#include <cerrno>
#include <random>

namespace plataforma {

// Two passes: the first call, with no buffer, returns the UTF-16 length, and the second fills it.
// Example: "ção" is 5 UTF-8 bytes and becomes 3 wide characters. The size is passed explicitly, so
// no terminating null is counted. A failed conversion (n <= 0) yields an empty string.
std::wstring Largo(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring saida(std::size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), saida.data(), n);
    return saida;
}

// Mirror of Largo, from UTF-16 back to UTF-8, with the same two passes and an empty result on
// failure.
std::string Estreito(const std::wstring& utf16) {
    if (utf16.empty()) return std::string();
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string saida(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), saida.data(), n, nullptr, nullptr);
    return saida;
}

// Any code not listed becomes EIO. Sharing and lock violations are reported as EACCES, the same
// cause as a denied permission.
int ErroDoSistema(unsigned long codigo) {
    switch (codigo) {
    case ERROR_SUCCESS: return 0;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    default: return EIO;
    }
}

namespace {

// Must run right after the failing API call, before any other call overwrites GetLastError.
int ultimoErro() { return ErroDoSistema(GetLastError()); }

// O temporário: fechado e apagado em qualquer saída antecipada.
struct Temporario {
    std::string nome;
    HANDLE alca = INVALID_HANDLE_VALUE;
    bool renomeado = false;
    // Closes before deleting, so DeleteFileW does not meet a file this process still holds. An
    // empty name means no temporary was created, so there is nothing to delete or unregister.
    ~Temporario() {
        if (alca != INVALID_HANDLE_VALUE) CloseHandle(alca);
        if (!renomeado && !nome.empty()) DeleteFileW(Largo(nome).c_str());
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

// Seis letras ou dígitos, como o XXXXXX do mkstemp.
std::string sufixoAleatorio() {
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The generator is thread_local, so each thread has its own state. The seed mixes
    // random_device, the process id and the tick count.
    static thread_local std::mt19937 gerador{std::random_device{}() ^ GetCurrentProcessId() ^ GetTickCount()};
    // letras has 62 characters and sizeof counts the null as well: 63 - 2 = 61, so the range 0..61
    // covers every character and never the null.
    std::uniform_int_distribution<int> d(0, int(sizeof letras) - 2);
    std::string s(6, 'X');
    for (char& c : s) c = letras[d(gerador)];
    return s;
}

}  // namespace

unsigned MascaraPermissoes() { return 0; }

Gravacao GravaSubstituindo(const std::string& pasta, const std::string& nome, const char* dados,
                           std::size_t tamanho, int erroSimulado) {
    const std::string final = pasta + '\\' + nome;
    Temporario tmp;
    // Each collision fails with ERROR_FILE_EXISTS and draws a new suffix; any other error stops at
    // once. Share mode 0 keeps anyone else from opening the temporary while it is being written.
    for (int tentativa = 0; tentativa < 100 && tmp.alca == INVALID_HANDLE_VALUE; ++tentativa) {
        const std::string candidato = pasta + "\\." + nome + '.' + sufixoAleatorio();
        tmp.alca = CreateFileW(Largo(candidato).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (tmp.alca != INVALID_HANDLE_VALUE) {
            tmp.nome = candidato;
        } else if (GetLastError() != ERROR_FILE_EXISTS) {
            return falha(Gravacao::Criacao, ultimoErro());
        }
    }
    // All 100 attempts hit existing names.
    if (tmp.alca == INVALID_HANDLE_VALUE) return falha(Gravacao::Criacao, EEXIST);
    // Registered only once the file exists, so that a second signal can delete it.
    LembraTemporario(tmp.nome.c_str());

    std::size_t escritos = 0;
    // A simulated error writes half and then fails. Example: tamanho 10 writes 5 bytes and returns
    // Escrita with that errno.
    const std::size_t limite = erroSimulado ? tamanho / 2 : tamanho;
    while (escritos < limite) {
        const std::size_t resta = limite - escritos;
        // WriteFile takes a DWORD count, so each call is capped at 0x40000000 bytes. A 3 GiB
        // buffer therefore takes three calls instead of a truncated count.
        const DWORD pedaco = resta > 0x40000000u ? 0x40000000u : DWORD(resta);
        DWORD n = 0;
        if (!WriteFile(tmp.alca, dados + escritos, pedaco, &n, nullptr)) return falha(Gravacao::Escrita, ultimoErro());
        // A successful write of zero bytes would loop forever; it is treated as a full disk.
        if (n == 0) return falha(Gravacao::Escrita, ENOSPC);
        escritos += n;
    }
    if (erroSimulado) return falha(Gravacao::Escrita, erroSimulado);
    if (!FlushFileBuffers(tmp.alca)) return falha(Gravacao::Escrita, ultimoErro());
    LARGE_INTEGER noDisco{};
    if (!GetFileSizeEx(tmp.alca, &noDisco)) return falha(Gravacao::Escrita, ultimoErro());
    // Catches a file shorter than what was produced even though every write reported success.
    // noDisco carries the size actually found.
    if (std::uint64_t(noDisco.QuadPart) != tamanho)
        return falha(Gravacao::Incompleta, 0, std::int64_t(noDisco.QuadPart));
    const HANDLE alca = tmp.alca;
    // Cleared before CloseHandle so the destructor does not close the handle a second time. If the
    // close fails, the destructor still deletes the temporary by its name.
    tmp.alca = INVALID_HANDLE_VALUE;
    if (!CloseHandle(alca)) return falha(Gravacao::Escrita, ultimoErro());
    // WRITE_THROUGH: só volta depois que a troca de nome está no disco.
    if (!MoveFileExW(Largo(tmp.nome).c_str(), Largo(final).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return falha(Gravacao::NomeFinal, ultimoErro());
    // Set only after the move, so the destructor never deletes the final name.
    tmp.renomeado = true;
    return Gravacao{};
}

int ConfereLeitura(const std::string& caminho) {
    const std::wstring largo = Largo(caminho);
    const DWORD atributos = GetFileAttributesW(largo.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES) return ultimoErro();
    // Checking the attributes first gives EISDIR for a folder, and ENOENT through the mapping for
    // a path that does not exist.
    if (atributos & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    // Full sharing, so the check does not block other processes. The file is read to the end in 8
    // KiB blocks, and the first error of ReadFile is returned.
    const HANDLE alca = CreateFileW(largo.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (alca == INVALID_HANDLE_VALUE) return ultimoErro();
    int erro = 0;
    char bloco[8192];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(alca, bloco, sizeof bloco, &n, nullptr)) {
            erro = ultimoErro();
            break;
        }
        if (n == 0) break;
    }
    CloseHandle(alca);
    return erro;
}

Tipo TipoNoCaminho(const std::string& caminho) {
    const DWORD atributos = GetFileAttributesW(Largo(caminho).c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES) return Tipo::Nada;
    // Um atalho (ponto de nova análise) conta como arquivo, como no POSIX: nunca se desce nele.
    if (atributos & FILE_ATTRIBUTE_REPARSE_POINT) return Tipo::Arquivo;
    if (atributos & FILE_ATTRIBUTE_DIRECTORY) return Tipo::Pasta;
    if (atributos & FILE_ATTRIBUTE_DEVICE) return Tipo::Outro;
    return Tipo::Arquivo;
}

std::vector<std::string> EntradasDaPasta(const std::string& pasta) {
    std::vector<std::string> nomes;
    WIN32_FIND_DATAW dados;
    // FindFirstFileW already returns the first entry, hence the do/while. A folder that cannot be
    // opened gives an empty list.
    const HANDLE busca = FindFirstFileW(Largo(pasta + "\\*").c_str(), &dados);
    if (busca == INVALID_HANDLE_VALUE) return nomes;
    do {
        const std::wstring nome = dados.cFileName;
        if (nome != L"." && nome != L"..") nomes.push_back(Estreito(nome));
    } while (FindNextFileW(busca, &dados));
    FindClose(busca);
    return nomes;
}

int Renomeia(const std::string& de, const std::string& para) {
    return MoveFileExW(Largo(de).c_str(), Largo(para).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : ultimoErro();
}

int ApagaArquivo(const std::string& caminho) { return DeleteFileW(Largo(caminho).c_str()) ? 0 : ultimoErro(); }

int ApagaPastaVazia(const std::string& pasta) { return RemoveDirectoryW(Largo(pasta).c_str()) ? 0 : ultimoErro(); }

// A pasta herda as permissões da pasta de cima; o perfil do usuário já é só dele.
int CriaPastaPrivada(const std::string& pasta) { return CreateDirectoryW(Largo(pasta).c_str(), nullptr) ? 0 : ultimoErro(); }

// MoveFileExW com MOVEFILE_WRITE_THROUGH já levou a troca ao disco.
void SincronizaPasta(const std::string&) {}

namespace {

// A trava fica num byte bem além do texto: o LockFileEx impede a leitura da faixa travada, e
// quem encontra a pasta ocupada precisa ler o número do processo.
constexpr DWORD POSICAO_TRAVA = 0x7FFFFFF0u;

bool mesmoArquivo(HANDLE alca, const std::wstring& caminho) {
    // Access 0 only queries the file's identity, so the existing lock does not get in the way. A
    // path that no longer exists returns false, and the caller opens again.
    const HANDLE atual = CreateFileW(caminho.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (atual == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    const bool igual = GetFileInformationByHandle(alca, &a) && GetFileInformationByHandle(atual, &b) &&
                       a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
                       a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(atual);
    return igual;
}

}  // namespace

Trava TravaArquivo(const std::string& caminho) {
    Trava t;
    const std::wstring largo = Largo(caminho);
    for (int tentativa = 0;; ++tentativa) {
        // OPEN_ALWAYS creates the file when it is missing. Full sharing lets other processes open
        // it to read the owner.
        const HANDLE alca = CreateFileW(largo.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (alca == INVALID_HANDLE_VALUE) {
            // Um arquivo apagado pelo dono anterior e ainda aberto por alguém recusa a abertura
            // por um instante: tenta de novo antes de desistir.
            if (GetLastError() == ERROR_ACCESS_DENIED && tentativa < 50) {
                // Up to 50 tries 20 ms apart, about one second, before reporting Falha.
                Sleep(20);
                continue;
            }
            t.erro = ultimoErro();
            t.resultado = ResultadoTrava::Falha;
            return t;
        }
        OVERLAPPED posicao{};
        posicao.Offset = POSICAO_TRAVA;
        // Fails at once instead of waiting when another process holds the byte, and the caller
        // gets EmUso.
        if (!LockFileEx(alca, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &posicao)) {
            char texto[32] = {};
            OVERLAPPED inicio{};
            DWORD n = 0;
            // The handle is synchronous, so the offset 0 comes from the OVERLAPPED. At most 31
            // bytes are read, which leaves room for the null in texto.
            if (ReadFile(alca, texto, sizeof texto - 1, &n, &inicio) && n > 0) t.dono.assign(texto, n);
            CloseHandle(alca);
            t.resultado = ResultadoTrava::EmUso;
            return t;
        }
        // O dono anterior pode ter apagado o arquivo entre a abertura e a trava: trava o atual.
        if (mesmoArquivo(alca, largo)) {
            const std::string pid = std::to_string(GetCurrentProcessId()) + "\r\n";
            OVERLAPPED inicio{};
            DWORD n = 0;
            // Back to the start, then SetEndOfFile truncates the file to empty before the process
            // number is written.
            SetFilePointer(alca, 0, nullptr, FILE_BEGIN);
            if (!SetEndOfFile(alca) || !WriteFile(alca, pid.data(), DWORD(pid.size()), &n, &inicio)) {
                // Sem o número do processo a trava vale do mesmo jeito.
            }
            // Stored as an integer; SoltaTrava converts it back to a HANDLE.
            t.alca = reinterpret_cast<std::intptr_t>(alca);
            t.resultado = ResultadoTrava::Travada;
            return t;
        }
        // The path now names another file: this handle is closed and the loop opens the new one.
        CloseHandle(alca);
    }
}

void SoltaTrava(const std::string& caminho, std::intptr_t alca) {
    // Fecha antes de apagar: no Windows um arquivo apagado com alguém o segurando fica
    // pendente e recusa aberturas; quem abriu entre o fechamento e a exclusão confere e reabre.
    if (alca != -1) CloseHandle(reinterpret_cast<HANDLE>(alca));
    // The result is ignored; failing to delete does not undo the release, since the handle is
    // already closed.
    DeleteFileW(Largo(caminho).c_str());
}

}  // namespace plataforma
