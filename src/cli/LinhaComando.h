#pragma once
// A linha de comando: `siga-tcmba gerar ...` roda uma geração sem tela; `--help` documenta.

// true quando os argumentos pedem a linha de comando (sub-comando ou --help/--version).
bool EhLinhaComando(int argc, char** argv);
// Cria a QCoreApplication e roda; devolve o código de saída.
int ExecutaLinhaComando(int argc, char** argv);
