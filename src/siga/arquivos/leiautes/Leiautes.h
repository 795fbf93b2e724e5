#pragma once
// As tabelas de leiaute de cada grupo de arquivos, uma por fonte de geradores; Leiautes()
// (siga/engine/Leiaute.h) as junta na ordem da geração.
#include "siga/engine/Leiaute.h"

QVector<Leiaute> LeiautesPlanoContas();
QVector<Leiaute> LeiautesPlanoPPA();
QVector<Leiaute> LeiautesEstruturaOrcamentaria();
QVector<Leiaute> LeiautesClassificacao();
QVector<Leiaute> LeiautesPrevisaoDotacao();
QVector<Leiaute> LeiautesPatrimonioFrota();
QVector<Leiaute> LeiautesDiretrizesLDO();
QVector<Leiaute> LeiautesCronogramas();
QVector<Leiaute> LeiautesLicitacoes();
QVector<Leiaute> LeiautesAlteracoesReceita();
QVector<Leiaute> LeiautesMovimentoContabil();
QVector<Leiaute> LeiautesEmpenhos();
QVector<Leiaute> LeiautesPagamentos();
QVector<Leiaute> LeiautesDocumentosPagamento();
QVector<Leiaute> LeiautesContratos();
QVector<Leiaute> LeiautesConvenios();
QVector<Leiaute> LeiautesObras();
QVector<Leiaute> LeiautesSaldos();
