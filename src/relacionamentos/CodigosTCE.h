#pragma once
// Cópia única dos códigos do tribunal nas dotações: COD_TCE := BALCO_TCE enquanto nenhuma
// linha da tabela tem COD_TCE preenchido. Feita ao mostrar a janela principal.
#include <QSqlDatabase>

// Devolve quantas tabelas (DESDIS, RECDIS) receberam a cópia.
int CopiaCodigosTCE(QSqlDatabase db);
