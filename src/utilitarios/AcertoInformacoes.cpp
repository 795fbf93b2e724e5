/*
 * Sets DT_INSERIR of one record in one of the registers handled by the switches to the first day
 * of a chosen "MM.yyyy" reference, and supports the search that finds that record. ExecutaAcerto
 * checks the reference and the code, then parses the code (as an integer for Ficha, as text
 * otherwise), confirms the record exists, parses the date and runs the update. Every outcome is
 * shown through Mensagens. DefinicaoPesquisa supplies a base query and a LIKE clause for each
 * register. ModeloPesquisaCadastro runs them, keeps every resulting row in memory and shows the
 * rows as a read-only table.
 */
#include "utilitarios/AcertoInformacoes.h"

#include "db/Consulta.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Execucao.h"
#include "siga/engine/Mensagens.h"

#include <QRegularExpression>

namespace {

// Stored as UTF-8 bytes and converted with fromUtf8 at each use, so the accented letters survive.
const char* TITULO = "ATENÇÃO";

// Um código mais longo que isto não existe em nenhum dos cadastros.
constexpr int LIMITE_CODIGO = 255;

struct Comandos {
    QString existe;
    QString atualiza;
};

// Os comandos de cada cadastro. O código vai como texto de até 255 caracteres para que um
// código maior que a coluna seja só "não encontrado", como numa comparação com literal.
Comandos ComandosAcerto(CadastroAcerto c)
{
    switch (c) {
    case CadastroAcerto::Programa:
        // The existence query and the update use the same comparison, so any record found here is
        // the one the update changes.
        return {QStringLiteral("SELECT A.PROGRAMA, A.NOME FROM TABPROGRAMA A WHERE A.PROGRAMA = CAST(:CODIGO AS VARCHAR(255))"),
                QStringLiteral("UPDATE TABPROGRAMA SET DT_INSERIR = :DATA WHERE PROGRAMA = CAST(:CODIGO AS VARCHAR(255))")};
    case CadastroAcerto::Acao:
        return {QStringLiteral("SELECT * FROM TABPROJATIV WHERE PROJATIV = CAST(:CODIGO AS VARCHAR(255))"),
                QStringLiteral("UPDATE TABPROJATIV SET DT_INSERIR = :DATA WHERE PROJATIV = CAST(:CODIGO AS VARCHAR(255))")};
    case CadastroAcerto::Unidade:
        return {QStringLiteral("SELECT * FROM TABUNIDADE WHERE CODLO = CAST(:CODIGO AS VARCHAR(255))"),
                QStringLiteral("UPDATE TABUNIDADE SET DT_INSERIR = :DATA WHERE CODLO = CAST(:CODIGO AS VARCHAR(255))")};
    case CadastroAcerto::Ficha:
        // Ficha is compared without a cast because NumeroFicha binds it as an integer.
        return {QStringLiteral("SELECT DISTINCT DESDIS.FICHA, DESDIS.CATEC, DESDIS.DT_INSERIR FROM DESDIS  WHERE DESDIS.FICHA = :CODIGO"),
                QStringLiteral("UPDATE DESDIS SET DT_INSERIR = :DATA WHERE FICHA = :CODIGO")};
    }
    // Values outside the switch give two empty command strings.
    return {};
}

// A ficha é número inteiro (como o banco a guarda); nada além de dígitos e sinal.
std::optional<qint64> NumeroFicha(const QString& codigo)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?\\d{1,10}\\s*$"));
    if (!re.match(codigo).hasMatch())
        return std::nullopt;
    // Ten digits can go beyond 32 bits: "  42 " gives 42, while "3000000000" matches the pattern
    // but is rejected here.
    const qint64 n = codigo.trimmed().toLongLong();
    if (n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return n;
}

} // namespace

QStringList ReferenciasExercicio(int exercicio)
{
    QStringList l;
    // Any year outside 2007..2012 gives an empty list.
    if (exercicio < 2007 || exercicio > 2012)
        return l;
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("%1.%2").arg(m, 2, 10, QChar(u'0')).arg(exercicio);
    return l;
}

int ExercicioBanco(QSqlDatabase db)
{
    // If the stored value is not numeric, toInt gives 0.
    return LeExercicio(db).toInt();
}

std::optional<QDate> DataReferencia(const QString& referencia)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto m = re.match(referencia);
    if (!m.hasMatch())
        return std::nullopt;
    // "03.2010" gives 1 March 2010. "3.2010" is accepted as well, while "13.2010" makes an invalid
    // date and gives nothing.
    const QDate d(m.captured(2).toInt(), m.captured(1).toInt(), 1);
    if (!d.isValid() || d.year() < 1)
        return std::nullopt;
    return d;
}

QString MensagemSemReferencia() { return QStringLiteral("Selecione um Referência Antes de Executar ..."); }

QString MensagemSemCodigo(CadastroAcerto c)
{
    switch (c) {
    case CadastroAcerto::Programa: return QStringLiteral("Digite um Programa Antes de Executar ...");
    case CadastroAcerto::Acao: return QStringLiteral("Digite uma Ação Antes de Executar ...");
    case CadastroAcerto::Unidade: return QStringLiteral("Digite uma Unidade Antes de Executar ...");
    case CadastroAcerto::Ficha: return QStringLiteral("Digite uma Ficha Antes de Executar ...");
    }
    return {};
}

QString MensagemNaoEncontrado(CadastroAcerto c)
{
    switch (c) {
    case CadastroAcerto::Programa: return QStringLiteral("Programa Não Encontrada, Verifique a Existencia dessa Conta");
    case CadastroAcerto::Acao: return QStringLiteral("Ação Não Encontrada, Verifique a Existencia dessa Conta");
    case CadastroAcerto::Unidade: return QStringLiteral("Unidade Não Encontrada, Verifique a Existencia dessa Unidade");
    case CadastroAcerto::Ficha: return QStringLiteral("Ficha Não Encontrada, Verifique a Existencia dessa Ficha");
    }
    return {};
}

QString MensagemAcertoEfetuado() { return QStringLiteral("Operação Efetuada Com Sucesso!"); }
QString MensagemAcertoFalhou() { return QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada"); }

ResultadoAcerto ExecutaAcerto(QSqlDatabase db, CadastroAcerto c, const QString& codigo, const QString& referencia,
                              Mensagens& msg)
{
    // Only empty strings are rejected here, so a code of blanks goes on to the lookup. The
    // reference is checked before the code.
    if (referencia.isEmpty()) {
        msg.simples(MensagemSemReferencia());
        return ResultadoAcerto::SemReferencia;
    }
    if (codigo.isEmpty()) {
        msg.simples(MensagemSemCodigo(c));
        return ResultadoAcerto::SemCodigo;
    }
    const auto falhou = [&] {
        msg.informacao(QString::fromUtf8(TITULO), MensagemAcertoFalhou());
        return ResultadoAcerto::Falhou;
    };
    const auto naoEncontrado = [&] {
        msg.informacao(QString::fromUtf8(TITULO), MensagemNaoEncontrado(c));
        return ResultadoAcerto::NaoEncontrado;
    };
    QVariant chave;
    if (c == CadastroAcerto::Ficha) {
        const auto n = NumeroFicha(codigo);
        // A ficha that is not a valid integer is reported as a failure, not as "not found".
        if (!n)
            return falhou();
        chave = *n;
    } else {
        if (codigo.size() > LIMITE_CODIGO)
            return naoEncontrado();
        chave = codigo;  // como digitado: sem aparar
    }
    const Comandos cmd = ComandosAcerto(c);
    try {
        const Consulta existe(db, cmd.existe, {{QStringLiteral(":CODIGO"), chave}});
        // Existence is checked before the reference is parsed, so an unknown code is reported as
        // not found even when the reference is also bad.
        if (existe.vazia())
            return naoEncontrado();
        const auto data = DataReferencia(referencia);
        if (!data)
            return falhou();
        // The number of affected rows is not checked, and any Erro thrown in this block becomes
        // the generic failure message.
        Consulta::Executa(db, cmd.atualiza, {{QStringLiteral(":DATA"), *data}, {QStringLiteral(":CODIGO"), chave}});
    } catch (const Erro&) {
        return falhou();
    }
    msg.informacao(QString::fromUtf8(TITULO), MensagemAcertoEfetuado());
    return ResultadoAcerto::Efetuado;
}

PesquisaCadastro DefinicaoPesquisa(CadastroAcerto c)
{
    // A cláusula da busca compara com um texto de até 1000 caracteres (o LIKE herdaria o
    // tamanho da coluna e recusaria uma busca mais longa que o código).
    switch (c) {
    case CadastroAcerto::Programa:
        return {QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS, DT_INSERIR  FROM TABPROGRAMA A  LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA "),
                QStringLiteral(" where UPPER(A.PROGRAMA) LIKE "), QStringLiteral("PROGRAMA")};
    case CadastroAcerto::Acao:
        return {QStringLiteral("SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME, DT_INSERIR FROM TABPROJATIV "),
                QStringLiteral(" where UPPER(PROJATIV) LIKE "), QStringLiteral("PROJATIV")};
    case CadastroAcerto::Unidade:
        // CODLO qualificado: a junção com DESORC também tem CODLO.
        return {QStringLiteral("SELECT DISTINCT TABUNIDADE.CODLO AS CODLO, TABUNIDADE.NOME, TABUNIDADE.DT_INSERIR FROM TABUNIDADE LEFT JOIN DESORC ON DESORC.CODLO = TABUNIDADE.CODLO"),
                QStringLiteral(" where UPPER(TABUNIDADE.CODLO) LIKE "), QStringLiteral("CODLO")};
    case CadastroAcerto::Ficha:
        return {QStringLiteral("SELECT DISTINCT DESDIS.FICHA, DESDIS.CATEC, DESDIS.DT_INSERIR FROM DESDIS "),
                QStringLiteral(" where UPPER(DESDIS.CATEC) LIKE "), QStringLiteral("FICHA")};
    }
    return {};
}

// ---------------------------------------------------------------------------------------

ModeloPesquisaCadastro::ModeloPesquisaCadastro(QObject* pai) : QAbstractTableModel(pai) {}

void ModeloPesquisaCadastro::pesquisa(QSqlDatabase db, const PesquisaCadastro& p, const QString& texto)
{
    Consulta q;
    if (texto.isEmpty())
        q.abre(db, p.filtro);
    else
        q.abre(db, p.filtro + p.campo + QStringLiteral("CAST(:BUSCA AS VARCHAR(1000))"),
               {{QStringLiteral(":BUSCA"), QStringLiteral("%") + texto.toUpper() + QStringLiteral("%")}});
    QVector<QVector<QVariant>> linhas;
    const QStringList colunas = q.campos();
    for (q.primeiro(); !q.fim(); q.proximo()) {
        QVector<QVariant> l;
        for (int i = 0; i < colunas.size(); ++i)
            l << q.valor(i);
        linhas.push_back(l);
    }
    // Rows are read into memory before the reset, so a query that throws leaves the old rows in
    // place and no view sees a half-built model.
    beginResetModel();
    m_colunas = colunas;
    m_linhas = std::move(linhas);
    endResetModel();
}

QString ModeloPesquisaCadastro::valor(int linha, const QString& coluna) const
{
    // The name is upper-cased before the lookup, so it only matches when the query returned the
    // column in upper case. An unknown column or a row out of range gives an empty string.
    const int c = int(m_colunas.indexOf(coluna.toUpper()));
    if (linha < 0 || linha >= m_linhas.size() || c < 0)
        return QString();
    const QVariant& v = m_linhas[linha][c];
    return v.isNull() ? QString() : v.toString().trimmed();
}

int ModeloPesquisaCadastro::rowCount(const QModelIndex& pai) const
{
    // A flat table: no item has children.
    return pai.isValid() ? 0 : int(m_linhas.size());
}

int ModeloPesquisaCadastro::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVariant ModeloPesquisaCadastro::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || i.row() >= m_linhas.size() || i.column() >= m_colunas.size())
        return {};
    // Only the display role has values, so the view gets no edit, alignment or other data.
    if (papel != Qt::DisplayRole)
        return {};
    const QVariant& v = m_linhas[i.row()][i.column()];
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

QVariant ModeloPesquisaCadastro::headerData(int secao, Qt::Orientation o, int papel) const
{
    // The headers are the column names returned by the last query.
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < m_colunas.size())
        return m_colunas[secao];
    return QAbstractTableModel::headerData(secao, o, papel);
}
