/*
 * Builds a self-contained demo installation in a chosen folder and describes it in a summary.
 * CriaInstalacaoDemo checks the path, refuses any unmarked folder that is not empty, and replaces
 * a marked one only with --substituir. It then writes the marker, then vora.ini, and points
 * VORA_DIR at the folder so CaminhoSistema resolves the database, data and TABDEF folders from
 * that INI. It then creates and fills the database in one transaction, writes the tribunal tables,
 * the LDO annexes and TCEBAPARAM.INI, and records each path and table count in a ResumoDemo, which
 * TextoResumo turns into the report.
 */
#include "VoraDemo.h"

#include "ModeloDemo.h"

#include "config/CaminhoSistema.h"
#include "datapacket/PacoteDados.h"
#include "db/CriaBase.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "funcoes/GravacaoSegura.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <optional>
#include <utility>

namespace {

// VORA_DIR aponta a instalação enquanto ela é montada (CaminhoSistema lê o vora.ini dela).
class VoraDirTemporario {
public:
    // Keeps the current VORA_DIR only when it is set, then points it at the folder, encoded with
    // QFile::encodeName for the local file system.
    explicit VoraDirTemporario(const QString& pasta)
    {
        if (qEnvironmentVariableIsSet("VORA_DIR"))
            m_anterior = qgetenv("VORA_DIR");
        qputenv("VORA_DIR", QFile::encodeName(pasta));
    }
    // Puts back the saved value, or unsets the variable when there was none, so the environment is
    // restored even when creation throws partway.
    ~VoraDirTemporario()
    {
        if (m_anterior)
            qputenv("VORA_DIR", *m_anterior);
        else
            qunsetenv("VORA_DIR");
    }
    // Copying is deleted because each copy would restore the variable again when destroyed.
    VoraDirTemporario(const VoraDirTemporario&) = delete;
    VoraDirTemporario& operator=(const VoraDirTemporario&) = delete;

private:
    // Disengaged means VORA_DIR was unset; engaged with empty bytes means it was set to an empty
    // value, and the destructor restores exactly that.
    std::optional<QByteArray> m_anterior;
};

// Arquivo INI no estilo do Windows: Windows-1252 e CR LF.
void GravaIni(const QString& caminho, const QString& secao, const QVector<std::pair<QString, QString>>& chaves)
{
    // Writes a section header and one key=value line per pair, in the given order, each ending in
    // CR LF. For example, section "S" with {{"A","1"}} gives "[S]\r\nA=1\r\n".
    QString texto = QLatin1Char('[') + secao + QLatin1String("]\r\n");
    for (const auto& [chave, valor] : chaves)
        texto += chave + QLatin1Char('=') + valor + QLatin1String("\r\n");
    // The whole text is converted to Windows-1252 before it is written.
    GravaArquivoSeguro(caminho, ParaWindows1252(texto));
}

void CriaPasta(const QString& pasta)
{
    // mkpath also creates missing parents and succeeds when the folder already exists, so only a
    // real failure throws.
    if (!QDir().mkpath(pasta))
        throw ErroArquivo(T("Não é possível criar o diretório: %1").arg(QDir::toNativeSeparators(pasta)));
}

QString SchemaDoBanco()
{
    // The schema comes from a Qt resource compiled into the program, not from a file beside it.
    QFile f(QStringLiteral(":/suite/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(T("O esquema do banco (:/suite/schema.sql) não está embutido no programa."));
    return QString::fromUtf8(f.readAll());
}

// Creates the database file, applies the schema outside the transaction, then fills it with
// GeradorDemo inside one transaction and passes the per-table counts back through contagens.
void CriaBanco(const QString& arquivo, int escala, QVector<ContagemTabela>& contagens)
{
    CriaBaseDados(arquivo, false);
    // The counter gives each call its own connection name, for example "vora-demo-1" and then
    // "vora-demo-2", so a second call in the same process never reuses a registered name.
    static int conexoes = 0;
    const QString nomeConexao = QStringLiteral("vora-demo-%1").arg(++conexoes);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nomeConexao);
        ConfiguraConexao(db, arquivo);
        if (!db.open()) {
            const QString erro = db.lastError().text();
            // The handle is emptied before removeDatabase, because Qt expects no QSqlDatabase
            // object to still use the connection when it is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nomeConexao);
            throw ErroBanco(T("Não foi possível abrir a base de dados %1: %2").arg(arquivo, erro));
        }
        try {
            ExecutaScript(db, SchemaDoBanco());
            if (!db.transaction())
                throw ErroBanco(T("Não foi possível iniciar a transação: %1").arg(db.lastError().text()));
            {
                // The generator lives in its own block, so it is destroyed before the commit and
                // the close.
                GeradorDemo gerador(db, escala);
                gerador.gera();
                // The counts are copied out while the generator still exists.
                contagens = gerador.contagens();
            }
            if (!db.commit())
                throw ErroBanco(T("Não foi possível confirmar os dados: %1").arg(db.lastError().text()));
        } catch (...) {
            db.rollback();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nomeConexao);
            throw;
        }
        // Closing inside the block lets db go out of scope before removeDatabase runs below.
        db.close();
    }
    QSqlDatabase::removeDatabase(nomeConexao);
}

// A instalação anterior (o que esta ferramenta cria), para --substituir.
void RemoveInstalacao(const QString& pasta)
{
    // Only these two files and the two folders below are deleted. Anything else in the folder,
    // including the marker, stays.
    const QString arquivos[] = {QStringLiteral("vora.ini"), QStringLiteral("LOG_ERROS.XML")};
    for (const QString& nome : arquivos)
        if (QFile::exists(pasta + nome) && !QFile::remove(pasta + nome))
            throw ErroArquivo(T("Não foi possível remover %1.").arg(QDir::toNativeSeparators(pasta + nome)));
    const QString pastas[] = {QStringLiteral("VORA_8"), QStringLiteral("saida")};
    for (const QString& nome : pastas) {
        QDir d(pasta + nome);
        if (d.exists() && !d.removeRecursively())
            throw ErroArquivo(T("Não foi possível remover a pasta %1.").arg(QDir::toNativeSeparators(d.path())));
    }
}

}  // namespace

// Case-insensitive linear search that returns the first match. A table missing from contagens
// gives 0, the same as an empty table.
qint64 ResumoDemo::linhas(const QString& tabela) const
{
    for (const ContagemTabela& c : contagens)
        if (c.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
            return c.linhas;
    return 0;
}

qint64 ResumoDemo::totalLinhas() const
{
    qint64 total = 0;
    for (const ContagemTabela& c : contagens)
        total += c.linhas;
    return total;
}

// QDir::exists(name) resolves the name inside the folder and accepts a file or a folder, so any
// one of the three entries is enough.
bool PastaTemInstalacao(const QString& pasta)
{
    const QDir d(pasta);
    return d.exists(QStringLiteral("vora.ini")) || d.exists(QStringLiteral("VORA_8")) ||
           d.exists(QString::fromLatin1(MARCA_DEMO));
}

ResumoDemo CriaInstalacaoDemo(const OpcoesDemo& opcoes)
{
    // A path of only spaces counts as empty.
    if (opcoes.pasta.trimmed().isEmpty())
        throw Erro(T("Informe a pasta da instalação (--pasta)."));
    // The range is 1 to ESCALA_MAXIMA inclusive, so 0 and ESCALA_MAXIMA+1 throw.
    if (opcoes.escala < 1 || opcoes.escala > ESCALA_MAXIMA)
        throw Erro(T("A escala deve ser um número inteiro de 1 a %1.").arg(ESCALA_MAXIMA));

    ResumoDemo r;
    r.escala = opcoes.escala;
    // The path is made absolute and normalized, with a trailing slash so later paths are built by
    // concatenation. For example, "x/../demo" run from /home/u becomes "/home/u/demo/".
    r.pasta = QDir::cleanPath(QDir(opcoes.pasta).absolutePath()) + QLatin1Char('/');
    // A raiz da instalação é o trecho até o primeiro "VORA_8" do caminho: um "VORA_8" antes da
    // pasta escolhida desviaria as tabelas do tribunal para fora dela.
    if (r.pasta.contains(QLatin1String("VORA_8"), Qt::CaseInsensitive))
        throw Erro(T("A pasta da demonstração não pode ter \"VORA_8\" no caminho (%1): a instalação cria a sua "
                     "própria pasta VORA_8 dentro dela.")
                       .arg(QDir::toNativeSeparators(r.pasta)));
    // A missing path passes this check and is created further down. An existing file with that
    // name is rejected.
    if (QFileInfo(r.pasta).exists() && !QFileInfo(r.pasta).isDir())
        throw Erro(T("%1 existe e não é uma pasta.").arg(QDir::toNativeSeparators(r.pasta)));
    // The marker counts only as a regular file. A folder named like it does not mark the
    // installation.
    const bool marcada = QFileInfo(r.pasta + QString::fromLatin1(MARCA_DEMO)).isFile();
    if (!marcada && PastaTemInstalacao(r.pasta))
        // Só se apaga o que esta ferramenta criou: uma instalação de verdade (ou uma pasta
        // qualquer com vora.ini) nunca some por um --substituir.
        throw Erro(T("A pasta %1 contém uma instalação que não foi criada pelo vora-demo (falta o arquivo %2).\n"
                     "Nada foi apagado. Escolha outra pasta para a demonstração.")
                       .arg(QDir::toNativeSeparators(r.pasta), QString::fromLatin1(MARCA_DEMO)));
    // Uma pasta com arquivos de outra pessoa também não: a marca gravada nela faria o próximo
    // --substituir apagar o LOG_ERROS.XML ou a saida/ que já estavam ali.
    if (!marcada && !QDir(r.pasta).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        throw Erro(T("A pasta %1 não está vazia e não foi criada pelo vora-demo (falta o arquivo %2).\n"
                     "Nada foi apagado. Escolha uma pasta nova ou vazia para a demonstração.")
                       .arg(QDir::toNativeSeparators(r.pasta), QString::fromLatin1(MARCA_DEMO)));
    // Once the two checks above pass, this is true only for a marked folder, because the marker
    // alone makes PastaTemInstalacao true. An unmarked folder that got here is empty or missing.
    // So every marked folder needs --substituir.
    if (PastaTemInstalacao(r.pasta)) {
        if (!opcoes.substituir)
            throw Erro(T("A pasta %1 já contém uma instalação de demonstração.\n"
                         "Use --substituir para apagá-la e criar outra.")
                           .arg(QDir::toNativeSeparators(r.pasta)));
        // The marker is not removed here. It is written again just below.
        RemoveInstalacao(r.pasta);
        // Selects the "recriada" heading in TextoResumo.
        r.recriada = true;
    }
    CriaPasta(r.pasta);
    // A marca vem antes de tudo: uma criação interrompida ainda pode ser refeita com --substituir.
    GravaArquivoSeguro(r.pasta + QString::fromLatin1(MARCA_DEMO),
                       QByteArrayLiteral("Pasta criada pelo vora-demo; --substituir pode apaga-la.\n"));

    // The database path written into the INI lies inside the folder. Servidor and DLL are left
    // blank.
    r.arquivoIni = r.pasta + QStringLiteral("vora.ini");
    GravaIni(r.arquivoIni, QStringLiteral("VORA"),
             {{QStringLiteral("Ano"), QString::fromLatin1(Demo::ANO_TEXTO)},
              {QStringLiteral("Servidor"), QString()},
              {QStringLiteral("Caminho_Base_Dados"), r.pasta + QStringLiteral("VORA_8/CIDADES/DEMO/")},
              {QStringLiteral("DLL"), QString()}});

    // Must stay alive through the CaminhoSistema calls below. It restores VORA_DIR when this
    // function returns or throws.
    const VoraDirTemporario voraDir(r.pasta);
    const QString pastaBanco = CaminhoSistema(QStringLiteral("B"));
    r.pastaDados = CaminhoSistema(QStringLiteral("D"));
    r.pastaTabdef = CaminhoSistema(QStringLiteral("TD"));
    for (const QString& p : {pastaBanco, r.pastaDados, r.pastaTabdef}) {
        // The prefix includes r.pasta's trailing slash, so "/x/demo2/" does not pass for
        // "/x/demo/".
        if (!p.startsWith(r.pasta))
            throw Erro(T("O caminho %1 resolvido pelo vora.ini fica fora da pasta da demonstração.")
                           .arg(QDir::toNativeSeparators(p)));
        CriaPasta(p);
    }
    // The output folder is fixed under the installation and does not come from the INI.
    r.pastaSaida = r.pasta + QStringLiteral("saida/");
    CriaPasta(r.pastaSaida);

    // The file name from Tdm is appended to the database folder resolved above, which was created
    // first.
    r.arquivoBanco = pastaBanco + Tdm::NomeArquivoBanco();
    CriaBanco(r.arquivoBanco, opcoes.escala, r.contagens);

    // Each pair is a file name and the function that builds its content. Every table goes to the
    // TABDEF folder, and its path is recorded for the summary count.
    const std::pair<const char*, PacoteDados (*)()> tabelas[] = {
        {ARQ_FONTE_RECURSO, &Demo::TabelaFonteRecurso},
        {ARQ_ESP_DESPESA, &Demo::TabelaEspDespesa},
        {ARQ_ESP_RECEITA, &Demo::TabelaEspReceita},
        {ARQ_PLANO_CONTAS, &Demo::TabelaPlanoContas},
    };
    for (const auto& [nome, gera] : tabelas) {
        const QString caminho = r.pastaTabdef + QString::fromLatin1(nome);
        GravaPacote(caminho, gera());
        r.tabelasTce << caminho;
    }
    // The annexes go to the data folder, the same folder as TCEBAPARAM.INI.
    const std::pair<const char*, PacoteDados (*)()> anexos[] = {
        {"LDORISCO.XML", &Demo::AnexoRiscos},
        {"LDORENUNCIA.XML", &Demo::AnexoRenuncia},
        {"LDOMETAS.XML", &Demo::AnexoMetas},
    };
    for (const auto& [nome, gera] : anexos) {
        const QString caminho = r.pastaDados + QString::fromLatin1(nome);
        GravaPacote(caminho, gera());
        r.anexosLdo << caminho;
    }

    // Entity 1 is the one the generation parameters are filled for, and TextoResumo reports the
    // same entity.
    const Demo::Entidade& prefeitura = Demo::EntidadeDe(1);
    // The audit code is used for both UNIDADE and COD_UNIDADE.
    const QString ug = QString::number(prefeitura.codaudesp);
    r.arquivoParametros = r.pastaDados + QStringLiteral("TCEBAPARAM.INI");
    // SoNumeros gives the CPF as digits only. CAMINHO points generated files to the output folder
    // created above.
    GravaIni(r.arquivoParametros, QStringLiteral("DOVAR"),
             {{QStringLiteral("NOME"), prefeitura.autoridade},
              {QStringLiteral("CPF"), SoNumeros(prefeitura.cpfAutoridade)},
              {QStringLiteral("DATA"), QStringLiteral("01/01/2013")},
              {QStringLiteral("TIPO"), QStringLiteral("1 - Lei")},
              {QStringLiteral("CAMINHO"), r.pastaSaida},
              {QStringLiteral("UNIDADE"), ug},
              {QStringLiteral("COD_ENT"), QString::number(prefeitura.empresa)},
              {QStringLiteral("NOME_ENT"), prefeitura.nome},
              {QStringLiteral("PERIODO"), T("03 - Março")},
              {QStringLiteral("COD_UNIDADE"), ug},
              {QStringLiteral("CHEIO"), QStringLiteral("False")}});
    return r;
}

// Text only: it reads the summary and entity 1 and touches no file.
QString TextoResumo(const ResumoDemo& r)
{
    const Demo::Entidade& prefeitura = Demo::EntidadeDe(1);
    QString t;
    t += (r.recriada ? T("Instalação de demonstração recriada em %1\n") : T("Instalação de demonstração criada em %1\n"))
             .arg(QDir::toNativeSeparators(r.pasta));
    t += T("  vora.ini ............ %1\n").arg(QDir::toNativeSeparators(r.arquivoIni));
    t += T("  banco do exercício .. %1\n").arg(QDir::toNativeSeparators(r.arquivoBanco));
    t += T("  tabelas do TCM ...... %1 (%2 arquivos)\n")
             .arg(QDir::toNativeSeparators(r.pastaTabdef))
             .arg(r.tabelasTce.size());
    t += T("  anexos da LDO e TCEBAPARAM.INI em %1\n").arg(QDir::toNativeSeparators(r.pastaDados));
    t += T("  pasta de saída ...... %1\n").arg(QDir::toNativeSeparators(r.pastaSaida));
    t += T("Município de Conceição do Coité (BA), exercício %1, escala %2.\n").arg(Demo::ANO).arg(r.escala);
    t += T("Parâmetros prontos para gerar: unidade gestora %1 (%2), referência 03 - Março.\n")
             .arg(prefeitura.codaudesp)
             .arg(prefeitura.nome);
    t += T("\nLinhas das tabelas principais:\n");
    // The tables are reported in this fixed order. Any name without a count shows 0 through
    // ResumoDemo::linhas.
    static const char* const principais[] = {
        "TABEMPRESA", "CONPLA_TCE", "CONDIA_TCE", "DESCON",    "DESDIS",   "RECDIS",     "DESFOR",
        "DESPES",     "NOTA",       "ORDPAG",     "RATEIO_PAGAMENTO", "RECEIT", "ORDCAI", "TRANSFERENCIA",
        "CADLIC",     "CONTRATOS",  "CADCONV",    "CADOBRA",   "PT_CADPAT", "VEICULO",
    };
    // Field width -18 left-justifies the name in 18 columns and 9 right-justifies the count, so
    // "NOTA" gets 14 trailing spaces.
    for (const char* nome : principais)
        t += QStringLiteral("  %1 %2\n")
                 .arg(QString::fromLatin1(nome), -18)
                 .arg(r.linhas(QString::fromLatin1(nome)), 9);
    // The total covers every counted table, not only the ones listed above.
    t += T("Total: %1 linhas em %2 tabelas.\n").arg(r.totalLinhas()).arg(r.contagens.size());
    t += T("\nProblemas de propósito, para o log de erros da geração de março:\n"
           "  conta corrente nova sem relacionamento com o elenco do TCM e outra sem agência (ContaCont);\n"
           "  fonte de recurso sem código do TCM (Fonte); item de receita fora da tabela do TCM e outro\n"
           "  ligado a um título (EspRec); natureza de despesa fora da tabela do TCM (EspDesp); LDO sem\n"
           "  data de envio (Processo_LDO); fornecedores com CNPJ inválido e sem CPF/CNPJ, contrato e\n"
           "  licitação inexistentes (Empenho, ConvLic, PartLic); nota fiscal sem valor (NotaFisc).\n");
    t += T("  número de documento de transferência maior que o campo (MovBancaria).\n");
    t += T("\nPara usar: abra o SIGA TCM-BA (siga-tcmba, ou pelo menu) e escolha a pasta %1 quando ela for\n"
           "pedida; ou, pela linha de comando: VORA_DIR=%1 siga-tcmba gerar --mes 03\n")
             .arg(QDir::toNativeSeparators(r.pasta));
    return t;
}
