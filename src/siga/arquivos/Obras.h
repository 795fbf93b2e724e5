#pragma once
// Obras e serviços de engenharia: fiscais, obras contratadas no mês, fiscais, medições e
// contratos das obras do mês.
#include <QString>

class Geracao;

// Tipo de obra do TCM pelos dois primeiros caracteres do TIPO do cadastro ("25" a "32").
QString TipoObraTCE(const QString& tipo);
// Situação da obra: o primeiro caractere depois de aparar, quando é dígito.
QString SituacaoObra(const QString& situacao);
// Unidade de medida: os dois primeiros caracteres lidos como inteiro; vazio quando não são número.
QString UnidadeObra(const QString& unidade);

void GeraFiscal(Geracao& g);
void GeraObra(Geracao& g);
void GeraObraFis(Geracao& g);
void GeraObraMed(Geracao& g);
void GeraObraContrato(Geracao& g);
