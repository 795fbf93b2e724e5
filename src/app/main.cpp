#include "app/Aplicacao.h"
#include "cli/LinhaComando.h"
#include "db/AmbienteFirebird.h"
#include "plataforma/Sinais.h"

#include <QtGlobal>
#include <cstdio>

int main(int argc, char** argv) {
    // Antes de qualquer thread e de o motor do banco iniciar: os sinais vão para a thread de
    // vigia e as travas do banco para uma pasta do usuário.
    InstalaSinais();
    PreparaMotorEmbutido();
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
