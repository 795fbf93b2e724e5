#pragma once
// O programa com janelas: título "TCM-BA", módulo de banco, janela principal.
int ExecutaAplicacao(int argc, char** argv);

// Os textos do próprio Qt (diálogos de arquivo e de impressão, botões padrão, menus de
// contexto) em português do Brasil, quando a tradução está instalada. Devolve se carregou.
bool CarregaTraducaoQt();
