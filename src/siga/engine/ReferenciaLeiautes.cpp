/*
 * Generates the Markdown reference for the SIGA file layouts: one page per layout with a table of
 * its detail fields, and an index. The index explains the notations, the 162-character header and
 * the 11-character trailer, and lists every layout. Both read the layout tables and catalog
 * entries through Leiautes and EntradaPorNome. conferencia translates each field's role and
 * notation into a rule text, and escapa keeps cell text from breaking the table. NomePaginaLeiaute
 * links the two outputs, since the index points at the page names it derives.
 */
#include "siga/engine/ReferenciaLeiautes.h"

#include "siga/engine/Catalogo.h"
#include "siga/engine/Leiaute.h"

namespace {

// A literal pipe would split a Markdown table cell, so it becomes \| before going into a cell.
QString escapa(QString t) { return t.replace(QChar('|'), QStringLiteral("\\|")); }

// O que a conferência de uma pasta (siga-tcmba conferir) exige do campo, além da notação.
QString conferencia(const CampoLeiaute& c) {
    // Collects a role-specific rule and, for date fields, a date rule, joined with "; ". A field
    // with role Nenhum and a non-date notation gets an empty cell.
    QStringList o;
    switch (c.papel) {
    case Papel::TipoRegistro: o << QStringLiteral("sempre \"1\""); break;
    case Papel::NumeroRegistro: o << QStringLiteral("2, 3, … sem falhas"); break;
    case Papel::Reservado: o << QStringLiteral("brancos (aviso quando não)"); break;
    case Papel::UnidadeGestora: o << QStringLiteral("a unidade do cabeçalho"); break;
    case Papel::Exercicio: o << QStringLiteral("o ano da pasta"); break;
    case Papel::Competencia: o << QStringLiteral("aaaamm do mês da pasta"); break;
    case Papel::AnoMes: o << QStringLiteral("aaaamm válido"); break;
    case Papel::AnoEmpenho: o << QStringLiteral("ano do empenho"); break;
    case Papel::ChaveEmpenho:
    case Papel::ChaveLicitacao:
    case Papel::ChaveContrato:
    case Papel::ChaveConvenio:
    case Papel::ChaveObra: o << QStringLiteral("chave que outros arquivos citam"); break;
    case Papel::RefEmpenho:
        // The window of the reference picks the wording: the window tested for gets the stricter
        // rule, and every other window falls back to the text saying an absent target only warns.
        o << (c.janela == Janela::AteOMes ? QStringLiteral("existe em EMPENHO.TXT do mesmo mês ou de um anterior")
                                          : QStringLiteral("existe em EMPENHO.TXT (ausente: aviso)"));
        break;
    case Papel::RefLicitacao:
        o << (c.janela == Janela::MesmoMes ? QStringLiteral("existe em LICITACA.TXT da mesma pasta")
              : c.janela == Janela::MesmoMesAdjudicada
                  ? QStringLiteral("existe em LICITACA.TXT da mesma pasta, se adjudicada (ausente: aviso)")
                  : QStringLiteral("existe em LICITACA.TXT (ausente: aviso)"));
        break;
    case Papel::RefContrato: o << QStringLiteral("existe em CONTRATO.TXT (ausente: aviso)"); break;
    case Papel::RefConvenio:
        o << (c.janela == Janela::MesmoMes ? QStringLiteral("existe em CONVENIO.TXT da mesma pasta")
                                           : QStringLiteral("existe em CONVENIO.TXT (ausente: aviso)"));
        break;
    case Papel::RefObra: o << QStringLiteral("existe em OBRA.TXT (ausente: aviso)"); break;
    case Papel::FonteTCM: o << QStringLiteral("na tabela \"FONTE DE RECURSO\" do TCM"); break;
    case Papel::ReceitaTCM: o << QStringLiteral("na tabela \"ESPECIFICAÇÃO DA RECEITA\" do TCM"); break;
    case Papel::DespesaTCM: o << QStringLiteral("na tabela \"ESPECIFICAÇÃO DA DESPESA\" do TCM"); break;
    case Papel::ValorEmpenhado: o << QStringLiteral("somado por empenho"); break;
    case Papel::TipoMovimento: o << QStringLiteral("A soma, D subtrai do empenhado"); break;
    case Papel::ValorMovimento: o << QStringLiteral("somado por empenho"); break;
    case Papel::ValorLiquidado: o << QStringLiteral("liquidado ≤ empenhado"); break;
    case Papel::ValorPago: o << QStringLiteral("pago ≤ liquidado"); break;
    case Papel::TipoPagamento: o << QStringLiteral("com \"2\", o empenho não é conferido"); break;
    case Papel::Nenhum: break;
    }
    // Date fields get a second rule after the role one, depending on whether the field is
    // mandatory.
    if (c.notacao == Notacao::D) o << (c.obrigatorio ? QStringLiteral("data obrigatória") : QStringLiteral("data ou brancos"));
    return o.join(QStringLiteral("; "));
}

// Builds one table row with a leading and a trailing pipe and a newline; cells must already be
// escaped.
QString linhaTabela(const QStringList& celulas) { return QStringLiteral("| ") + celulas.join(QStringLiteral(" | ")) + QStringLiteral(" |\n"); }

}  // namespace

QString NomePaginaLeiaute(const Leiaute& l) {
    QString nome = l.catalogo;
    // chop removes the last four characters whatever they are, so "EMPENHO.TXT" becomes
    // "EMPENHO.md".
    nome.chop(4);
    return nome + QStringLiteral(".md");
}

QString PaginaLeiaute(const Leiaute& l) {
    const EntradaCatalogo* e = EntradaPorNome(l.catalogo);
    QString s;
    s += QStringLiteral("# %1\n\n").arg(l.catalogo);
    // A layout with no catalog entry gets no description or storage line, only the title, the size
    // and the field table.
    if (e) {
        s += QStringLiteral("%1\n\n").arg(e->descricao.isEmpty() ? QStringLiteral("(sem descrição no catálogo)") : e->descricao);
        // The two-argument arg fills %1 and %2 in one pass, then the next arg fills %3 with the
        // order number.
        s += QStringLiteral("Gravado como `%1`, grupo %2, %3º na ordem da geração.\n\n").arg(e->nomeGravado, e->grupo).arg(e->ordem);
    }
    // The header and trailer sizes are fixed text here and must match the tables the index builds.
    s += QStringLiteral("Registro de detalhe (tipo 1): **%1 caracteres**, seguidos de CR LF. Antes dos detalhes vem o "
                        "cabeçalho (162 caracteres) e depois deles o registro final (11 caracteres); veja o "
                        "[índice](README.md).\n\n")
             .arg(l.tamanho);
    s += linhaTabela({QStringLiteral("Nº"), QStringLiteral("Posições"), QStringLiteral("Largura"), QStringLiteral("Notação"),
                      QStringLiteral("Conteúdo"), QStringLiteral("Conferência")});
    // The colons mark the number and width columns as right aligned.
    s += QStringLiteral("|---:|---|---:|---|---|---|\n");
    for (const CampoLeiaute& c : l.campos)
        s += linhaTabela({QString::number(c.numero), QStringLiteral("%1–%2").arg(c.inicio).arg(c.fim()), QString::number(c.largura),
                          c.textoNotacao(), escapa(c.nome), escapa(conferencia(c))});
    return s;
}

QString IndiceLeiautes() {
    QString s;
    s += QStringLiteral("# Leiautes dos arquivos do SIGA\n\n");
    s += QStringLiteral("Gerado por `make leiautes` a partir das tabelas de leiaute do programa "
                        "(`src/siga/arquivos/leiautes/`), as mesmas que a geração e `siga-tcmba conferir` usam. "
                        "Não edite à mão.\n\n");
    s += QStringLiteral("Todo arquivo é texto Windows-1252, um registro por linha terminada por CR LF: um cabeçalho, "
                        "os detalhes e um registro final. As posições contam a partir de 1.\n\n");
    s += QStringLiteral("## Notações\n\n");
    s += linhaTabela({QStringLiteral("Notação"), QStringLiteral("Como o campo é escrito")});
    s += QStringLiteral("|---|---|\n");
    s += linhaTabela({QStringLiteral("N(w)"), QStringLiteral("só dígitos, sem zeros à esquerda, alinhados à direita com brancos; "
                                                            "sem valor, w brancos")});
    s += linhaTabela({QStringLiteral("X(w)"), QStringLiteral("texto à esquerda, cortado ou completado com brancos à direita")});
    s += linhaTabela({QStringLiteral("V(w)"), QStringLiteral("valor em centavos, w dígitos com zeros à esquerda, sem vírgula e sem "
                                                            "sinal (1.234,50 em V(16): 0000000000123450)")});
    s += linhaTabela({QStringLiteral("D(8)"), QStringLiteral("data ddmmaaaa; a data vazia são oito brancos")});
    s += linhaTabela({QStringLiteral("Z(w)"), QStringLiteral("só dígitos, com zeros à esquerda")});
    s += linhaTabela({QStringLiteral("E(w)"), QStringLiteral("texto alinhado à direita com brancos")});
    s += QStringLiteral("\n## Cabeçalho (tipo 0), 162 caracteres\n\n");
    s += linhaTabela({QStringLiteral("Nº"), QStringLiteral("Posições"), QStringLiteral("Largura"), QStringLiteral("Conteúdo")});
    s += QStringLiteral("|---:|---|---:|---|\n");
    // The header widths 1+15+10+8+4+10+4+100+10 add up to the 162 characters the headings promise,
    // so changing one means updating those texts too.
    const struct {
        int largura;
        const char* conteudo;
    } cabecalho[] = {{1, "\"0\""},
                     {15, "nome gravado do arquivo sem \".txt\", à esquerda"},
                     {10, "data da geração, dd/mm/aaaa"},
                     {8, "hora da geração, hh:mm:ss"},
                     {4, "\"   1\""},
                     {10, "\"SIGA\" e seis brancos"},
                     {4, "unidade gestora no TCM, N(4)"},
                     {100, "nome da entidade, à esquerda"},
                     {10, "número do registro: \"         1\""}};
    int posicao = 1, numero = 1;
    for (const auto& c : cabecalho) {
        // Each row spans posicao to posicao+largura-1 before posicao moves on: the first field is
        // 1–1, the second 2–16, the third 17–26 and the last 153–162.
        s += linhaTabela({QString::number(numero++), QStringLiteral("%1–%2").arg(posicao).arg(posicao + c.largura - 1),
                          QString::number(c.largura), QString::fromUtf8(c.conteudo)});
        posicao += c.largura;
    }
    s += QStringLiteral("\n## Registro final (tipo 9), 11 caracteres\n\n");
    s += QStringLiteral("\"9\" e, em N(10), o total de registros do arquivo (cabeçalho e registro final incluídos).\n\n");
    s += QStringLiteral("## Arquivos\n\n");
    s += linhaTabela({QStringLiteral("Arquivo"), QStringLiteral("Grupo"), QStringLiteral("Detalhe"), QStringLiteral("Descrição")});
    s += QStringLiteral("|---|---|---:|---|\n");
    // Only layouts returned by Leiautes() are listed, each linked to the page name
    // NomePaginaLeiaute derives. Without a catalog entry, the group and description cells stay
    // empty.
    for (const Leiaute& l : Leiautes()) {
        const EntradaCatalogo* e = EntradaPorNome(l.catalogo);
        s += linhaTabela({QStringLiteral("[%1](%2)").arg(l.catalogo, NomePaginaLeiaute(l)), e ? e->grupo : QString(),
                          QString::number(l.tamanho), e ? escapa(e->descricao) : QString()});
    }
    // The closing note matches the loop above, which lists only layouts that have declared detail
    // fields.
    s += QStringLiteral("\nOs demais arquivos do catálogo não têm fonte de dados na suíte: a geração não os escreve "
                        "e não há leiaute de detalhe declarado para eles.\n");
    return s;
}
