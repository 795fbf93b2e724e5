#include "app/Aplicacao.h"
#include "cli/LinhaComando.h"

int main(int argc, char** argv) {
    if (EhLinhaComando(argc, argv)) return ExecutaLinhaComando(argc, argv);
    return ExecutaAplicacao(argc, argv);
}
