#include "plataforma/Sistema.h"

#include "plataforma/Texto.h"

#include <windows.h>

#include <cerrno>

namespace plataforma {

bool SaidaErrosNoTerminal() {
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &modo) != 0;
}

std::string PastaDadosUsuario() {
    wchar_t valor[MAX_PATH * 2];
    const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", valor, DWORD(sizeof valor / sizeof valor[0]));
    if (n == 0 || n >= sizeof valor / sizeof valor[0]) return std::string();
    return Estreito(std::wstring(valor, n));
}

// O motor embutido no Windows guarda as travas na pasta dele, que o usuário já pode usar.
bool PrecisaPastaTravasMotor() { return false; }

PastaPrivada CriaEConferePastaPrivada(const std::string& caminho) {
    PastaPrivada p;
    const std::wstring largo = Largo(caminho);
    if (!CreateDirectoryW(largo.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        p.erroCriacao = ErroDoSistema(GetLastError());
        return p;
    }
    const DWORD atributos = GetFileAttributesW(largo.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES) {
        p.erroExame = ErroDoSistema(GetLastError());
        return p;
    }
    p.atalho = (atributos & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    p.pasta = (atributos & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Sem dono nem modo POSIX: a pasta herda as permissões do perfil do usuário.
    p.doUsuario = true;
    p.soDoUsuario = true;
    return p;
}

unsigned IdUsuario() { return 0; }

}  // namespace plataforma
