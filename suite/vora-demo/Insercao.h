#pragma once
// Inserção em massa com comando preparado: um INSERT por tabela, executado linha a linha
// dentro da transação aberta pelo chamador.
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class TabelaInsercao {
public:
    TabelaInsercao(QSqlDatabase db, const QString& tabela, const QStringList& colunas);

    // Um valor por coluna, na ordem das colunas; QVariant() grava nulo. Lança ErroBanco.
    void insere(const QVariantList& valores);

    const QString& tabela() const { return m_tabela; }
    qint64 linhas() const { return m_linhas; }

private:
    QSqlQuery m_consulta;
    QString m_tabela;
    int m_colunas = 0;
    qint64 m_linhas = 0;
};

// Valor em centavos para o parâmetro NUMERIC(15,2) (o driver arredonda ao converter).
inline QVariant Dinheiro(qint64 centavos) { return QVariant(double(centavos) / 100.0); }
// Texto vazio grava nulo.
inline QVariant TextoOuNulo(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }
// Data inválida grava nulo.
inline QVariant DataOuNula(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Literais do gerador: os do código-fonte são UTF-8; L() para códigos só ASCII.
inline QString T(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString L(const char* latin) { return QString::fromLatin1(latin); }
