/*
 * Editable list over the non-extra RECDIS revenue entries joined to RECTAB names, keyed by FICHA.
 * The tribunal item code and the export mark are the columns that change. An optional tribunal
 * revenue table drives the colour role and the description line. classificaAutomatico fills empty
 * codes by prefix search over the sorted tribunal codes, and marcaTodos sets the export mark on
 * every row. All of these writes stay pending in the base list.
 */
#include "relacionamentos/RelacionamentoReceita.h"

#include "funcoes/Funcoes.h"

#include <QStringList>
#include <algorithm>

// The column order must match the Coluna enum in the header, because define(i, CodTce, …) and
// define(i, ExpTce, …) use those values as column numbers.
RelacionamentoReceita::RelacionamentoReceita(QObject* pai)
    : ListaEditavel(QStringLiteral("RECDIS"),
                    {{QStringLiteral("CODRE"), QStringLiteral("COD RECEITA")},
                     {QStringLiteral("COD_TCE"), QStringLiteral("TCM - SIGA"), ColunaLista::Editavel | ColunaLista::VazioNulo},
                     {QStringLiteral("FICHA"), QStringLiteral("FICHA"), ColunaLista::Chave | ColunaLista::Direita},
                     {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA"), ColunaLista::NaoGrava},
                     {QStringLiteral("BALCO"), QStringLiteral("BALCO")},
                     {QStringLiteral("EXP_TCE"), QStringLiteral("EXP_TCE")}},
                    pai)
{
    definePapel([this](const ListaEditavel&, int linha, int) { return papel(linha); });
    // COD_TCE tem 18 posições: um código maior só falharia ao gravar.
    defineTamanho(QStringLiteral("COD_TCE"), 18);
}

QVector<EntidadeLista> RelacionamentoReceita::Entidades(QSqlDatabase db)
{
    // The consolidated entry comes first with number 0, which carrega treats as no filter. Each
    // entity is shown as its number, " - " and its trimmed name.
    QVector<EntidadeLista> e{{0, QStringLiteral("<CONSOLIDADO>")}};
    Consulta q(db, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY NOME"));
    for (q.primeiro(); !q.fim(); q.proximo()) {
        const qint64 n = q.inteiro(QStringLiteral("EMPRESA"));
        e.push_back({n, QString::number(n) + QStringLiteral(" - ") + q.texto(QStringLiteral("NOME")).trimmed()});
    }
    return e;
}

void RelacionamentoReceita::carrega(QSqlDatabase db, qint64 empresa)
{
    QString sql = QStringLiteral(
        "SELECT RECDIS.COD_TCE, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, RECDIS.BALCO, RECDIS.EXP_TCE FROM RECDIS "
        "INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='N' ");
    ParametrosSql p;
    // Only a positive number filters. Zero or a negative number loads every entity, and m_empresa
    // stores 0.
    if (empresa > 0) {
        sql += QStringLiteral(" AND RECDIS.EMPRESA = :EMPRESA ");
        p.push_back({QStringLiteral(":EMPRESA"), empresa});
    }
    sql += QStringLiteral(" ORDER BY RECDIS.FICHA");
    ListaEditavel::carrega(db, sql, p);
    m_empresa = empresa > 0 ? empresa : 0;
}

QString RelacionamentoReceita::textoStatus() const
{
    return QString::number(linhas()) + QStringLiteral(" Registro Encontrados...");
}

int RelacionamentoReceita::papel(int linha)
{
    const QString codigo = texto(linha, QStringLiteral("COD_TCE")).trimmed();
    if (codigo.isEmpty())
        return SemCodigo;
    if (m_receita) {
        // Only the digits of the first 8 characters are looked up here. descricao, by contrast,
        // looks up the full code. Without the table, every filled code is Normal.
        const LinhaTCE* t = m_receita->LocalizaCodigo(SoNumeros(codigo.left(8)));
        if (t && t->TIPO == u"N")
            return SemCodigo;
    }
    return Normal;
}

QString RelacionamentoReceita::descricao(int linha)
{
    if (!m_receita || linha < 0 || linha >= linhas())
        return QString();
    const QString codigo = texto(linha, QStringLiteral("COD_TCE"));
    const LinhaTCE* t = m_receita->LocalizaCodigo(codigo);
    return t ? QString(17, u' ') + codigo + QStringLiteral("  ") + t->DESCRICAO : QString();
}

int RelacionamentoReceita::classificaAutomatico(const TabelaTCE& receita)
{
    QStringList codigos;
    codigos.reserve(receita.linhas().size());
    for (const LinhaTCE& l : receita.linhas())
        codigos << l.CODIGO;
    // Sorting lets lower_bound find the smallest code not less than the prefix. If that code
    // starts with the prefix, it is the first such code in order.
    std::sort(codigos.begin(), codigos.end());
    int n = 0;
    for (int i = 0; i < linhas(); ++i) {
        if (!texto(i, QStringLiteral("COD_TCE")).trimmed().isEmpty())
            continue;
        // Example: CODRE 1112.02.00.00 gives 1112.02.00 as its first ten characters, and the
        // prefix 11120200 once the dots are removed.
        const QString prefixo = texto(i, QStringLiteral("CODRE")).left(10).remove(u'.');
        // Sem código de receita não há prefixo: nenhum item do tribunal serve.
        if (prefixo.isEmpty())
            continue;
        const auto it = std::lower_bound(codigos.cbegin(), codigos.cend(), prefixo);
        // If the code at lower_bound does not start with the prefix, no tribunal code does, and
        // the row is left empty.
        if (it != codigos.cend() && it->startsWith(prefixo)) {
            define(i, CodTce, *it);
            ++n;
        }
    }
    return n;
}

void RelacionamentoReceita::marcaTodos(bool marca)
{
    for (int i = 0; i < linhas(); ++i)
        define(i, ExpTce, marca ? QStringLiteral("S") : QStringLiteral("N"));
}
