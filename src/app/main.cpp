#include "app/Aplicacao.h"
#include "cli/LinhaComando.h"

#include <QtGlobal>
#include <cstdio>

int main(int argc, char** argv) {
    if (EhLinhaComando(argc, argv)) return ExecutaLinhaComando(argc, argv);
#if defined(Q_OS_LINUX)
    // Sem tela o Qt abortaria (código 134) com uma mensagem em inglês.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("siga-tcmba: não há tela (DISPLAY ou WAYLAND_DISPLAY) para abrir a janela.\n"
                   "Para gerar pela linha de comando: siga-tcmba gerar [opções] (veja siga-tcmba --help).\n",
                   stderr);
        return 2;
    }
#endif
    return ExecutaAplicacao(argc, argv);
}
