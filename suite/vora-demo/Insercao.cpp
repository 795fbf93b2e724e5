/*
 * Wraps one prepared INSERT for a single table. The constructor builds the statement with one
 * positional placeholder per column and prepares it once. Each insere call binds a row's values by
 * position, executes the statement and counts the row only after it succeeds. A wrong value count
 * raises Erro before anything is bound, and failed preparation or execution raises ErroBanco.
 */
#include "Insercao.h"

#include "funcoes/Erro.h"

#include <QSqlError>

TabelaInsercao::TabelaInsercao(QSqlDatabase db, const QString& tabela, const QStringList& colunas)
    : m_consulta(db), m_tabela(tabela), m_colunas(int(colunas.size()))
{
    QStringList marcas;
    for (int i = 0; i < m_colunas; ++i)
        marcas << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    if (!m_consulta.prepare(sql))
        throw ErroBanco(QStringLiteral("Não foi possível preparar a inclusão em %1: %2")
                            .arg(tabela, m_consulta.lastError().text()));
}

void TabelaInsercao::insere(const QVariantList& valores)
{
    if (valores.size() != m_colunas)
        throw Erro(QStringLiteral("Inclusão em %1 com %2 valores para %3 colunas.")
                       .arg(m_tabela)
                       .arg(valores.size())
                       .arg(m_colunas));
    for (int i = 0; i < m_colunas; ++i)
        m_consulta.bindValue(i, valores.at(i));
    if (!m_consulta.exec())
        throw ErroBanco(QStringLiteral("Falha ao incluir em %1: %2").arg(m_tabela, m_consulta.lastError().text()));
    ++m_linhas;
}
