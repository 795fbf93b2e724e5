#pragma once
// Relacionamento das fontes de recurso locais (FONCODIGO) com o código da fonte do tribunal
// (FONCODIGOTCE): a lista editável, só o código do tribunal muda.
#include "db/ListaEditavel.h"

class RelacionamentoFontes : public ListaEditavel {
    Q_OBJECT
public:
    enum Coluna { Codigo, Descricao, CodigoTce, Tipo };
    explicit RelacionamentoFontes(QObject* pai = nullptr);
    // "select * from FONCODIGO" (descarta o que está pendente). Lança ErroBanco.
    void carrega(QSqlDatabase db);
    // O código escolhido no elenco do tribunal (pendente até salvar).
    bool escolhe(int linha, const QString& codigoTce) { return define(linha, CodigoTce, codigoTce); }
};
