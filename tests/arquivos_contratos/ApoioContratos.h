/*
 * Shared setup for the monthly-file tests. Derived fixtures call ArquivosMensais::SetUp first,
 * which runs GeracaoTeste::SetUp and then loads the three entities. They then add suppliers and
 * budget fichas, which their own contract, agreement and works rows refer to by CODIF and FICHA.
 */
#pragma once
// Geração de verdade dos arquivos de contratos, convênios, obras e saldos do mês (março de
// 2013, unidade gestora 0123): entidades 1 e 2 na unidade 123, entidade 3 em outra unidade.
#include "apoio/ApoioGeracao.h"

#include <QDate>
#include <QVariant>

class ArquivosMensais : public GeracaoTeste {
protected:
    void SetUp() override {
        GeracaoTeste::SetUp();
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Fundo', 123)");
        executa("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'Camara', 999)");
    }

    // INSMF is taken as a QVariant so a test can store a formatted CNPJ or CPF, or NULL for a
    // supplier without a document.
    void fornecedor(int codif, const QVariant& insmf, const QString& nome) {
        executa("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (:C, :N, :I)", {{":C", codif}, {":N", nome}, {":I", insmf}});
    }
    // Optional text arguments left as a null QString are bound as SQL NULL, not as an empty
    // string. PODER and ORGAO are always '02' and '01'.
    void ficha(int f, int empresa, const QString& unidade, const QString& balco = QString(),
               const QString& fonte = QString(), const QString& funcao = QString(), const QString& subfuncao = QString(),
               const QString& programa = QString()) {
        executa("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, BALCO, FONCODIGO, FUNCAO, SUBFUNCAO, "
                "PROGRAMA) VALUES (:F, :E, '02', '01', :U, :B, :FO, :FU, :S, :P)",
                {{":F", f}, {":E", empresa}, {":U", unidade}, {":B", balco.isNull() ? QVariant() : QVariant(balco)},
                 {":FO", fonte.isNull() ? QVariant() : QVariant(fonte)},
                 {":FU", funcao.isNull() ? QVariant() : QVariant(funcao)},
                 {":S", subfuncao.isNull() ? QVariant() : QVariant(subfuncao)},
                 {":P", programa.isNull() ? QVariant() : QVariant(programa)}});
    }
};

// Campos esperados, escritos à mão a partir dos leiautes.
inline QString Data(int d, int m, int a = 2013) { return QDate(a, m, d).toString("ddMMyyyy"); }
