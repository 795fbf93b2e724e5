#include "plataforma/Sinais.h"
#include "plataforma/SinaisEstado.h"

#include "plataforma/Texto.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>

// O sistema chama o tratador do console numa thread própria, uma por evento. O primeiro evento
// é anotado e entregue a quem pediu; a thread então espera o prazo (ou um segundo evento) e
// encerra o processo. Para o fechamento do console o Windows dá alguns segundos antes de
// encerrar por conta própria: o prazo de um segundo cabe neles.
using namespace plataforma_sinais;

namespace {

std::condition_variable g_outroEvento;
bool g_chegouOutro = false;

constexpr auto PRAZO = std::chrono::milliseconds(1000);

// Apaga um arquivo, ou uma pasta com o que houver dentro (o preparo de uma geração) se `pastas`.
void apaga(const std::wstring& caminho, bool pastas) {
    const DWORD atributos = GetFileAttributesW(caminho.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES) return;
    if (!(atributos & FILE_ATTRIBUTE_DIRECTORY) || (atributos & FILE_ATTRIBUTE_REPARSE_POINT)) {
        if (!DeleteFileW(caminho.c_str()) && pastas) RemoveDirectoryW(caminho.c_str());
        return;
    }
    if (!pastas) return;
    WIN32_FIND_DATAW dados;
    const HANDLE busca = FindFirstFileW((caminho + L"\\*").c_str(), &dados);
    if (busca != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring nome = dados.cFileName;
            if (nome != L"." && nome != L"..") apaga(caminho + L"\\" + nome, true);
        } while (FindNextFileW(busca, &dados));
        FindClose(busca);
    }
    RemoveDirectoryW(caminho.c_str());
}

[[noreturn]] void saiAgora() {
    // Daqui em diante nenhuma publicação começa, e a que está em andamento termina; uma que
    // não acabou no prazo deixa o preparo (com os anteriores afastados) para a próxima geração.
    std::unique_lock<std::mutex> trava(g_mutex);
    g_saindo = true;
    for (int i = 0; i < 500 && g_secoesCriticas > 0; ++i) {
        trava.unlock();
        Sleep(10);
        trava.lock();
    }
    const bool pastas = g_secoesCriticas == 0;
    for (const std::string& t : temporarios()) apaga(plataforma::Largo(t), pastas);
    const int codigo = g_codigoSaida.load();
    std::_Exit(codigo >= 0 ? codigo : CodigoSaidaSinal(g_sinal.load()));
}

BOOL WINAPI tratador(DWORD evento) {
    int sinal = 0;
    switch (evento) {
    case CTRL_C_EVENT: sinal = SINAL_INTERRUPCAO; break;
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: sinal = SINAL_TERMINO; break;
    default: return FALSE;
    }
    int esperado = 0;
    if (!g_sinal.compare_exchange_strong(esperado, sinal)) {
        {
            std::lock_guard<std::mutex> trava(g_mutex);
            g_chegouOutro = true;
        }
        g_outroEvento.notify_all();
        saiAgora();
    }
    std::function<void(int)> acao;
    {
        std::lock_guard<std::mutex> trava(g_mutex);
        acao = g_acao;
    }
    if (acao) acao(sinal);
    std::unique_lock<std::mutex> trava(g_mutex);
    g_outroEvento.wait_for(trava, PRAZO, [] { return g_chegouOutro; });
    trava.unlock();
    saiAgora();
}

}  // namespace

void InstalaSinais() {
    static bool instalado = false;
    if (instalado) return;
    instalado = true;
    SetConsoleCtrlHandler(tratador, TRUE);
}

// Um programa iniciado daqui não herda nenhuma máscara de sinais no Windows.
void ComSinaisLiberados(const std::function<void()>& acao) { acao(); }
