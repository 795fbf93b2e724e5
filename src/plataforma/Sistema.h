#pragma once
// O que o programa pergunta ao sistema operacional fora dos arquivos: terminal, pastas do
// usuário e a pasta de travas do motor do banco. Só tipos std; SistemaPosix.cpp e
// SistemaWindows.cpp.
#include <string>

namespace plataforma {

// Verdadeiro quando a saída de erros é um terminal (console, no Windows).
bool SaidaErrosNoTerminal();

// A pasta de dados do próprio usuário, sem separador final: $XDG_DATA_HOME ou
// ~/.local/share no POSIX, %LOCALAPPDATA% no Windows. Vazio quando o ambiente não a dá.
std::string PastaDadosUsuario();

// O motor embutido do Firebird guarda as travas de cada banco numa pasta (FIREBIRD_LOCK). No
// POSIX a padrão é de um grupo e o usuário comum não a usa: as candidatas a uma pasta só do
// usuário, na ordem ($XDG_RUNTIME_DIR/siga-tcmba-firebird, ${TMPDIR:-/tmp}/siga-tcmba-firebird-<uid>). No
// Windows nenhuma: o motor usa a dele, e a pasta não é preciso preparar.
bool PrecisaPastaTravasMotor();
struct PastaPrivada {
    // Serve quando é uma pasta (não um atalho) do usuário, fechada aos outros; senão os campos
    // dizem o que há de errado (o errno de criação ou de exame, o dono, as permissões).
    int erroCriacao = 0;
    int erroExame = 0;
    bool atalho = false;
    bool pasta = false;
    bool doUsuario = false;
    bool soDoUsuario = false;
    unsigned dono = 0;   // uid
    unsigned modo = 0;   // permissões
    bool serve() const { return !erroCriacao && !erroExame && !atalho && pasta && doUsuario && soDoUsuario; }
};
// Cria a pasta (só o último nível, modo 0700) quando falta e a confere.
PastaPrivada CriaEConferePastaPrivada(const std::string& caminho);
// Número do usuário (uid no POSIX; 0 no Windows).
unsigned IdUsuario();

}  // namespace plataforma
