#pragma once
// O programa com janelas: título "TCM-BA", módulo de banco, janela principal.
int ExecutaAplicacao(int argc, char** argv);
