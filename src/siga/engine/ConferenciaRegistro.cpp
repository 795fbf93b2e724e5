/*
 * Checks each line written to a SIGA file. A byte count that differs from the layout stops the
 * generation with std::logic_error, naming the current file. Each numeric value that did not fit
 * its field becomes one entry in the generation's error log. That entry's type is the current file
 * name in uppercase, and its ID is the record counter plus the field position.
 */
#include "siga/engine/ConferenciaRegistro.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

#include <stdexcept>

void ConfereTamanhoGravado(const Geracao& g, qsizetype bytes, int esperado, const QString& oque) {
    // An expected size of zero or less skips the check. For example, a 161-byte header checked
    // against TAMANHO_CABECALHO (162) throws.
    if (esperado <= 0 || bytes == esperado) return;
    throw std::logic_error(QStringLiteral("%1 de %2 bytes em %3; o leiaute tem %4")
                               .arg(oque)
                               .arg(bytes)
                               .arg(g.ArquivoAtual)
                               .arg(esperado)
                               .toStdString());
}

void RegistraEstouros(Geracao& g, const Registro& r) {
    const QString tipo = Maiusculas(g.ArquivoAtual);
    for (const EstouroCampo& e : r.estouros()) {
        // The record number is read from ContadorRegistros at call time, so it is the count held
        // by the generation when this record is checked.
        const QString id = QStringLiteral("REGISTRO %1 POSICAO %2").arg(g.ContadorRegistros).arg(e.posicao);
        // Em maiúsculas, como as demais entradas do log.
        const QString erro = QStringLiteral("O VALOR %1 NÃO CABE NO CAMPO DE %2 POSIÇÕES (POSIÇÃO %3 DO REGISTRO %4) "
                                            "E FOI GRAVADO COMO %5")
                                 .arg(e.valor.trimmed())
                                 .arg(e.largura)
                                 .arg(e.posicao)
                                 .arg(g.ContadorRegistros)
                                 .arg(e.gravado);
        const QString solucao = QStringLiteral("CONFIRA O VALOR NO CADASTRO DE ORIGEM: O LEIAUTE DO TCM ACEITA NO "
                                               "MÁXIMO %1 DÍGITOS NESTE CAMPO")
                                    .arg(e.largura);
        g.RegistraErro(tipo, id, erro, solucao);
    }
}
