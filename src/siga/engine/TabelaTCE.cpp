/*
 * Loads a reference table from a data-packet XML file, indexes its rows by code and by sequence
 * number, and keeps a list of visible row indices for the windows. CarregaTabelaTCECaminho reads
 * the columns by name and builds LinhaTCE values. The constructor then fills both hashes and
 * starts with every row visible. LocalizaCodigo and LocalizaSequencia move the current row only on
 * a hit. FiltraTabelaTCE replaces the visible list without touching the current row. The free
 * functions give the path, the display names and the messages used to check the four files before
 * a generation.
 */
#include "siga/engine/TabelaTCE.h"

#include "config/CaminhoSistema.h"
#include "datapacket/PacoteDados.h"
#include "funcoes/Erro.h"

#include <QDir>
#include <QFileInfo>

TabelaTCE::TabelaTCE(QVector<LinhaTCE> linhas) : m_linhas(std::move(linhas)) {
    // De trás para a frente: em códigos repetidos fica a primeira linha.
    m_porCodigo.reserve(m_linhas.size());
    for (int i = int(m_linhas.size()) - 1; i >= 0; --i) {
        const LinhaTCE& l = m_linhas.at(i);
        // QHash::insert overwrites, so the lowest index wins: with "1.1" at rows 0 and 3, row 3 is
        // inserted first and row 0 then replaces it.
        m_porCodigo.insert(l.CODIGO, i);
        // Rows without a valid SEQ are never indexed, so LocalizaSequencia cannot return them even
        // though they appear in linhas() and in filters.
        if (l.temSeq) m_porSequencia.insert(l.SEQ, i);
    }
    // Every row starts visible, so visivel(i) and quantidadeVisivel() work before any filter is
    // applied.
    FiltraTodos();
}

const LinhaTCE* TabelaTCE::LocalizaCodigo(const QString& codigo) {
    const auto it = m_porCodigo.constFind(codigo);
    if (it == m_porCodigo.constEnd()) return nullptr;
    // On a miss the function returns before this line, so the previous current row is kept.
    m_atual = *it;
    return &m_linhas.at(m_atual);  // at(): sem separar os dados compartilhados com cópias
}

const LinhaTCE* TabelaTCE::LocalizaSequencia(qint64 seq) {
    const auto it = m_porSequencia.constFind(seq);
    if (it == m_porSequencia.constEnd()) return nullptr;
    m_atual = *it;
    return &m_linhas.at(m_atual);
}

// An empty prefix or empty text skips that test, so ("", "", any) shows every row like
// FiltraTodos. The prefix test is always case-sensitive: "3.3" keeps "3.3.90" but not "33".
// ignoraCaixa only affects the description, by upper-casing both sides.
int TabelaTCE::FiltraTabelaTCE(const QString& prefixo, const QString& texto, bool ignoraCaixa) {
    m_visiveis.clear();
    const QString procurado = ignoraCaixa ? texto.toUpper() : texto;
    for (int i = 0; i < m_linhas.size(); ++i) {
        const LinhaTCE& l = m_linhas.at(i);
        if (!prefixo.isEmpty() && !l.CODIGO.startsWith(prefixo)) continue;
        if (!texto.isEmpty()) {
            const QString descricao = ignoraCaixa ? l.DESCRICAO.toUpper() : l.DESCRICAO;
            if (!descricao.contains(procurado)) continue;
        }
        m_visiveis.push_back(i);
    }
    return int(m_visiveis.size());
}

void TabelaTCE::FiltraTodos() {
    m_visiveis.clear();
    m_visiveis.reserve(m_linhas.size());
    // Indices go in file order, matching the order FiltraTabelaTCE produces.
    for (int i = 0; i < m_linhas.size(); ++i) m_visiveis.push_back(i);
}

QString CaminhoTabelaTCE(const QString& arquivo) { return JuntaCaminho(CaminhoSistema(QStringLiteral("TD")), arquivo); }

bool ExisteTabelaTCE(const QString& arquivo) { return QFileInfo(CaminhoTabelaTCE(arquivo)).isFile(); }

TabelaTCE CarregaTabelaTCE(const QString& arquivo) { return CarregaTabelaTCECaminho(CaminhoTabelaTCE(arquivo)); }

TabelaTCE CarregaTabelaTCECaminho(const QString& caminhoCompleto) {
    // The missing-file case is reported before LePacote is called, with the path in the platform's
    // separators.
    if (!QFileInfo(caminhoCompleto).isFile())
        throw ErroArquivo(QStringLiteral("Arquivo XML não Encontrado: %1").arg(QDir::toNativeSeparators(caminhoCompleto)));
    const PacoteDados p = LePacote(caminhoCompleto);
    const int iAno = p.indiceCampo(QStringLiteral("ANO"));
    const int iCodigo = p.indiceCampo(QStringLiteral("CODIGO"));
    const int iDescricao = p.indiceCampo(QStringLiteral("DESCRICAO"));
    const int iSeq = p.indiceCampo(QStringLiteral("SEQ"));
    const int iTipo = p.indiceCampo(QStringLiteral("TIPO"));
    // Only CODIGO is required; a missing ANO, DESCRICAO, TIPO or SEQ column gives index -1, and
    // the lambda below turns that into an empty string for every row.
    if (iCodigo < 0)
        throw ErroArquivo(QStringLiteral("O arquivo %1 não tem a coluna CODIGO").arg(QDir::toNativeSeparators(caminhoCompleto)));
    const auto texto = [](const LinhaPacote& l, int i) {
        // Also covers rows shorter than the column list, so a ragged row yields empty fields
        // instead of an out-of-range access.
        if (i < 0 || i >= l.valores.size()) return QString();
        const QVariant& v = l.valores[i];
        return v.isNull() ? QString() : v.toString();
    };
    QVector<LinhaTCE> linhas;
    linhas.reserve(p.linhas.size());
    for (const LinhaPacote& l : p.linhas) {
        LinhaTCE t;
        t.ANO = texto(l, iAno);
        t.CODIGO = texto(l, iCodigo);
        t.DESCRICAO = texto(l, iDescricao);
        t.TIPO = texto(l, iTipo);
        // A null or non-numeric SEQ leaves temSeq false and SEQ at 0, which keeps the row out of
        // the sequence index.
        if (iSeq >= 0 && iSeq < l.valores.size() && !l.valores[iSeq].isNull()) {
            bool ok = false;
            const qint64 seq = l.valores[iSeq].toLongLong(&ok);
            if (ok) {
                t.SEQ = seq;
                t.temSeq = true;
            }
        }
        linhas.push_back(t);
    }
    return TabelaTCE(std::move(linhas));
}

QString TextoRegistrosEncontrados(int quantidade) {
    // The wording is fixed whatever the count: 1 gives "1 Registro Encontrados".
    return QString::number(quantidade) + QStringLiteral(" Registro Encontrados");
}

QStringList ArquivosTabelasTCE() {
    return {QString::fromLatin1(ARQ_FONTE_RECURSO), QString::fromLatin1(ARQ_ESP_DESPESA),
            QString::fromLatin1(ARQ_ESP_RECEITA), QString::fromLatin1(ARQ_PLANO_CONTAS)};
}

QString NomeTabelaTCE(const QString& arquivo) {
    // Matching is case-insensitive on the argument, but an unknown name is returned exactly as
    // passed, not upper-cased.
    const QString a = arquivo.toUpper();
    if (a == QLatin1String(ARQ_FONTE_RECURSO)) return QStringLiteral("FONTE DE RECURSO");
    if (a == QLatin1String(ARQ_ESP_DESPESA)) return QStringLiteral("ESPECIFICAÇÃO DA DESPESA");
    if (a == QLatin1String(ARQ_ESP_RECEITA)) return QStringLiteral("ESPECIFICAÇÃO DA RECEITA");
    if (a == QLatin1String(ARQ_PLANO_CONTAS)) return QStringLiteral("ELENCO DE CONTA CONTÁBIL");
    return arquivo;
}

QString MensagemTabelaAusente(const QString& arquivo) {
    // The line break in the message is a lone "\r".
    return QStringLiteral("Não Foi Localizado o Arquivo de Parâmetros \"") + NomeTabelaTCE(arquivo) +
           QStringLiteral("\"!\rFaça uma Atualização do Módulo \"Definições de Tabelas\", antes de Continuar!");
}
