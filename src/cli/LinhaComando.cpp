/*
 * Runs the program's command-line mode. The first argument decides between the window and the
 * terminal, and the terminal side dispatches to importar-xls, to conferir, or to the gerar path.
 * That path takes the values saved in TCEBAPARAM.INI, overlays the options, validates them,
 * resolves the entity in the database and runs an Execucao. ObservadorCli draws a one-line
 * progress bar on stderr, while MensagensCli sends engine messages to stderr and holds back the
 * conclusion for the end of the report. A signal reaches the work through g_execucao and g_idBanco
 * under g_travaExecucao, and the result ends as a text table plus error log on stdout, or as one
 * JSON document.
 */
#include "cli/LinhaComando.h"

#include "cli/TraducaoOpcoes.h"
#include "cli/Conferir.h"

#include "config/CaminhoSistema.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "plataforma/Sinais.h"
#include "plataforma/Sistema.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Mensagens.h"
#include "siga/engine/Parametros.h"
#include "utilitarios/ImportaXLS.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <cstring>

#ifndef SIGA_VERSAO
// Used by --version and by setApplicationVersion when the build does not define SIGA_VERSAO.
#define SIGA_VERSAO "0.0.0.0"
#endif

namespace {

// 130/143: interrompida por Ctrl+C (SIGINT) ou SIGTERM, a convenção do shell (128 + sinal); a
// pasta de saída ficou como estava.
enum Saida { SAIDA_OK = 0, SAIDA_ERROS_DADOS = 1, SAIDA_RECUSADA = 2, SAIDA_FALHA = 3, SAIDA_CANCELADA = 130,
             // nomeResultado turns these codes into the JSON "resultado"; 3 and any unlisted value
             // read as "falhou".
             SAIDA_TERMINADA = 143 };

// Converts to the local 8-bit encoding and flushes at once, so a progress line on stderr and the
// report on stdout show up as soon as they are written.
void escreve(FILE* saida, const QString& texto) {
    const QByteArray bytes = texto.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), saida);
    std::fflush(saida);
}

// CRLF is replaced before lone CR; the other order would turn "a\r\nb" into "a\n\nb" instead of
// "a\nb".
QString quebras(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QChar('\r'), QChar('\n'));
    return texto;
}

// A ajuda em partes: `--help` mostra todas; `gerar --help` e `importar-xls --help`, a do comando.
QString textoUso() {
    // Only the usage lines; textoAjuda joins them with the other sections.
    return QStringLiteral(
        "Uso: siga-tcmba gerar [opções]\n"
        "     siga-tcmba importar-xls ARQUIVO [--pasta DIR]\n"
        "     siga-tcmba conferir PASTA [PASTA...] [--json] [--tabelas DIR]\n"
        "     siga-tcmba --help | --version\n"
        "     siga-tcmba                        (sem argumentos: abre a janela)\n");
}

// Printed alone by `gerar --help` and as one section of the general --help.
QString textoAjudaGerar() {
    return QStringLiteral(
        "Gera os arquivos TXT do SIGA (TCM-BA) de um mês de referência sem abrir a janela, na\n"
        "mesma ordem e com as mesmas verificações do botão \"Gerar Arquivos\".\n"
        "\n"
        "Cada opção corresponde a um campo da janela de geração. A opção não informada usa o\n"
        "valor salvo em TCEBAPARAM.INI (seção DOVAR, na pasta de dados do exercício, entre\n"
        "parênteses abaixo); uma geração que começa grava nesse arquivo os valores usados,\n"
        "como a janela faz.\n"
        "\n"
        "Opções:\n"
        "  --mes MM               Mês de referência, de 01 a 12 (\"3\" ou \"03\"). (PERIODO)\n"
        "  --entidade N           Número da entidade contábil (TABEMPRESA.EMPRESA), só\n"
        "                         dígitos. (COD_ENT) Quando informada, o nome e o CPF do\n"
        "                         responsável cadastrados na entidade valem, salvo se\n"
        "                         --responsavel ou --cpf forem dados.\n"
        "  --unidade CODIGO       Código da unidade gestora no TCM, só dígitos. Padrão: o\n"
        "                         código da entidade (TABEMPRESA.CODAUDESP).\n"
        "  --responsavel NOME     Nome do secretário municipal responsável. (NOME)\n"
        "  --cpf CPF              CPF do responsável. (CPF)\n"
        "  --ato TEXTO            Tipo de ato jurídico: \"1 - Lei\", \"2 - Decreto\",\n"
        "                         \"3 - Portaria\", \"4 - Outros\" ou outro texto. (TIPO)\n"
        "  --mandato DD/MM/AAAA   Início do mandato. (DATA)\n"
        "  --pasta DIR            Pasta onde os arquivos são gravados; é criada quando só\n"
        "                         falta o último nível. (CAMINHO)\n"
        "  --grupos LISTA         Grupos a gerar, separados por vírgula: BAS, PRO, ORC, MEN.\n"
        "                         Padrão: todos.\n"
        "  --arquivos LISTA       Arquivos a gerar, pelos nomes do catálogo separados por\n"
        "                         vírgula (CONTACONT.TXT,ORGAO.TXT; sem distinção de\n"
        "                         maiúsculas; \".TXT\" pode ser omitido). Padrão: todos.\n"
        "  --somente-preenchidos[=sim|nao]\n"
        "                         Não lista os arquivos sem informação (\"nao\" volta a\n"
        "                         listar; aceita também s/n, true/false, 1/0). (CHEIO)\n"
        "  --todos                O mesmo que --somente-preenchidos=nao.\n"
        "  --json                 Escreve o resultado como um único documento JSON na\n"
        "                         saída padrão (chaves \"arquivos\", \"erros\", \"mensagem\",\n"
        "                         \"mensagens\", \"resultado\" e \"codigo\"; cada arquivo gravado\n"
        "                         traz também \"bytes\" e \"caminho\").\n"
        "  -h, --help             Mostra esta ajuda.\n"
        "  -v, --version          Mostra a versão.\n"
        "\n"
        "Saída:\n"
        "  Num terminal, a saída de erros mostra o progresso (arquivo n de m e a descrição do\n"
        "  arquivo). No fim, a saída padrão traz a lista de arquivos (Arquivo, Tipo de\n"
        "  Arquivo, Registros, Data, Tamanho, Status), os erros do log (tipo, chave, erro,\n"
        "  solução) e a mensagem de conclusão. Avisos e mensagens de erro vão para a saída\n"
        "  de erros. O log de erros também fica em LOG_ERROS.XML, na pasta da instalação.\n"
        "  Os arquivos de uma geração aparecem juntos na pasta quando ela termina (código 0\n"
        "  ou 1); os da seleção sem informação no mês saem da pasta. Uma geração que falha\n"
        "  ou é interrompida deixa a pasta como estava. Ctrl+C (ou SIGTERM) cancela a\n"
        "  geração, também no meio de um comando que espera o banco, e o programa sai em\n"
        "  até um segundo. Uma geração trava a pasta de saída e os arquivos da instalação\n"
        "  enquanto grava: outra geração na mesma pasta ou instalação é recusada (código 2).\n"
        "\n"
        "Códigos de saída:\n"
        "  0  todos os arquivos gerados sem erros de dados\n"
        "  1  arquivos gerados, com erros de dados registrados no log\n"
        "  2  geração recusada por uma verificação prévia ou por uma opção inválida\n"
        "     (a mensagem é exibida)\n"
        "  3  falha de banco de dados ou de leitura/gravação de arquivo (a mensagem é exibida)\n"
        "  130  geração interrompida com Ctrl+C (nenhum arquivo foi gravado na pasta)\n"
        "  143  geração interrompida por SIGTERM (idem)\n");
}

// Printed by `importar-xls --help` and as one section of the general --help.
QString textoAjudaImportar() {
    return QStringLiteral(
        "importar-xls ARQUIVO [--pasta DIR]:\n"
        "  Grava a tabela de especificação da receita do TCM, ESP_RECEITA_2012_BA.XML, a partir\n"
        "  da primeira planilha de uma pasta de trabalho do Excel (.xls ou .xlsx): coluna A o\n"
        "  código, B a descrição, C o tipo (a primeira letra, em maiúscula), da linha 1 até a\n"
        "  primeira linha com a coluna A vazia. --pasta: onde gravar; padrão: a pasta de\n"
        "  definição de tabelas da instalação (TABDEF). O arquivo anterior só é substituído\n"
        "  quando a tabela nova está completa. Saída: 0 gravada; 2 planilha ou pasta não\n"
        "  encontrada, ou opção inválida; 3 planilha ilegível ou falha de gravação.\n"
        "  -h, --help  Mostra esta ajuda.\n");
}

// Appended to every help text, since the variables apply to all commands.
QString textoAmbiente() {
    return QStringLiteral(
        "Ambiente:\n"
        "  VORA_DIR            Pasta da instalação, com o vora.ini (que indica o exercício, o\n"
        "                      banco e as pastas) e o LOG_ERROS.XML. Sem ela: a pasta do\n"
        "                      executável, quando tem o vora.ini; senão a pasta escolhida na\n"
        "                      janela (guardada em ~/.config/siga-tcmba/siga-tcmba.conf).\n"
        "  ISC_USER, ISC_PASSWORD\n"
        "                      Usuário e senha do banco Firebird, no lugar dos do vora.ini.\n"
        "  SOURCE_DATE_EPOCH   Segundos desde 01/01/1970 (UTC): data e hora gravadas nos\n"
        "                      cabeçalhos, para que os mesmos dados deem os mesmos bytes.\n"
        "                      Um valor que não seja esse número recusa a geração (código 2).\n");
}

// Sections are separated by a blank line; the conferir section comes from AjudaConferir.
QString textoAjuda() {
    return textoUso() + QChar('\n') + textoAjudaGerar() + QChar('\n') + textoAjudaImportar() + QChar('\n') +
           AjudaConferir() + QChar('\n') + textoAmbiente();
}

// ------------------------------------------------------------------ progresso no terminal

class ObservadorCli : public ObservadorGeracao {
public:
    // With terminal false (stderr redirected), desenha and limpa return at once, so a log file
    // gets no carriage returns or bar text.
    explicit ObservadorCli(bool terminal) : m_terminal(terminal) {}
    // Set by gerar once the Execucao exists; until then processaEventos has nothing to cancel.
    Execucao* execucao = nullptr;

    // Only stores the text; it appears on the next draw.
    void rotuloStatus(const QString& texto) override { m_descricao = texto; }
    // Resets the per-file line counters so the previous file's percentage is not carried into this
    // one, then draws right away.
    void arquivoIniciado(const LinhaArquivo& linha) override {
        m_arquivo = linha.arquivo;
        m_descricao = linha.tipo;
        m_linha = 0;
        m_linhas = 0;
        desenha();
    }
    void progressoArquivo(int posicao, int maximo) override {
        // Redesenha só quando o percentual muda: arquivos grandes têm milhares de linhas. Sem o
        // total (a consulta ainda sendo lida), mostra as linhas lidas a cada mil.
        const int antes = m_linhas > 0 ? m_linha * 100 / m_linhas : -1;
        m_linha = posicao;
        m_linhas = maximo;
        // Example: maximo 1000, posicao 149 gives 14 and posicao 150 gives 15, so it redraws; 151
        // still gives 15 and is skipped. With maximo 0 both values are -1, so only posicao 1000,
        // 2000… redraw.
        const int agora = maximo > 0 ? posicao * 100 / maximo : -1;
        if (agora != antes || (maximo <= 0 && posicao % 1000 == 0)) desenha();
    }
    // Stores the overall position without drawing; the next file start or file progress uses it.
    void progressoGeral(int posicao, int maximo) override {
        m_posicao = posicao;
        m_maximo = maximo;
    }
    // Polled by the engine during the run, this turns a received signal into a cancellation; the
    // cancelado() test keeps cancela from being called again on later polls.
    void processaEventos() override {
        if (SinalRecebido() && execucao && !execucao->cancelado()) execucao->cancela();
    }

    // Overwrites the drawn bar with spaces and returns to column 0, so a message or the report
    // starts on a clean line; with m_largura 0 nothing is on screen and it does nothing.
    void limpa() {
        if (!m_terminal || m_largura == 0) return;
        escreve(stderr, QChar('\r') + QString(m_largura, QChar(' ')) + QChar('\r'));
        m_largura = 0;
    }

private:
    // Nothing is drawn until progressoGeral has supplied a total.
    void desenha() {
        if (!m_terminal || m_maximo <= 0) return;
        constexpr int BARRA = 20;
        // The shown number is 1-based and capped at the total: posicao 3 of 10 shows "4/10".
        const int atual = qMin(m_posicao + 1, m_maximo);
        // Example: posicao 3, maximo 10 gives 3*20/10 = 6 '#' followed by 14 '.'.
        const int cheio = m_posicao * BARRA / m_maximo;
        QString texto = QStringLiteral("[") + QString(cheio, QChar('#')) + QString(BARRA - cheio, QChar('.')) +
                        QStringLiteral("] ") + QString::number(atual) + QChar('/') + QString::number(m_maximo) +
                        QChar(' ') + (m_descricao.isEmpty() ? m_arquivo : m_descricao);
        if (m_linhas > 0) texto += QStringLiteral(" (%1%)").arg(m_linha * 100 / m_linhas);
        else if (m_linha > 0) texto += QStringLiteral(" (%1 linhas)").arg(m_linha);
        // Kept to 79 columns so the line does not wrap on an 80-column terminal; a wrapped line
        // could not be rewritten by '\r'.
        texto = texto.left(79);
        const int anterior = m_largura;
        m_largura = int(texto.size());
        // When the new text is shorter, the difference is padded with spaces: 60 columns before
        // and 50 now writes 10 spaces to erase the old tail.
        escreve(stderr, QChar('\r') + texto + QString(qMax(0, anterior - m_largura), QChar(' ')));
    }

    bool m_terminal;
    // Width of the last drawn line; limpa and the next draw use it to erase.
    int m_largura = 0;
    // m_posicao/m_maximo count files overall; m_linha/m_linhas count lines inside the current
    // file, with m_linhas 0 meaning the total is not known yet.
    int m_posicao = 0;
    int m_maximo = 0;
    int m_linha = 0;
    int m_linhas = 0;
    QString m_arquivo;
    QString m_descricao;
};

// Mensagens na saída de erros, menos a de conclusão, que fecha o relatório.
class MensagensCli : public MensagensTexto {
public:
    // Keeps a reference to the observer to clear its bar before each message, so the observer has
    // to outlive this object, as it does in ExecutaLinhaComando.
    explicit MensagensCli(ObservadorCli& obs) : m_obs(obs) {}

    // Every message, newline-normalized and in order, for the JSON "mensagens".
    QStringList todas;
    // The held-back closing message, printed after the table; empty when none was recognized.
    QString conclusao;
    // The latest message, used as the JSON "mensagem" when there is no conclusion.
    QString ultima;
    QString pasta;  // a da geração, para reconhecer a mensagem de sucesso

    // Only informacao and aviso may carry the conclusion; erro, pergunta and simples pass false.
    void informacao(const QString& t, const QString& x) override {
        if (!guarda(x, true)) MensagensTexto::informacao(t, x);
    }
    void aviso(const QString& t, const QString& x) override {
        if (!guarda(x, true)) MensagensTexto::aviso(t, x);
    }
    void erro(const QString& t, const QString& x) override {
        if (!guarda(x, false)) MensagensTexto::erro(t, x);
    }
    // A question is recorded but always shown, because the caller needs its answer.
    bool pergunta(const QString& t, const QString& x) override {
        guarda(x, false);
        return MensagensTexto::pergunta(t, x);
    }
    void simples(const QString& x) override {
        if (!guarda(x, false)) MensagensTexto::simples(x);
    }

private:
    // true quando a mensagem não deve ir para a saída de erros agora.
    bool guarda(const QString& x, bool podeSerConclusao) {
        // Clears the progress line first so the message does not land on the end of the bar.
        m_obs.limpa();
        todas << quebras(x);
        ultima = quebras(x);
        // A conclusão pode trazer depois dela os arquivos que saíram da pasta.
        if (podeSerConclusao && x.startsWith(MensagemComErros())) {
            // No terminal não há botão "Visualizar Erros": diz onde o log está.
            conclusao = QStringLiteral("Arquivos Gerados Com Erro! O log de erros está em %1.")
                            .arg(QDir::toNativeSeparators(JuntaCaminho(PastaInstalacao(), QStringLiteral("LOG_ERROS.XML")))) +
                        quebras(x.mid(MensagemComErros().size()));
            // Keeps the rewritten text, with the log path, as the latest message for the JSON.
            ultima = conclusao;
            return true;
        }
        // The success message is recognized by a prefix that depends on the output folder, so
        // msg.pasta must be set before the run.
        if (podeSerConclusao && x.startsWith(MensagemSucesso(pasta))) {
            conclusao = quebras(x);
            return true;
        }
        return false;
    }
    ObservadorCli& m_obs;
};

// ------------------------------------------------------------------ relatório

QString textoStatus(const LinhaArquivo& l) {
    // A file with errors shows its own status text when it has one, otherwise the generic "COM
    // ERROS!".
    if (l.status == StatusArquivo::ComErros) return l.textoStatus.isEmpty() ? QStringLiteral("COM ERROS!") : l.textoStatus;
    return TextoStatusArquivo(l.status);
}

// Builds a fixed-width text table in which each column is as wide as its widest cell or title.
QString tabela(const QVector<LinhaArquivo>& linhas) {
    const QStringList titulos = {QStringLiteral("Arquivo"),  QStringLiteral("Tipo de Arquivo"),
                                 QStringLiteral("Registros"), QStringLiteral("Data"),
                                 QStringLiteral("Tamanho"),  QStringLiteral("Status")};
    QVector<QStringList> celulas;
    for (const LinhaArquivo& l : linhas) {
        // Registros, Data and Tamanho stay blank for files that ArquivoEscrito says were not
        // written.
        const bool escrito = ArquivoEscrito(l.status);
        celulas.push_back({l.arquivo, l.tipo, escrito ? QString::number(l.registros) : QString(),
                           escrito ? l.data : QString(), escrito ? l.tamanho : QString(), textoStatus(l)});
    }
    QVector<int> larguras;
    // Example: the title "Registros" has 9 characters and a cell "12345" has 5, so that column is
    // 9 wide.
    for (int c = 0; c < titulos.size(); ++c) {
        int w = int(titulos[c].size());
        for (const QStringList& linha : celulas) w = qMax(w, int(linha[c].size()));
        larguras << w;
    }
    const auto monta = [&](const QStringList& linha) {
        QString s;
        for (int c = 0; c < linha.size(); ++c) {
            // Registros and Tamanho are right-aligned so their digits line up.
            const bool numero = c == 2 || c == 4;
            QString cel = numero ? linha[c].rightJustified(larguras[c]) : linha[c].leftJustified(larguras[c]);
            if (c == linha.size() - 1) cel = linha[c];  // sem brancos no fim da linha
            s += cel;
            if (c + 1 < linha.size()) s += QStringLiteral("  ");
        }
        return s + QChar('\n');
    };
    QString s = monta(titulos);
    QStringList tracos;
    for (int w : larguras) tracos << QString(w, QChar('-'));
    s += monta(tracos);
    for (const QStringList& linha : celulas) s += monta(linha);
    // With no files the table keeps its header and dashes and adds this note.
    if (celulas.isEmpty()) s += QStringLiteral("(nenhum arquivo gerado)\n");
    return s;
}

// An empty log gives an empty string, so the report has no log section.
QString textoLog(const QVector<EntradaLog>& entradas) {
    if (entradas.isEmpty()) return QString();
    QString s = QStringLiteral("\nLog de Erros (%1):\n").arg(entradas.size());
    for (const EntradaLog& e : entradas) {
        // TIPO and ID go in one multi-argument arg() so that a '%1'-like sequence inside TIPO is
        // not taken as a marker by a later arg() call.
        s += QStringLiteral("  [%1] Tipo: %2  Chave: %3\n").arg(e.SEQ).arg(e.TIPO, e.ID);
        s += QStringLiteral("      Erro: %1\n").arg(quebras(e.ERRO));
        // Continuation lines are indented 15 spaces, the width of "      Solução: ", so they line
        // up under the solution text.
        s += QStringLiteral("      Solução: %1\n").arg(quebras(e.SOLUCAO).replace(QChar('\n'), QStringLiteral("\n               ")));
    }
    return s;
}

// 130 and 143 both read "cancelada"; 3 and any other code read "falhou".
QString nomeResultado(int codigo) {
    switch (codigo) {
    case SAIDA_OK: return QStringLiteral("sucesso");
    case SAIDA_ERROS_DADOS: return QStringLiteral("com_erros");
    case SAIDA_RECUSADA: return QStringLiteral("recusada");
    case SAIDA_CANCELADA:
    case SAIDA_TERMINADA: return QStringLiteral("cancelada");
    default: return QStringLiteral("falhou");
    }
}

// The JSON mirrors the text report: one object per table row, one per log entry, plus the messages
// and the exit code.
QByteArray documentoJson(const QVector<LinhaArquivo>& linhas, const QVector<EntradaLog>& entradas,
                         const QString& mensagem, const QStringList& mensagens, int codigo, const QString& pasta) {
    QJsonArray arquivos;
    for (const LinhaArquivo& l : linhas) {
        const bool escrito = ArquivoEscrito(l.status);
        QJsonObject o;
        o[QStringLiteral("arquivo")] = l.arquivo;
        o[QStringLiteral("tipo")] = l.tipo;
        o[QStringLiteral("codigoStatus")] = CodigoStatus(l.status);
        o[QStringLiteral("status")] = textoStatus(l);
        // Null rather than empty for files not written, as the table leaves them blank.
        o[QStringLiteral("registros")] = escrito ? QJsonValue(l.registros) : QJsonValue(QJsonValue::Null);
        o[QStringLiteral("data")] = escrito ? QJsonValue(l.data) : QJsonValue(QJsonValue::Null);
        o[QStringLiteral("tamanho")] = escrito ? QJsonValue(l.tamanho) : QJsonValue(QJsonValue::Null);
        // O tamanho em texto é o da janela ("1,5 Kb"); quem processa o JSON quer bytes e o caminho.
        const QFileInfo info(JuntaCaminho(pasta, l.arquivo));
        // Measured on disk at pasta/arquivo; null when the file is not written or is not a regular
        // file there.
        o[QStringLiteral("bytes")] = escrito && info.isFile() ? QJsonValue(double(info.size())) : QJsonValue(QJsonValue::Null);
        // Absolute with native separators, given for every written file even when the disk check
        // above found nothing.
        o[QStringLiteral("caminho")] = escrito ? QJsonValue(QDir::toNativeSeparators(info.absoluteFilePath()))
                                              : QJsonValue(QJsonValue::Null);
        arquivos.append(o);
    }
    QJsonArray erros;
    for (const EntradaLog& e : entradas) {
        QJsonObject o;
        o[QStringLiteral("seq")] = e.SEQ;
        o[QStringLiteral("tipo")] = e.TIPO;
        o[QStringLiteral("chave")] = e.ID;
        o[QStringLiteral("erro")] = e.ERRO;
        o[QStringLiteral("solucao")] = e.SOLUCAO;
        erros.append(o);
    }
    QJsonObject doc;
    doc[QStringLiteral("arquivos")] = arquivos;
    doc[QStringLiteral("erros")] = erros;
    doc[QStringLiteral("mensagem")] = mensagem;
    doc[QStringLiteral("mensagens")] = QJsonArray::fromStringList(mensagens);
    doc[QStringLiteral("resultado")] = nomeResultado(codigo);
    doc[QStringLiteral("codigo")] = codigo;
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

// ------------------------------------------------------------------ opções

struct Recusa {
    QString texto;
    int codigo;
};

// Example: " 03 " is trimmed to "03" and gives MesesReferencia()[2]; "003" fails the size test,
// and "+3" parses but fails SoDigitos.
QString mesDaOpcao(const QString& valor) {
    const QString v = valor.trimmed();
    bool ok = false;
    const int m = v.toInt(&ok);
    if (!ok || v.size() > 2 || !SoDigitos(v) || m < 1 || m > 12)
        throw Recusa{QStringLiteral("Mês inválido: \"%1\". Informe de 01 a 12.").arg(valor), SAIDA_RECUSADA};
    return MesesReferencia()[m - 1];
}

// Example: "bas, pro,bas" gives {"BAS","PRO"}; duplicates collapse in the set, and ", ," leaves it
// empty and is refused.
QSet<QString> gruposDaOpcao(const QString& valor) {
    QSet<QString> grupos;
    for (const QString& parte : valor.split(QChar(','), Qt::SkipEmptyParts)) {
        const QString g = parte.trimmed().toUpper();
        if (g.isEmpty()) continue;
        if (!Grupos().contains(g))
            throw Recusa{QStringLiteral("Grupo desconhecido: \"%1\". Use BAS, PRO, ORC ou MEN.").arg(parte.trimmed()),
                         SAIDA_RECUSADA};
        grupos.insert(g);
    }
    if (grupos.isEmpty()) throw Recusa{QStringLiteral("Nenhum grupo informado em --grupos."), SAIDA_RECUSADA};
    return grupos;
}

// A name without a dot gets ".TXT" ("orgao" becomes "orgao.TXT"), and the catalog's own name is
// stored, so the set matches Catalogo() entries.
QSet<QString> arquivosDaOpcao(const QString& valor) {
    QSet<QString> nomes;
    for (const QString& parte : valor.split(QChar(','), Qt::SkipEmptyParts)) {
        QString n = parte.trimmed();
        if (n.isEmpty()) continue;
        if (!n.contains(QChar('.'))) n += QStringLiteral(".TXT");
        const EntradaCatalogo* e = EntradaPorNome(n);
        if (!e)
            throw Recusa{QStringLiteral("Arquivo desconhecido: \"%1\". Os nomes são os do catálogo, como "
                                        "CONTACONT.TXT.").arg(parte.trimmed()),
                         SAIDA_RECUSADA};
        // Catalog files outside the selection list cannot be requested by name.
        if (!e->naSelecao)
            throw Recusa{QStringLiteral("O arquivo %1 não faz parte da lista de seleção.").arg(e->catalogo),
                         SAIDA_RECUSADA};
        nomes.insert(e->catalogo);
    }
    if (nomes.isEmpty()) throw Recusa{QStringLiteral("Nenhum arquivo informado em --arquivos."), SAIDA_RECUSADA};
    return nomes;
}

// As formas usuais de sim e não.
bool booleanoDaOpcao(const QString& nome, const QString& valor) {
    // Trimmed and lowercased first, so "SIM" and " Não " are accepted.
    const QString v = valor.trimmed().toLower();
    static const QStringList sim = {"sim", "s", "true", "1", "yes", "y", "on"};
    static const QStringList nao = {"nao", "não", "n", "false", "0", "no", "off"};
    if (sim.contains(v)) return true;
    if (nao.contains(v)) return false;
    throw Recusa{QStringLiteral("Valor inválido para --%1: \"%2\". Use sim ou nao.").arg(nome, valor), SAIDA_RECUSADA};
}

// A blank value gives an empty path instead of resolving to the current folder.
QString pastaDaOpcao(const QString& valor) {
    if (valor.trimmed().isEmpty()) return QString();
    // Como o seletor de pastas da janela: caminho completo, com o separador no fim.
    // Um caractere de controle (quebra de linha) gravaria numa pasta e guardaria outro nome no INI.
    for (const QChar c : valor)
        if (c.category() == QChar::Other_Control)
            throw Recusa{QStringLiteral("A pasta informada em --pasta contém um caractere de controle (quebra de "
                                        "linha ou tabulação): %1").arg(QString(valor).replace(QChar('\n'), QStringLiteral("\\n"))
                                                                         .replace(QChar('\r'), QStringLiteral("\\r"))
                                                                         .replace(QChar('\t'), QStringLiteral("\\t"))),
                         SAIDA_RECUSADA};
    // A relative path is resolved against the current working directory, and a final separator is
    // appended, so "saida" becomes the absolute folder ending in the separator.
    QString p = QDir::toNativeSeparators(QFileInfo(valor.trimmed()).absoluteFilePath());
    if (!p.endsWith(QDir::separator())) p += QDir::separator();
    return p;
}

// O que um sinal para: a geração em andamento, ou a consulta antes dela (na thread de vigia).
std::mutex g_travaExecucao;
Execucao* g_execucao = nullptr;
// The connection id is stored without the mutex by gerar and read by the watcher, hence atomic.
std::atomic<quint64> g_idBanco{0};

// Installed through AoReceberSinal: before the Execucao is published it cancels the pending
// database command, and afterwards it cancels the run.
void paraPorSinal() {
    const std::lock_guard<std::mutex> trava(g_travaExecucao);
    if (g_execucao)
        g_execucao->cancela();
    else
        CancelaComandoBanco(g_idBanco.load());
}

// Um sinal chegou antes de a geração começar: nada foi gravado.
int interrompida(MensagensCli& msg) {
    // Reports which signal stopped the work and returns the exit code derived from that signal.
    msg.erro(QStringLiteral("Atenção"), QStringLiteral("Geração interrompida (%1) antes de começar; nenhum arquivo foi gravado.")
                                           .arg(SinalRecebido() == SINAL_TERMINO ? QStringLiteral("SIGTERM")
                                                                           : QStringLiteral("Ctrl+C")));
    return CodigoSaidaSinal(SinalRecebido());
}

// Hands the table rows, the log entries and the output folder back through the reference
// parameters for the report. Order: vora.ini check, INI defaults, options, early refusals, entity
// lookup in the database, then the run.
int gerar(QCommandLineParser& parser, MensagensCli& msg, ObservadorCli& obs, QVector<LinhaArquivo>& linhas,
          QVector<EntradaLog>& entradas, QString& pasta) {
    const auto opcao = [&](const char* nome) { return parser.value(QString::fromLatin1(nome)); };
    const auto tem = [&](const char* nome) { return parser.isSet(QString::fromLatin1(nome)); };

    // Sem as pastas certas nada é lido: nem o TCEBAPARAM.INI da pasta atual, nem as tabelas.
    if (const QString falta = FaltaNoVoraIni(); !falta.isEmpty()) {
        msg.erro(QStringLiteral("Atenção"), falta);
        return SAIDA_FALHA;
    }
    ParametrosGeracao p;
    try {
        // INI values are the defaults; the options read below override them field by field.
        p = LeParametros(CaminhoParametrosIni());
        // An unreadable INI is only a warning: the run continues with the values LeParametros
        // returned.
        if (const QString motivo = MotivoIniIlegivel(CaminhoParametrosIni()); !motivo.isEmpty())
            msg.aviso(QStringLiteral("Atenção"), MensagemIniNaoLido(CaminhoParametrosIni(), motivo));
    } catch (const Erro& e) {
        msg.erro(QStringLiteral("Atenção"), e.texto());
        return SAIDA_FALHA;
    }
    // Starts with every file of the selection list; --arquivos replaces the whole set.
    for (const QString& n : ListaSelecao()) p.selecionados.insert(n);

    try {
        if (tem("mes")) p.mes = mesDaOpcao(opcao("mes"));
        if (tem("entidade")) p.entidade = opcao("entidade").trimmed();
        if (tem("unidade")) p.unidade = opcao("unidade").trimmed();
        if (tem("responsavel")) p.responsavel = opcao("responsavel");
        if (tem("cpf")) {
            p.cpf = opcao("cpf");
            // Only a CPF given on the command line is checked here; one from the INI goes through
            // unchecked.
            if (!ValidaCpfCnpj(p.cpf))
                throw Recusa{QStringLiteral("CPF inválido: \"%1\".").arg(p.cpf), SAIDA_RECUSADA};
        }
        if (tem("ato")) p.tipoAto = opcao("ato");
        if (tem("mandato")) {
            const QString d = opcao("mandato").trimmed();
            // An empty date is accepted and clears the saved mandate date.
            if (!d.isEmpty() && !QDate::fromString(d, QStringLiteral("dd/MM/yyyy")).isValid())
                throw Recusa{QStringLiteral("Data de início do mandato inválida: \"%1\". Use DD/MM/AAAA.").arg(d),
                             SAIDA_RECUSADA};
            p.dataMandato = d;
        }
        if (tem("pasta")) p.pasta = pastaDaOpcao(opcao("pasta"));
        if (tem("grupos")) p.grupos = gruposDaOpcao(opcao("grupos"));
        if (tem("arquivos")) p.selecionados = arquivosDaOpcao(opcao("arquivos"));
        if (tem("somente-preenchidos") && tem("todos"))
            throw Recusa{QStringLiteral("Use --somente-preenchidos ou --todos, não os dois."), SAIDA_RECUSADA};
        if (tem("somente-preenchidos"))
            p.somentePreenchidos = booleanoDaOpcao(QStringLiteral("somente-preenchidos"), opcao("somente-preenchidos"));
        if (tem("todos")) p.somentePreenchidos = false;
        // Refuses a grupos/arquivos pair with no catalog entry in both sets, before any database
        // connection; with only --grupos the full selection list is the other set.
        if (tem("grupos") || tem("arquivos")) {
            bool algum = false;
            for (const EntradaCatalogo& e : Catalogo())
                algum = algum || (p.grupos.contains(e.grupo) && p.selecionados.contains(e.catalogo));
            if (!algum)
                throw Recusa{QStringLiteral("Nenhum arquivo a gerar: os arquivos de --arquivos não estão nos grupos de "
                                            "--grupos."),
                             SAIDA_RECUSADA};
        }
        // Os valores digitados chegam ao SQL como números: recusa antes de qualquer consulta.
        if (!p.entidade.trimmed().isEmpty() && !EntidadeValida(p.entidade))
            throw Recusa{MensagemEntidadeInvalida(p.entidade), SAIDA_RECUSADA};
        if (!p.unidade.trimmed().isEmpty() && !SoDigitos(p.unidade.trimmed()))
            throw Recusa{MensagemUnidadeInvalida(p.unidade), SAIDA_RECUSADA};
        if (!p.unidade.trimmed().isEmpty() && !UnidadeCabe(p.unidade))
            throw Recusa{MensagemUnidadeLonga(p.unidade), SAIDA_RECUSADA};
    } catch (const Recusa& r) {
        msg.erro(QStringLiteral("Atenção"), r.texto);
        return r.codigo;
    }

    // Checked before each step because, until the Execucao is published, a signal only cancels a
    // database command and nothing else would stop the work.
    if (SinalRecebido()) return interrompida(msg);
    QSqlDatabase db;
    try {
        db = Tdm::instancia().conexao();
        // Published so paraPorSinal can cancel a query that is running before the Execucao exists.
        g_idBanco = IdConexaoBanco(db);
        if (SinalRecebido()) return interrompida(msg);
        // A entidade: nome no cabeçalho, unidade gestora e responsável. Informada na linha de
        // comando, vale como sair do campo na janela; as opções dadas continuam valendo.
        const auto naoEncontrada = [&] {
            msg.erro(QStringLiteral("Atenção"),
                     QStringLiteral("A Entidade Contábil %1 não foi encontrada.").arg(p.entidade.trimmed()));
            return SAIDA_RECUSADA;
        };
        if (tem("entidade")) {
            // SaidaCampoEntidade fills the fields from the entity's record, so the options given
            // are applied again afterwards to keep their precedence.
            if (!SaidaCampoEntidade(db, p, msg)) return naoEncontrada();
            if (tem("responsavel")) p.responsavel = opcao("responsavel");
            if (tem("cpf")) p.cpf = opcao("cpf");
            if (tem("unidade")) p.unidade = opcao("unidade").trimmed();
            // A unidade que veio do cadastro da entidade também tem de caber no campo.
            if (!p.unidade.trimmed().isEmpty() && !UnidadeCabe(p.unidade)) {
                msg.erro(QStringLiteral("Atenção"), MensagemUnidadeLonga(p.unidade));
                return SAIDA_RECUSADA;
            }
        } else if (!TextoEmBranco(p.entidade)) {
            const auto e = LocalizaEntidade(db, p.entidade);
            if (!e) return naoEncontrada();
            p.nomeEntidade = e->nome;
            if (!tem("unidade") && !TextoEmBranco(e->codaudesp)) p.unidade = e->codaudesp;
        }
    } catch (const std::exception& e) {
        // Um sinal cancela a consulta em andamento, que volta com erro: é a interrupção.
        if (SinalRecebido()) return interrompida(msg);
        msg.erro(QStringLiteral("Atenção"), TextoErro(e));
        return SAIDA_FALHA;
    }

    // Returned to ExecutaLinhaComando so the JSON can locate each file for "bytes" and "caminho".
    pasta = p.pasta.trimmed();
    msg.pasta = p.pasta;
    if (SinalRecebido()) return interrompida(msg);
    // A stack object: g_execucao must be cleared before it goes out of scope, which the block
    // after the run does.
    Execucao exec(db, msg, obs);
    exec.defineAnoInstalacao(Tdm::instancia().anoInstalacao());
    obs.execucao = &exec;
    {
        // From this point paraPorSinal cancels the run instead of a database command.
        const std::lock_guard<std::mutex> trava(g_travaExecucao);
        g_execucao = &exec;
    }
    // A signal that arrived between the last check and the publication above went to the database
    // path, so the run is cancelled here.
    if (SinalRecebido()) exec.cancela();
    ResultadoExecucao r;
    try {
        r = exec.executa(p);
    } catch (const std::exception& e) {
        // An exception from the run becomes a failure, with the progress line erased before the
        // message.
        obs.limpa();
        msg.erro(QStringLiteral("Atenção"), TextoErro(e));
        r = ResultadoExecucao::Falhou;
    }
    {
        const std::lock_guard<std::mutex> trava(g_travaExecucao);
        g_execucao = nullptr;
    }
    // Publicou: daqui até o fim, nem uma saída à força por sinal troca o código da geração.
    if (r == ResultadoExecucao::Sucesso) AnotaCodigoSaida(SAIDA_OK);
    if (r == ResultadoExecucao::ComErros) AnotaCodigoSaida(SAIDA_ERROS_DADOS);
    obs.limpa();
    // Rows exist only when the generation got started; the log entries are always taken.
    if (exec.temGeracao()) linhas = exec.geracao().linhas();
    entradas = exec.log().entradas();
    // Interrompida por sinal: ExecutaLinhaComando troca o código pelo do sinal (se não publicou).
    switch (r) {
    // Both signals come back as 130 here; ExecutaLinhaComando replaces the code with the one for
    // the signal received.
    case ResultadoExecucao::Cancelada: return SAIDA_CANCELADA;
    case ResultadoExecucao::Sucesso: return SAIDA_OK;
    case ResultadoExecucao::ComErros: return SAIDA_ERROS_DADOS;
    case ResultadoExecucao::Recusada: return SAIDA_RECUSADA;
    case ResultadoExecucao::Falhou: break;
    }
    return SAIDA_FALHA;
}

// `importar-xls ARQUIVO [--pasta DIR]`: a importação da tabela de receita sem a janela.
int importarXls() {
    QCommandLineParser parser;
    // Single-dash words are long options, so -pasta works like --pasta.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringLiteral("pasta"), QStringLiteral("Pasta"), QStringLiteral("DIR")));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Ajuda")));
    MensagensTexto msg;
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList desconhecidas = parser.unknownOptionNames();
        msg.erro(QStringLiteral("Atenção"), desconhecidas.isEmpty()
                                               ? QStringLiteral("Opção inválida: %1").arg(parser.errorText())
                                               : QStringLiteral("Opção desconhecida: %1").arg(desconhecidas.join(", ")));
        escreve(stderr, QStringLiteral("Use siga-tcmba importar-xls --help para ver as opções.\n"));
        return SAIDA_RECUSADA;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        escreve(stdout, QStringLiteral("Uso: siga-tcmba importar-xls ARQUIVO [--pasta DIR]\n\n") + textoAjudaImportar() +
                            QChar('\n') + textoAmbiente());
        return SAIDA_OK;
    }
    const QStringList posicionais = parser.positionalArguments();
    // The positional list includes "importar-xls" itself, so exactly two means the command plus
    // one spreadsheet.
    if (posicionais.size() != 2) {
        msg.erro(QStringLiteral("Atenção"), QStringLiteral("Uso: siga-tcmba importar-xls ARQUIVO [--pasta DIR]"));
        return SAIDA_RECUSADA;
    }
    const QString planilha = posicionais.at(1);
    QString pasta = parser.value(QStringLiteral("pasta"));
    if (!parser.isSet(QStringLiteral("pasta"))) {
        try {
            // Without --pasta the installation's table folder is used; failing to resolve it is
            // code 3, while a missing folder is code 2.
            pasta = CaminhoSistema(QStringLiteral("TD"));
        } catch (const Erro& e) {
            msg.erro(QStringLiteral("Atenção"), e.texto());
            return SAIDA_FALHA;
        }
    }
    if (!QFileInfo(planilha).isFile()) {
        msg.simples(MensagemArquivoNaoLocalizado());
        return SAIDA_RECUSADA;
    }
    if (!QFileInfo(pasta).isDir()) {
        msg.erro(QStringLiteral("Atenção"), QStringLiteral("A pasta \"%1\" não existe.").arg(pasta));
        return SAIDA_RECUSADA;
    }
    const ResultadoImportacao r = ImportaTabelaReceita(planilha, pasta, msg);
    // ImportaTabelaReceita has already reported the failure through msg.
    if (!r.ok) return SAIDA_FALHA;
    escreve(stdout, QStringLiteral("%1: %2 linhas\n").arg(QDir::toNativeSeparators(r.arquivo)).arg(r.linhas));
    return SAIDA_OK;
}

}  // namespace

// No argument means the window. An entry matches exactly, or, when it starts with '-', also in the
// "-opcao=valor" form: "-style=fusion" opens the window, "-stylefoo" does not.
bool EhLinhaComando(int argc, char** argv) {
    if (argc < 2) return false;
    const char* a = argv[1];
    // Só "design" e as opções das janelas do Qt abrem a janela; o resto (um comando com erro de
    // digitação, opções sem "gerar") é a linha de comando, que explica o que falta.
    static const char* const janela[] = {"design",  "-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                         "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-reverse",
                                         "-session", "-style",  "-stylesheet", "-geometry", "-display", "-title",
                                         "-widgetcount", "-nograb", "-dograb", "-sync", "-fontengine"};
    for (const char* j : janela) {
        const size_t n = std::strlen(j);
        // Example: a = "-styles" shares the prefix "-style" (n 6) but a[6] is 's', not '=', so it
        // does not match that entry.
        if (std::strcmp(a, j) == 0 || (j[0] == '-' && std::strncmp(a, j, n) == 0 && a[n] == '=')) return false;
    }
    return true;
}

// Only a QCoreApplication is created; importar-xls and conferir are dispatched before the signal
// handler and the gerar parser exist.
int ExecutaLinhaComando(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("siga-tcmba"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SIGA_VERSAO));
    InstalaTraducaoOpcoes();

    if (argc > 1 && std::strcmp(argv[1], "importar-xls") == 0) return importarXls();
    if (argc > 1 && std::strcmp(argv[1], "conferir") == 0) return ExecutaConferir();
    // The handler is installed only for the gerar path.
    AoReceberSinal([](int) { paraPorSinal(); });

    QCommandLineParser parser;
    // Single-dash words are long options, so -mes 3 works like --mes 3.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const auto comValor = [&](const char* nome, const char* valor, const char* descricao) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(nome), QString::fromUtf8(descricao), QString::fromLatin1(valor)));
    };
    comValor("mes", "MM", "Mês de referência");
    comValor("entidade", "N", "Entidade contábil");
    comValor("unidade", "CODIGO", "Unidade gestora");
    comValor("responsavel", "NOME", "Responsável");
    comValor("cpf", "CPF", "CPF do responsável");
    comValor("ato", "TEXTO", "Tipo de ato jurídico");
    comValor("mandato", "DD/MM/AAAA", "Início do mandato");
    comValor("pasta", "DIR", "Pasta dos arquivos");
    comValor("grupos", "LISTA", "Grupos");
    comValor("arquivos", "LISTA", "Arquivos");
    comValor("somente-preenchidos", "SIM_OU_NAO", "Só preenchidos");
    parser.addOption(QCommandLineOption(QStringLiteral("todos"), QStringLiteral("Todos os arquivos na lista")));
    parser.addOption(QCommandLineOption(QStringLiteral("json"), QStringLiteral("JSON")));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Ajuda")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Versão")));
    parser.addPositionalArgument(QStringLiteral("gerar"), QStringLiteral("Gera os arquivos"));

    // Antes da análise só dá para olhar os argumentos; depois vale a resposta do analisador.
    bool json = QCoreApplication::arguments().contains(QStringLiteral("--json")) ||
                QCoreApplication::arguments().contains(QStringLiteral("-json"));
    // Decides whether the progress bar is drawn at all.
    const bool terminal = plataforma::SaidaErrosNoTerminal();
    ObservadorCli obs(terminal);
    MensagensCli msg(obs);
    QString pastaGeracao;
    // In JSON mode writes the document, preferring the conclusion over the latest message for
    // "mensagem"; the code is returned unchanged.
    const auto termina = [&](int codigo, const QVector<LinhaArquivo>& linhas, const QVector<EntradaLog>& entradas) {
        if (json) {
            const QString mensagem = msg.conclusao.isEmpty() ? msg.ultima : msg.conclusao;
            const QByteArray doc = documentoJson(linhas, entradas, mensagem, msg.todas, codigo, pastaGeracao);
            std::fwrite(doc.constData(), 1, size_t(doc.size()), stdout);
            std::fflush(stdout);
        }
        return codigo;
    };

    // --somente-preenchidos sozinho vale sim; com "=valor", o valor diz.
    QStringList argumentos = QCoreApplication::arguments();
    // Example: "--somente-preenchidos" becomes "--somente-preenchidos=sim", while
    // "--somente-preenchidos=nao" is left as it is; the option is declared with a value, so the
    // bare form needs one.
    for (QString& a : argumentos)
        if (a == QLatin1String("--somente-preenchidos") || a == QLatin1String("-somente-preenchidos"))
            a += QStringLiteral("=sim");
    // An unknown or malformed option refuses the command with code 2.
    if (!parser.parse(argumentos)) {
        const QStringList desconhecidas = parser.unknownOptionNames();
        msg.erro(QStringLiteral("Atenção"), desconhecidas.isEmpty()
                                               ? QStringLiteral("Opção inválida: %1").arg(parser.errorText())
                                               : QStringLiteral("Opção desconhecida: %1").arg(desconhecidas.join(", ")));
        if (!json) escreve(stderr, QStringLiteral("Use siga-tcmba --help para ver as opções.\n"));
        return termina(SAIDA_RECUSADA, {}, {});
    }
    // After a successful parse the parser's answer replaces the raw check.
    json = parser.isSet(QStringLiteral("json"));
    if (parser.isSet(QStringLiteral("help"))) {
        // Depois de um comando, a ajuda dele; sozinha, a de todos.
        if (parser.positionalArguments().value(0) == QLatin1String("gerar"))
            escreve(stdout, QStringLiteral("Uso: siga-tcmba gerar [opções]\n\n") + textoAjudaGerar() + QChar('\n') +
                                textoAmbiente());
        else
            escreve(stdout, textoAjuda());
        return SAIDA_OK;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        escreve(stdout, QStringLiteral("siga-tcmba %1\n").arg(QStringLiteral(SIGA_VERSAO)));
        return SAIDA_OK;
    }
    // Exactly one positional argument, "gerar", is accepted; the three texts tell apart none, a
    // wrong command and extra arguments.
    const QStringList posicionais = parser.positionalArguments();
    if (posicionais != QStringList{QStringLiteral("gerar")}) {
        QString texto;
        if (posicionais.isEmpty())
            texto = QStringLiteral("Falta o comando gerar: siga-tcmba gerar [opções].");
        else if (posicionais.first() != QLatin1String("gerar"))
            texto = QStringLiteral("Comando desconhecido: \"%1\". Comandos: gerar (siga-tcmba gerar [opções]), "
                                   "importar-xls (siga-tcmba importar-xls ARQUIVO [--pasta DIR]), conferir (siga-tcmba conferir PASTA "
                                   "[PASTA...]).")
                        .arg(posicionais.first());
        else
            texto = QStringLiteral("Argumento desconhecido: %1").arg(posicionais.mid(1).join(' '));
        msg.erro(QStringLiteral("Atenção"), texto);
        if (!json) escreve(stderr, QStringLiteral("Use siga-tcmba --help para ver as opções.\n"));
        return termina(SAIDA_RECUSADA, {}, {});
    }

    QVector<LinhaArquivo> linhas;
    QVector<EntradaLog> entradas;
    // The generation proper; its code can still be replaced by a signal code below.
    int codigo = gerar(parser, msg, obs, linhas, entradas, pastaGeracao);
    // O motor do banco para antes de o processo sair, com a conexão já fechada.
    Tdm::instancia().encerra();
    // Um sinal que chega depois de a geração pôr os arquivos na pasta (0 ou 1) não a desfaz: o
    // código diz o que a pasta tem. Antes disso a geração parou e a pasta ficou como estava.
    if (SinalRecebido() && codigo != SAIDA_OK && codigo != SAIDA_ERROS_DADOS) codigo = CodigoSaidaSinal(SinalRecebido());
    // The text report is printed on success, on data errors, or whenever rows exist, even if the
    // run failed or was cancelled.
    if (!json && (codigo == SAIDA_OK || codigo == SAIDA_ERROS_DADOS || !linhas.isEmpty())) {
        QString relatorio = tabela(linhas) + textoLog(entradas);
        if (!msg.conclusao.isEmpty()) relatorio += QChar('\n') + msg.conclusao + QChar('\n');
        escreve(stdout, relatorio);
    }
    return termina(codigo, linhas, entradas);
}
