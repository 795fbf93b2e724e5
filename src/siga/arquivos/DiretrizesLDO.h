#pragma once
// Arquivos da Lei de Diretrizes Orçamentárias: os dados da lei, as metas físicas das ações
// do plano e os três anexos que o módulo PPA/LDO grava como pacotes XML na pasta de dados.
#include "datapacket/PacoteDados.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Geracao;

// Um anexo da LDO lido da pasta de dados, já com as linhas do exercício em ordem de COD.
class AnexoLDO {
public:
    enum class Estado {
        Ausente,   // o arquivo não existe: "nenhuma informação"
        Ilegivel,  // existe mas não pode ser lido ou não tem as colunas usadas
        Lido,
    };

    // `campos`: as colunas que o gerador lê (ANO e COD sempre); `numericos`: as que são valores.
    static AnexoLDO Le(const QString& pasta, const QString& nome, const QStringList& campos,
                       const QStringList& numericos, const QString& exercicio);

    Estado estado() const { return m_estado; }
    const QString& caminho() const { return m_caminho; }
    const QString& problema() const { return m_problema; }

    // Linhas do exercício (índices do pacote), na ordem de COD.
    const QVector<int>& linhas() const { return m_linhas; }
    bool nulo(int linha, const QString& campo) const;
    QString texto(int linha, const QString& campo) const;   // nulo = vazio
    double numero(int linha, const QString& campo) const;   // nulo = 0
    qint64 cod(int linha) const;

private:
    Estado m_estado = Estado::Ausente;
    QString m_caminho;
    QString m_problema;
    PacoteDados m_pacote;
    QVector<int> m_linhas;
};

inline const char* ARQ_LDO_RISCO = "LDORISCO.XML";
inline const char* ARQ_LDO_RENUNCIA = "LDORENUNCIA.XML";
inline const char* ARQ_LDO_METAS = "LDOMETAS.XML";

void GeraProcessoLDO(Geracao& g);
void GeraMetasFisicas(Geracao& g);
void GeraRiscosFiscais(Geracao& g);
void GeraRenunciaReceita(Geracao& g);
void GeraMetasAnuais(Geracao& g);
