/*
 * For DESDIS and then RECDIS, counts the rows whose COD_TCE is neither null nor empty. Only when
 * that count reads "0" does it copy BALCO_TCE into COD_TCE on every row.
 */
#include "relacionamentos/CodigosTCE.h"

#include "db/Consulta.h"

int CopiaCodigosTCE(QSqlDatabase db)
{
    int copiadas = 0;
    for (const char* tabela : {"DESDIS", "RECDIS"}) {
        const QString t = QString::fromLatin1(tabela);
        Consulta q(db, QStringLiteral("SELECT COUNT(*) AS TOT FROM ") + t +
                           QStringLiteral(" WHERE COALESCE(COD_TCE, '') <> ''"));
        if (!q.vazia() && q.texto(QStringLiteral("TOT")).trimmed() == QLatin1String("0")) {
            Consulta::Executa(db, QStringLiteral("UPDATE ") + t + QStringLiteral(" SET COD_TCE = BALCO_TCE"));
            ++copiadas;
        }
    }
    return copiadas;
}
