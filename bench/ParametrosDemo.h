#pragma once
// Os parâmetros que "siga-tcmba gerar --mes MM --pasta SAIDA" monta numa instalação de
// demonstração: o TCEBAPARAM.INI dela, todos os arquivos da lista e todos os grupos, a entidade
// salva com o seu nome e a unidade gestora. Comum aos benchmarks.
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Parametros.h"
#include "config/CaminhoSistema.h"

#include <QSqlDatabase>

inline ParametrosGeracao ParametrosDaDemo(QSqlDatabase db, int mes, const QString& pastaSaida)
{
    if (mes < 1 || mes > 12) throw Erro(QStringLiteral("Mês inválido"));
    ParametrosGeracao p = LeParametros(CaminhoParametrosIni());
    for (const QString& n : ListaSelecao()) p.selecionados.insert(n);
    for (const QString& g : Grupos()) p.grupos.insert(g);
    p.mes = MesesReferencia().at(mes - 1);
    p.pasta = pastaSaida;
    if (!TextoEmBranco(p.entidade)) {
        const auto e = LocalizaEntidade(db, p.entidade);
        if (!e) throw Erro(QStringLiteral("A entidade %1 da demonstração não foi encontrada.").arg(p.entidade));
        p.nomeEntidade = e->nome;
        if (TextoEmBranco(p.unidade) && !TextoEmBranco(e->codaudesp)) p.unidade = e->codaudesp;
    }
    return p;
}
