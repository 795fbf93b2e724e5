#pragma once
// A referência dos leiautes para quem lê um TXT a olho ("make leiautes", em docs/leiautes):
// uma página por arquivo com número, posições, largura, notação e conteúdo de cada campo, e um
// índice com o cabeçalho, o registro final e a legenda das notações. Tudo sai das tabelas de
// leiaute; nada aqui repete um fato delas.
#include <QString>

struct Leiaute;

QString NomePaginaLeiaute(const Leiaute& l);  // "EMPENHO.md"
QString PaginaLeiaute(const Leiaute& l);
QString IndiceLeiautes();                     // README.md
