/*
 * Turns the first sheet of an Excel workbook into the revenue-specification table and writes it as
 * a data packet in a chosen folder. ImportaTabelaReceita checks the spreadsheet and folder, reads
 * the whole sheet with LePrimeiraPlanilha, converts it with TabelaReceitaDaPlanilha and only then
 * calls GravaPacote. Any Erro thrown on the way becomes an error message and a result with ok
 * false. The optional observer gets progress, status text and event pumping, and a null observer
 * is skipped at each call.
 */
#include "utilitarios/ImportaXLS.h"

#include "config/CaminhoSistema.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Builds a string field of the packet with the given width; all four table columns use it.
CampoPacote Texto(const char* nome, int largura)
{
    CampoPacote c;
    c.nome = QString::fromLatin1(nome);
    c.tipo = QStringLiteral("string");
    c.largura = largura;
    return c;
}

} // namespace

QString MensagemArquivoNaoLocalizado()
{
    return QStringLiteral("Arquivo Não Localizado, Importação Cancelada!!!");
}

QString MensagemImportacaoConcluida()
{
    return QStringLiteral("Arquivos Gerados Com Sucesso!");
}

PacoteDados TabelaReceitaDaPlanilha(const Planilha& planilha, ObservadorImportacao* obs)
{
    PacoteDados p;
    p.campos = {Texto("ANO", 4), Texto("CODIGO", 30), Texto("DESCRICAO", 255), Texto("TIPO", 1)};
    const int n = planilha.linhasUsadas();
    int posicao = 0;
    if (obs)
        obs->progresso(0, n + 1);
    // Rows run from 1 to n+1 so that a sheet whose every used row has a code still reaches the
    // blank-code stop, since celula returns empty text past the last row. E.g. n = 3 reads rows 1
    // to 3 and stops at row 4.
    for (int i = 1; i <= n + 1; ++i) {
        const QString codigo = planilha.celula(i, 1);
        if (codigo.trimmed().isEmpty()) {
            if (obs)
                obs->status(QString());
            break;
        }
        const QString descricao = planilha.celula(i, 2);
        // Brancos antes da letra não são o tipo ("  sim" também é "S").
        const QString tipo = planilha.celula(i, 3).trimmed().left(1).toUpper();
        LinhaPacote l;
        // As larguras são as dos campos da tabela, como o conjunto de dados em memória corta.
        l.valores = {QStringLiteral("2011"), codigo.left(30), descricao.left(255), tipo};
        p.linhas.push_back(l);
        if (obs) {
            obs->status(descricao);
            obs->progresso(++posicao, n + 1);
        }
    }
    return p;
}

QString ArquivoSaidaImportacao(const QString& pasta)
{
    return JuntaCaminho(pasta, QString::fromLatin1(ARQ_ESP_RECEITA));
}

ResultadoImportacao ImportaTabelaReceita(const QString& planilha, const QString& pasta, Mensagens& msg,
                                         ObservadorImportacao* obs)
{
    ResultadoImportacao r;
    // Both early checks return with ok false and linhas 0, and r.arquivo stays empty because the
    // output path is set only after them.
    if (planilha.trimmed().isEmpty() || !QFileInfo(planilha).isFile()) {
        msg.simples(MensagemArquivoNaoLocalizado());
        return r;
    }
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir()) {
        msg.erro(QStringLiteral("Atenção"),
                 QStringLiteral("A pasta \"%1\" não existe. Informe a pasta onde salvar o arquivo.").arg(pasta));
        return r;
    }
    r.arquivo = ArquivoSaidaImportacao(pasta);
    try {
        // The sheet is read and converted in full before anything is written, so a read or
        // conversion error leaves the output folder untouched.
        const Planilha dados = LePrimeiraPlanilha(planilha);
        const PacoteDados tabela = TabelaReceitaDaPlanilha(dados, obs);
        // Uma tabela vazia no lugar da do TCM invalidaria todos os itens de receita da geração.
        if (tabela.linhas.isEmpty())
            throw ErroArquivo(QStringLiteral("A planilha %1 não tem nenhuma linha de dados (a coluna A da primeira "
                                             "linha está vazia).")
                                  .arg(QDir::toNativeSeparators(planilha)));
        if (obs)
            obs->processaEventos();
        GravaPacote(r.arquivo, tabela);
        r.linhas = int(tabela.linhas.size());
    } catch (const Erro& e) {
        // Only Erro and its subclasses are caught; the returned result keeps ok false while
        // r.arquivo already holds the intended output path.
        msg.erro(QStringLiteral("Atenção"), e.texto() + QStringLiteral("\rImportação cancelada; a tabela anterior não foi alterada."));
        return r;
    }
    r.ok = true;
    msg.simples(MensagemImportacaoConcluida());
    return r;
}
