#include "app/Aplicacao.h"
#include "cli/LinhaComando.h"
#include "db/AmbienteFirebird.h"
#include "funcoes/Sinais.h"

int main(int argc, char** argv) {
    // Antes de qualquer thread e de o motor do banco iniciar: os sinais vão para a thread de
    // vigia e as travas do banco para uma pasta do usuário.
    InstalaSinais();
    PreparaMotorEmbutido();
    if (EhLinhaComando(argc, argv)) return ExecutaLinhaComando(argc, argv);
    return ExecutaAplicacao(argc, argv);
}
