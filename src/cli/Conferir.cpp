/*
 * Implements the "conferir" command. ExecutaConferir parses the options, checks the folder list
 * and the tables folder, calls ConferePastas, derives the exit code with CodigoSaidaConferencia,
 * and prints either the plain report from TextoConferencia or the single JSON document from
 * JsonConferencia. Usage errors write text to stderr and, with --json, a small JSON document with
 * mensagem and codigo to stdout. The report and the JSON both walk the folders in the order given
 * and pair each one with its entry in r.referencias by index.
 */
#include "cli/Conferir.h"

#include "config/CaminhoSistema.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Conferencia.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// These values are the exit codes listed in AjudaConferir.
enum Saida { SAIDA_OK = 0, SAIDA_ERROS = 1, SAIDA_USO = 2, SAIDA_ILEGIVEL = 3 };

// Writes the UTF-8 bytes directly and flushes on every call, so the text is out before the process
// moves on.
void escreve(FILE* saida, const QString& texto) {
    const QByteArray bytes = texto.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), saida);
    std::fflush(saida);
}

// Only n == 1 takes the singular, so zero reads as plural: "0 erros".
QString plural(qint64 n, const char* singular, const char* plural) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? singular : plural));
}

// Um valor longo (um campo de 255 posições) cortado para caber na linha.
QString valorCurto(const QString& v) {
    // An 80-character value becomes its first 57 characters plus "...", 60 in all; a value of
    // exactly 60 is kept whole.
    if (v.size() <= 60) return v;
    return v.left(57) + QStringLiteral("...");
}

// As tabelas do TCM da instalação, quando há uma (VORA_DIR ou a pasta do programa).
QString tabelasDaInstalacao() {
    // Without vora.ini there is no tables folder. Any exception from CaminhoSistema also gives an
    // empty path, and the check then runs without it.
    if (!QFileInfo(CaminhoVoraIni()).isFile()) return QString();
    try {
        const QString td = CaminhoSistema(QStringLiteral("TD"));
        return QFileInfo(td).isDir() ? td : QString();
    } catch (...) {
        return QString();
    }
}

}  // namespace

QString AjudaConferir() {
    return QStringLiteral(
        "conferir PASTA [PASTA...] [--json] [--tabelas DIR]:\n"
        "  Confere pastas de arquivos do SIGA antes do envio (as deste programa, editadas à\n"
        "  mão ou de outro programa), da mesma unidade gestora e do mesmo exercício: em geral\n"
        "  os meses já enviados e o que vai. Nada é gravado nas pastas. Regras:\n"
        "    1 MOLDURA      nome conhecido; cabeçalho de 162 caracteres (nome do arquivo, data e\n"
        "                   hora, \"SIGA\", unidade, entidade); detalhes numerados 2, 3, ... sem\n"
        "                   falhas; total do registro final; tamanho de cada linha; CR LF;\n"
        "                   Windows-1252; sem caracteres de controle; a mesma unidade e\n"
        "                   entidade em toda a pasta\n"
        "    2 CAMPOS       cada campo na notação do leiaute (N, X, V, D); datas de\n"
        "                   calendário; competência (aaaamm) no mês da pasta; códigos das\n"
        "                   tabelas do TCM (fonte, receita, despesa), quando estão à mão\n"
        "    3 REFERÊNCIAS  empenhos de MOVEMP, LIQEMP, PAGEMP2, RETENCAO, NOTAFISC e FOLHAPGT em\n"
        "                   EMPENHO do mesmo mês ou de um anterior; licitações em LICITACA;\n"
        "                   contratos em CONTRATO; convênios em CONVENIO; obras em OBRA. O que\n"
        "                   pode estar num mês não dado é aviso (\"não encontrado nas pastas\n"
        "                   dadas\"), nunca erro\n"
        "    4 SOMAS        por empenho: liquidado <= empenhado (com reforços e anulações de\n"
        "                   MOVEMP); pago <= liquidado\n"
        "  Cada achado diz a pasta, o arquivo, o registro (a linha), o campo (número e nome do\n"
        "  leiaute), o valor lido, a regra, o erro e o que corrigir.\n"
        "  --json         um único documento JSON na saída padrão (chaves \"pastas\",\n"
        "                 \"achados\", \"erros\", \"avisos\", \"arquivos\", \"registros\", \"bytes\",\n"
        "                 \"tabelasConferidas\" e \"codigo\")\n"
        "  --tabelas DIR  pasta das tabelas do TCM (FONTE_RECURSO_2012_BA.XML,\n"
        "                 ESP_RECEITA_2012_BA.XML, ESP_DESPESA_2012_BA.XML). Padrão: a pasta de\n"
        "                 definição de tabelas da instalação (TABDEF), quando há uma.\n"
        "  Saída: 0 nenhum erro (avisos podem aparecer); 1 erros; 2 uso errado; 3 uma pasta\n"
        "  que não pôde ser lida.\n");
}

// An unreadable folder outranks errors: it gives 3 even when erros > 0. Warnings never change the
// code.
int CodigoSaidaConferencia(const ResultadoConferencia& r) {
    if (!r.pastasIlegiveis.isEmpty()) return SAIDA_ILEGIVEL;
    return r.erros > 0 ? SAIDA_ERROS : SAIDA_OK;
}

QString TextoConferencia(const QStringList& pastas, const ResultadoConferencia& r) {
    QString s;
    // The first arg call fills %1 to %3 with three strings and the second fills %4; e.g.
    // "Conferência de 2 pastas: 1 arquivo, 0 registros, 512 bytes.".
    s += QStringLiteral("Conferência de %1: %2, %3, %4 bytes.\n")
             .arg(plural(pastas.size(), "pasta", "pastas"), plural(r.arquivos, "arquivo", "arquivos"),
                  plural(r.registros, "registro", "registros"))
             .arg(r.bytes);
    s += r.tabelasConferidas ? QStringLiteral("Códigos conferidos contra as tabelas do TCM.\n")
                             : QStringLiteral("Tabelas do TCM não encontradas: os códigos de fonte, receita e despesa não "
                                              "foram conferidos (use --tabelas DIR).\n");
    for (int i = 0; i < pastas.size(); ++i) {
        const QString& pasta = pastas[i];
        // referencias is read in step with pastas; a missing or empty entry prints no parenthesis.
        const QString ref = i < r.referencias.size() ? r.referencias[i] : QString();
        s += QStringLiteral("\nPasta %1%2\n").arg(QDir::toNativeSeparators(pasta),
                                                  ref.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ref));
        int daPasta = 0;
        // Findings are matched to the folder by exact string equality with the path as given on
        // the command line.
        for (const Achado& a : r.achados) {
            if (a.pasta != pasta) continue;
            ++daPasta;
            // Only the parts that are present are used: with no file the finding refers to the
            // folder itself, and a registro or campo of 0 is left out.
            QString onde = a.arquivo.isEmpty() ? QStringLiteral("(a pasta)") : a.arquivo;
            if (a.registro > 0) onde += QStringLiteral(", registro %1").arg(a.registro);
            if (a.campo > 0) onde += QStringLiteral(", campo %1 (%2)").arg(a.campo).arg(a.nomeCampo);
            if (!a.valor.isEmpty()) onde += QStringLiteral(": \"%1\"").arg(valorCurto(a.valor));
            // Severity and rule name are padded to 5 and 11 characters so the columns line up;
            // leftJustified does not cut longer text.
            s += QStringLiteral("  %1 %2 %3\n").arg(TextoGravidade(a.gravidade).leftJustified(5),
                                                    NomeRegra(a.regra).leftJustified(11), onde);
            s += QStringLiteral("        %1\n").arg(a.erro);
            s += QStringLiteral("        Corrigir: %1\n").arg(a.solucao);
        }
        if (daPasta == 0) s += QStringLiteral("  Nenhum achado.\n");
    }
    s += QStringLiteral("\n%1, %2.\n").arg(plural(r.erros, "erro", "erros"), plural(r.avisos, "aviso", "avisos"));
    // The closing verdict follows the exit code's priority: an unreadable folder first, then zero
    // errors, else errors to correct.
    if (!r.pastasIlegiveis.isEmpty())
        s += QStringLiteral("Pasta que não pôde ser lida: %1.\n").arg(r.pastasIlegiveis.join(QStringLiteral(", ")));
    else if (r.erros == 0)
        s += QStringLiteral("Nenhum erro: os arquivos podem ser enviados.\n");
    else
        s += QStringLiteral("Corrija os erros antes de enviar os arquivos.\n");
    return s;
}

QByteArray JsonConferencia(const QStringList& pastas, const ResultadoConferencia& r, int codigo) {
    QJsonArray jpastas;
    for (int i = 0; i < pastas.size(); ++i) {
        QJsonObject o;
        o[QStringLiteral("pasta")] = pastas[i];
        const QString ref = i < r.referencias.size() ? r.referencias[i] : QString();
        // An empty reference becomes JSON null rather than an empty string.
        o[QStringLiteral("referencia")] = ref.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(ref);
        o[QStringLiteral("legivel")] = !r.pastasIlegiveis.contains(pastas[i]);
        jpastas.append(o);
    }
    QJsonArray achados;
    for (const Achado& a : r.achados) {
        QJsonObject o;
        o[QStringLiteral("gravidade")] = a.gravidade == Gravidade::Erro ? QStringLiteral("erro") : QStringLiteral("aviso");
        o[QStringLiteral("regra")] = int(a.regra);
        o[QStringLiteral("nomeRegra")] = NomeRegra(a.regra);
        o[QStringLiteral("pasta")] = a.pasta;
        o[QStringLiteral("arquivo")] = a.arquivo.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(a.arquivo);
        // A positive record number is stored as a JSON number through double; 0 becomes null, and
        // so do campo and nomeCampo when campo is 0.
        o[QStringLiteral("registro")] = a.registro > 0 ? QJsonValue(double(a.registro)) : QJsonValue(QJsonValue::Null);
        o[QStringLiteral("campo")] = a.campo > 0 ? QJsonValue(a.campo) : QJsonValue(QJsonValue::Null);
        o[QStringLiteral("nomeCampo")] = a.campo > 0 ? QJsonValue(a.nomeCampo) : QJsonValue(QJsonValue::Null);
        o[QStringLiteral("valor")] = a.valor;
        o[QStringLiteral("erro")] = a.erro;
        o[QStringLiteral("solucao")] = a.solucao;
        achados.append(o);
    }
    QJsonObject doc;
    doc[QStringLiteral("pastas")] = jpastas;
    doc[QStringLiteral("achados")] = achados;
    doc[QStringLiteral("erros")] = r.erros;
    doc[QStringLiteral("avisos")] = r.avisos;
    doc[QStringLiteral("arquivos")] = r.arquivos;
    doc[QStringLiteral("registros")] = double(r.registros);
    doc[QStringLiteral("bytes")] = double(r.bytes);
    doc[QStringLiteral("tabelasConferidas")] = r.tabelasConferidas;
    doc[QStringLiteral("codigo")] = codigo;
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

int ExecutaConferir() {
    QCommandLineParser parser;
    // Single-dash words such as "-json" are read as long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringLiteral("json"), QStringLiteral("JSON")));
    parser.addOption(QCommandLineOption(QStringLiteral("tabelas"), QStringLiteral("Tabelas do TCM"), QStringLiteral("DIR")));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Ajuda")));
    const QStringList argumentos = QCoreApplication::arguments();
    // --json is looked up in the raw arguments before parsing, so even a parse failure can answer
    // in JSON.
    const bool json = argumentos.contains(QStringLiteral("--json")) || argumentos.contains(QStringLiteral("-json"));
    // Writes the message and the usage line to stderr, adds JSON on stdout only with --json, and
    // always returns 2.
    const auto uso = [&](const QString& texto) {
        escreve(stderr, texto + QStringLiteral("\nUso: siga-tcmba conferir PASTA [PASTA...] [--json] [--tabelas DIR]\n"));
        if (json) {
            QJsonObject doc;
            doc[QStringLiteral("mensagem")] = texto;
            doc[QStringLiteral("codigo")] = SAIDA_USO;
            const QByteArray b = QJsonDocument(doc).toJson(QJsonDocument::Indented);
            std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
        }
        return SAIDA_USO;
    };
    if (!parser.parse(argumentos)) {
        const QStringList desconhecidas = parser.unknownOptionNames();
        // Unknown options are named in the message; any other parse failure, such as --tabelas
        // with no value, uses the parser's own text.
        return uso(desconhecidas.isEmpty() ? QStringLiteral("Opção inválida: %1").arg(parser.errorText())
                                           : QStringLiteral("Opção desconhecida: %1").arg(desconhecidas.join(", ")));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        escreve(stdout, QStringLiteral("Uso: siga-tcmba ") + AjudaConferir());
        return SAIDA_OK;
    }
    // mid(1) drops the subcommand; e.g. "conferir a b" gives the list [a, b].
    QStringList pastas = parser.positionalArguments().mid(1);  // sem o "conferir"
    if (pastas.isEmpty()) return uso(QStringLiteral("Falta a pasta a conferir."));
    if (pastas.size() > 64) return uso(QStringLiteral("No máximo 64 pastas de uma vez."));
    OpcoesConferencia opcoes;
    // A folder given with --tabelas must exist. Without the option the installation's folder is
    // used, which may be empty.
    if (parser.isSet(QStringLiteral("tabelas"))) {
        opcoes.pastaTabelas = parser.value(QStringLiteral("tabelas"));
        if (!QFileInfo(opcoes.pastaTabelas).isDir())
            return uso(QStringLiteral("A pasta das tabelas \"%1\" não existe.").arg(opcoes.pastaTabelas));
    } else {
        opcoes.pastaTabelas = tabelasDaInstalacao();
    }
    const ResultadoConferencia r = ConferePastas(pastas, opcoes);
    // The code is computed once and used both as "codigo" in the JSON and as the process return
    // value.
    const int codigo = CodigoSaidaConferencia(r);
    if (json) {
        const QByteArray b = JsonConferencia(pastas, r, codigo);
        std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
        std::fflush(stdout);
    } else {
        escreve(stdout, TextoConferencia(pastas, r));
    }
    return codigo;
}
