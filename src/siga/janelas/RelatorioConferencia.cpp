/*
 * Turns a conference result into a printable Relatorio with a fixed title, a subtitle holding the
 * four counts, a default PDF name and an HTML body. The body walks the findings in the order
 * given. It writes a folder heading whenever the folder changes and a file heading whenever the
 * file changes, so findings are grouped only as far as they arrive next to each other. Each
 * finding then adds three indented paragraphs: where it is, the error, and the fix. Text taken
 * from a finding passes through Html before it enters the markup.
 */
#include "siga/janelas/RelatorioConferencia.h"

#include <QDir>

namespace {

// Escapes markup characters, so a name or message containing < or & prints as text instead of
// breaking the report's HTML.
QString Html(const QString& t) { return t.toHtmlEscaped(); }

}  // namespace

Relatorio RelatorioConferencia(const ResultadoConferencia& r, const DadosCliente& cliente) {
    Relatorio rel;
    rel.titulo = QStringLiteral("CONFERÊNCIA DOS ARQUIVOS SIGA");
    // The chained arg calls fill %1 to %4 in call order. With 2 errors, 1 warning, 3 files and 40
    // records this reads "2 ERRO(S), 1 AVISO(S) EM 3 ARQUIVO(S), 40 REGISTRO(S)".
    rel.subtitulo = QStringLiteral("%1 ERRO(S), %2 AVISO(S) EM %3 ARQUIVO(S), %4 REGISTRO(S)")
                        .arg(r.erros)
                        .arg(r.avisos)
                        .arg(r.arquivos)
                        .arg(r.registros);
    rel.cliente = cliente;
    rel.nomeArquivoPadrao = QStringLiteral("ConferenciaSIGA.pdf");
    QString h;
    QString pastaAnterior, arquivoAnterior;
    // Forces the first folder heading even when the first folder is empty and so equals the
    // initial pastaAnterior.
    bool primeiro = true;
    for (const Achado& a : r.achados) {
        if (primeiro || a.pasta != pastaAnterior) {
            if (!primeiro) h += QStringLiteral("<hr>");
            h += QStringLiteral("<p style=\"margin-top:8px; margin-bottom:2px\"><b>Pasta:</b> %1</p>")
                     .arg(Html(QDir::toNativeSeparators(a.pasta)));
            // A "\n" previous file makes the next comparison differ, so each new folder repeats
            // the file heading, even for an empty file name or for a name equal to the last file
            // of the previous folder.
            arquivoAnterior = QStringLiteral("\n");  // força o cabeçalho do arquivo
        }
        if (a.arquivo != arquivoAnterior)
            h += QStringLiteral("<p style=\"background-color:#e4e4e4; margin-top:6px; margin-bottom:2px\"><b>Arquivo:</b> %1</p>")
                     .arg(a.arquivo.isEmpty() ? QStringLiteral("(a pasta)") : Html(a.arquivo));
        QString onde = QStringLiteral("<b>%1</b> [%2]").arg(TextoGravidade(a.gravidade), NomeRegra(a.regra));
        // Record and field numbers appear only when they are positive. For example, record 12,
        // field 3 named CPF with value " 123 " adds " Registro 12, campo 3 (CPF): "123"".
        if (a.registro > 0) onde += QStringLiteral(" Registro %1").arg(a.registro);
        if (a.campo > 0) onde += QStringLiteral(", campo %1 (%2)").arg(a.campo).arg(Html(a.nomeCampo));
        if (!a.valor.isEmpty()) onde += QStringLiteral(": \"%1\"").arg(Html(a.valor.trimmed()));
        h += QStringLiteral("<p style=\"margin-left:12px; margin-top:4px; margin-bottom:1px\">%1</p>").arg(onde);
        h += QStringLiteral("<p style=\"margin-left:12px; margin-top:1px; margin-bottom:1px\"><b>Erro:</b> %1</p>").arg(Html(a.erro));
        h += QStringLiteral("<p style=\"margin-left:12px; margin-top:1px; margin-bottom:4px\"><b>Corrigir:</b> %1</p>")
                 .arg(Html(a.solucao));
        pastaAnterior = a.pasta;
        arquivoAnterior = a.arquivo;
        primeiro = false;
    }
    // With no findings the loop wrote nothing, so the body becomes a single line saying the files
    // can be sent.
    if (r.achados.isEmpty()) h = QStringLiteral("<p>Nenhum achado: os arquivos podem ser enviados.</p>");
    rel.corpoHtml = h;
    return rel;
}
