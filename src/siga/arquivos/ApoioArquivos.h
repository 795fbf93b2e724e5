#pragma once
// Regras de campo que vários arquivos do mês repetem igual.
#include "db/Consulta.h"
#include "funcoes/Funcoes.h"

#include <QString>

// Competência "aaaamm" das colunas ANO e MES (EXTRACT) da consulta.
inline QString AnoMesConsulta(const Consulta& q) { return q.texto("ANO") + ZerosEsquerda(q.texto("MES"), 2); }

// Conta corrente no arquivo: a conta do plano do TCM (BALCO_TCE) e, quando há banco, "-" e o
// número da conta. O texto é o mesmo em todos os arquivos; só muda o apelido da tabela DESCON.
inline QString ContaCorrenteSql(const QString& descon) {
    return QStringLiteral("CASE COALESCE(%1.BANCO,'000')     WHEN '000' THEN %1.BALCO_TCE"
                          "     ELSE (%1.BALCO_TCE||'-'||%1.CONTA)   END")
        .arg(descon);
}

// Primeiro dígito do projeto/atividade; "0" é atividade ("3"); sem dígito, branco.
inline QString TipoProjetoAtividade(const QString& projativ) {
    const QString digitos = SoNumeros(projativ);
    if (digitos.isEmpty()) return QString();
    return digitos.at(0) == u'0' ? QStringLiteral("3") : digitos.left(1);
}

// Contém ao menos um dígito (cheque ou documento numerado).
inline bool TemDigito(const QString& texto) {
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

// Tipo do documento do pagamento: "1" quando há número (cheque ou documento), "5" quando não.
inline QString TipoDocumento(const QString& cheque) {
    return TemDigito(cheque) ? QStringLiteral("1") : QStringLiteral("5");
}

// Número do documento; só vale quando TipoDocumento é "1", cada arquivo decide o que vai sem ele.
inline QString NumeroDocumento(const QString& cheque) { return LimpaTexto(cheque).trimmed(); }
