#pragma once
// A instalação de demonstração: uma pasta com vora.ini, o banco do exercício preenchido com um
// município sintético, as tabelas do tribunal (TABDEF), os anexos da LDO e o TCEBAPARAM.INI
// já preenchido para a prefeitura, de modo que "siga-tcmba gerar" rode sem opções.
//
//   <pasta>/vora.ini
//   <pasta>/VORA_8/CIDADES/DEMO/ARQ2013/VORA2013.FDB      CaminhoSistema("B")
//   <pasta>/VORA_8/CIDADES/DEMO/ARQ2013/TCEBAPARAM.INI    CaminhoSistema("D"), com os anexos LDO*.XML
//   <pasta>/VORA_8/TABDEF/*_2012_BA.XML                   CaminhoSistema("TD")
//   <pasta>/saida/                                         pasta dos arquivos gerados
#include "GeradorDemo.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct OpcoesDemo {
    QString pasta;
    int escala = 1;
    bool substituir = false;
};

struct ResumoDemo {
    QString pasta;
    QString arquivoIni;
    QString arquivoBanco;
    QString pastaDados;
    QString pastaTabdef;
    QString pastaSaida;
    QString arquivoParametros;
    QStringList tabelasTce;   // caminhos das quatro tabelas do tribunal
    QStringList anexosLdo;    // caminhos dos três anexos
    int escala = 1;
    bool recriada = false;    // substituiu uma demonstração anterior
    QVector<ContagemTabela> contagens;

    qint64 linhas(const QString& tabela) const;
    qint64 totalLinhas() const;
};

inline constexpr int ESCALA_MAXIMA = 1000;
// Arquivo que marca a pasta como criada pelo vora-demo: só uma pasta com ele é substituída.
inline constexpr const char* MARCA_DEMO = ".vora-demo";

// Verdadeiro quando a pasta já tem vora.ini, a árvore VORA_8 de uma instalação ou a marca.
bool PastaTemInstalacao(const QString& pasta);

// Cria a instalação. Lança Erro com o texto para o usuário (pasta ocupada sem substituir,
// escala inválida, falha de banco ou de arquivo). VORA_DIR volta ao valor anterior ao sair.
ResumoDemo CriaInstalacaoDemo(const OpcoesDemo& opcoes);

// O resumo em português: o que foi criado e as linhas das tabelas principais.
QString TextoResumo(const ResumoDemo& resumo);
