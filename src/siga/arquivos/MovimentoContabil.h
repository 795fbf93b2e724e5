#pragma once
// Movimento contábil do mês e conciliação bancária (grupo MEN): MOVCONTA.TXT e CONCILIA.TXT.
#include <QDate>
#include <QString>

class Geracao;

void GeraMovConta(Geracao& g);
// O comando de MOVCONTA (unidade gestora em :UG); soRelacionadas deixa de fora as contas sem
// sequência do TCM.
QString SqlMovConta(bool soRelacionadas);
void GeraConcilia(Geracao& g);

// Tipo do movimento de MOVCONTA: pelo tipo do lançamento (até 1 abertura "1", 2 a 31 "3",
// 32 em diante "2"); contas que começam com 5 ou 6 são sempre "3".
QString TipoMovimentoConta(const QString& conta, qint64 ie);
// Tipo do item de CONCILIA pelo grupo do procedimento; grupo sem tipo fica em branco.
QString TipoItemConciliacao(qint64 grupo);
// Data do item (ddmmaaaa): a própria quando cai no mês de referência; de outro mês, o primeiro
// dia do mês; vazia ou inválida, o último dia.
QString DataItemConciliacao(const QDate& data, int mes, int ano);
