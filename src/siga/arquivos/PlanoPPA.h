#pragma once
#include <QDate>
// O plano plurianual em vigor numa data: o plano-base, as inclusões e exclusões das leis em
// vigor e as alterações de valores e índices. Os carregadores leem o plano com poucas
// consultas agrupadas e juntam as partes por tabelas de hash, de modo que o custo cresce com
// o tamanho do plano, nunca com o quadrado dele.
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

class Geracao;

// Um programa do plano (CdsPrograma).
struct ProgramaPPA {
    qint64 CODPROG = 0;
    QString PROGRAMA;        // 4
    QString NOMEPROGRAMA;    // 100
    QString OBJETIVO;        // 255
    QString JUSTIFICATIVA;   // 255
    QString LOCAL;           // 6: poder, órgão e unidade da primeira ação
    QString EMPRESA;         // da primeira ação; vazio quando não há ação
    double TOTALPROG = 0;    // os quatro anos das ações em vigor
};

// Um indicador de um programa (CdsMetasPPA), já com as alterações das leis em vigor.
struct MetaPPA {
    qint64 CODPROG = 0;
    QString INDICADOR;       // 255
    QString UNIDADEMEDIDA;   // 5
    double INDICER = 0;
    double INDICEF = 0;
    double ANO1 = 0, ANO2 = 0, ANO3 = 0, ANO4 = 0;
    qint64 CODMETA = 0;
};

// Uma ação por projeto/atividade (CdsAcao).
struct AcaoPPA {
    QString PROJATIV;        // 4
    QString NOME;            // 100
    QString TIPOACAO;        // "1", "2", "3", "4" ou vazio
    QString INDICADOR;       // 100
    QString UNIDADEMEDIDA;   // 5
    QString OPERACAO;        // não preenchido
    qint64 CODACAO = 0;
};

// Os indicadores em vigor de todos os programas, consultados pelo código do programa.
class MetasPPA {
public:
    void acrescenta(const MetaPPA& meta);
    // Os indicadores do programa na ordem da consulta; vazio quando não há.
    const QVector<MetaPPA>& doPrograma(qint64 codigo) const;
    bool vazio() const { return m_porPrograma.isEmpty(); }

private:
    QHash<qint64, QVector<MetaPPA>> m_porPrograma;
};

// `data` é a data de referência (vai ligada ao comando).
// `coluna` é a coluna de marcação do programa ("PPA" ou "LDO").
QVector<ProgramaPPA> CarregaProgramasPPA(QSqlDatabase db, const QString& coluna, const QDate& data);
// Todos os indicadores em vigor, com duas consultas.
MetasPPA CarregaMetasPPA(QSqlDatabase db, const QDate& data);
// Os indicadores de um programa (o código como o banco o compara: texto de dígitos).
QVector<MetaPPA> CarregaMetasPPA(QSqlDatabase db, const QString& codigoPrograma, const QDate& data);
// Uma ação por projeto/atividade dos programas da LDO em vigor em 1º de janeiro do exercício,
// na ordem do projeto/atividade.
QVector<AcaoPPA> CarregaAcoesPPA(QSqlDatabase db);
// Tipo da ação pelos dois primeiros caracteres do projeto/atividade.
QString TipoAcao(const QString& projativ);

void GeraProgramaPPA(Geracao& g);
void GeraIndProg(Geracao& g);
