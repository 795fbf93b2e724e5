#pragma once
// TCEBAPARAM.INI (seção DOVAR) na pasta de dados do exercício, os meses e a entidade.
#include "siga/engine/Geracao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

QStringList MesesReferencia();  // "01 - Janeiro" ... "12 - Dezembro"
QString CaminhoParametrosIni(); // CaminhoSistema("D") + "TCEBAPARAM.INI"

// Lê as onze chaves na ordem NOME, CPF, TIPO, CAMINHO, UNIDADE, COD_ENT, NOME_ENT, PERIODO,
// DATA, COD_UNIDADE, CHEIO. Um mês que não é uma das doze entradas fica vazio.
ParametrosGeracao LeParametros(const QString& caminhoIni);
// Lança ErroArquivo quando não grava, e também quando o arquivo existe e não pôde ser lido
// (nunca é regravado só com a seção DOVAR).
void GravaParametros(const QString& caminhoIni, const ParametrosGeracao& p);
// Vazio quando o INI pode ser lido (ou não existe); senão o motivo.
QString MotivoIniIlegivel(const QString& caminhoIni);
// O INI ilegível: os valores salvos não foram usados / os desta geração não foram salvos.
QString MensagemIniNaoLido(const QString& caminhoIni, const QString& motivo);
QString MensagemIniNaoRegravado(const QString& caminhoIni, const QString& motivo);

// O primeiro e o último dia do mês escolhido ("03 - Março") no exercício. Lança Erro quando o
// mês ou o ano não formam datas válidas.
Periodo PeriodoDoMes(const QString& mes, const QString& exercicio);
// O mesmo período como a janela o mostra ('01.03.2013', '31.03.2013').
void DatasDoMes(const QString& mes, const QString& exercicio, QString& dataInicial, QString& dataFinal);

struct DadosEntidade {
    QString empresa;
    QString nome;
    QString codaudesp;
    QString nomeAutoridade;
    QString cpfAutoridade;
};
// Procura a entidade pelo número (parâmetro ligado). Vazio quando não existe.
std::optional<DadosEntidade> LocalizaEntidade(QSqlDatabase db, const QString& entidade);
// Saída do campo da entidade: esvazia a unidade; entidade em branco esvazia o nome; achada,
// preenche nome, responsável e CPF (quando cadastrados) e a unidade gestora, ou avisa
// (AvisoUnidadeGestoraCampo) quando ela não tem CODAUDESP. false quando não existe (a janela
// abre a pesquisa). Número que não é só dígitos conta como inexistente, sem consulta.
bool SaidaCampoEntidade(QSqlDatabase db, ParametrosGeracao& p, Mensagens& mensagens);
// Aviso quando a entidade não tem a unidade gestora (saída do campo / botão de pesquisa).
QString AvisoUnidadeGestoraCampo();
QString AvisoUnidadeGestoraPesquisa();
// Aviso da verificação antes da geração, quando a unidade gestora está vazia.
QString AvisoUnidadeGestoraGeracao();

// A unidade gestora e o número da entidade chegam ao SQL como números: só dígitos.
bool SoDigitos(const QString& texto);
// Número da entidade: só dígitos e dentro do INTEGER de TABEMPRESA.EMPRESA (sem transbordar).
bool EntidadeValida(const QString& entidade);
// A unidade gestora vai para campos de 4 posições: no máximo 4 dígitos sem os zeros à esquerda.
bool UnidadeCabe(const QString& unidade);
QString MensagemUnidadeLonga(const QString& unidade);
QString MensagemUnidadeInvalida(const QString& unidade);
QString MensagemEntidadeInvalida(const QString& entidade);
// Texto de CHEIO como o sistema grava.
QString TextoBooleano(bool valor);
