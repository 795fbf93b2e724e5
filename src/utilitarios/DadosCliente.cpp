/*
 * Reads the first CADCLI row into a DadosCliente, trimming each value and leaving a field empty
 * when its column is absent or the table has no rows.
 */
#include "utilitarios/DadosCliente.h"

#include "db/Consulta.h"

DadosCliente LeCliente(QSqlDatabase db)
{
    DadosCliente c;
    Consulta q(db, QStringLiteral("SELECT * FROM CADCLI"));
    if (q.vazia())
        return c;
    const auto campo = [&q](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return q.temCampo(n) ? q.texto(n).trimmed() : QString();
    };
    c.exercicio = campo("MEXER");
    c.nome = campo("CLNT1");
    c.endereco = campo("ENDERE");
    c.cnpj = campo("CGC");
    return c;
}
