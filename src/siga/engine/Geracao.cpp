/*
 * Writes one output file per catalog entry and tracks a status row for each. defineArquivo picks
 * the entry; IniciaArquivo checks cancellation and selection, opens the row and creates the file.
 * A generator, usually through GeraPorConsulta, then opens a query, writes the header, one record
 * per row and the trailer, and FinalizaArquivo settles the row. Rows live in m_linhas and every
 * start, completion or removal is reported to the observer. IniciaParte swaps the single row for
 * one row per part.
 */
#include "siga/engine/Geracao.h"

#include "config/CaminhoSistema.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/ConferenciaRegistro.h"
#include "siga/engine/Leiaute.h"
#include "siga/engine/Relogio.h"

#include <QFileInfo>
#include <cmath>
#include <stdexcept>

Geracao::Geracao(QSqlDatabase db, Mensagens& mensagens, ObservadorGeracao& observador, LogErros& log)
    : m_db(std::move(db)), m_msg(mensagens), m_obs(observador), m_log(log) {}

Geracao::~Geracao() = default;

// ---------------------------------------------------------------- passos por arquivo

void Geracao::defineArquivo(const EntradaCatalogo& e) {
    // Only the address is kept, so the catalog entry must outlive its use by this object.
    Entrada = &e;
    ArquivoAtual = e.nomeGravado;
}

// Returns false without creating any file when cancelled or not selected, but the status label is
// shown first; it throws if defineArquivo was never called.
bool Geracao::IniciaArquivo() {
    if (!Entrada) throw std::logic_error("IniciaArquivo sem linha do catálogo (defineArquivo)");
    m_emPartes = false;
    ArquivoAtual = Entrada->nomeGravado;
    m_rotulo = Entrada->descricao;
    m_obs.rotuloStatus(m_rotulo);
    // Depois de cancelar nenhum arquivo começa.
    if (Cancelado) return false;
    if (!ArquivoSelecionado()) return false;

    TamanhoDetalhe = Entrada->tamanhoDetalhe;
    m_leiaute = LeiautePorNome(Entrada->catalogo);
    ContadorRegistros = 0;
    m_posArquivo = 0;
    iniciaLinha(ArquivoAtual);
    m_obs.processaEventos();
    CriaArquivo();
    return true;
}

// Throws if the file is still open: the generator must have ended with GravaRodape, which closes
// it, or ArquivoVazio, which discards it. Returns false once cancelled so the caller stops.
bool Geracao::FinalizaArquivo() {
    // O que já começou fecha sua linha mesmo depois de cancelar, para que a lista mostre o que
    // ficou no disco.
    if (m_arquivo.aberto())
        throw std::logic_error(("O gerador de " + ArquivoAtual + " terminou sem fechar o arquivo").toStdString());

    if (!m_linhas.isEmpty()) {
        LinhaArquivo& linha = m_linhas.last();
        linha.status = StatusAtual;
        if (StatusAtual == StatusArquivo::SemInformacao) {
            if (P.somentePreenchidos) {
                m_linhas.removeLast();
                m_obs.ultimaLinhaRemovida();
            } else {
                m_obs.arquivoConcluido(linha);
            }
        } else {
            // Rows that were written are filled from the file on disk: line count, date and size.
            preencheLinha(linha, StatusAtual);
            m_obs.arquivoConcluido(linha);
        }
    }
    m_emPartes = false;

    ++progressoGeral;
    m_obs.progressoGeral(progressoGeral, maximoGeral);
    m_obs.processaEventos();
    return !Cancelado;
}

void Geracao::CriaArquivo() {
    // Every new file starts as Gerado; RegistraErro later lowers it to ComErros and ArquivoVazio
    // to SemInformacao.
    StatusAtual = StatusArquivo::Gerado;
    m_arquivo.cria(CaminhoArquivoAtual());
}

// With a replacement order, the uppercased name is matched against each entry's catalogo field in
// turn; a name with no match gives nullptr.
const EntradaCatalogo* Geracao::entrada(const QString& nome) const {
    if (!m_ordem) return EntradaPorNome(nome);
    const QString catalogo = Maiusculas(nome);
    for (const EntradaCatalogo& e : *m_ordem)
        if (e.catalogo == catalogo) return &e;
    return nullptr;
}

bool Geracao::ArquivoSelecionado() const {
    // Both the catalog flag and the user's selection must agree.
    return Entrada && Entrada->naSelecao && P.selecionados.contains(Entrada->catalogo);
}

Consulta& Geracao::AbreConsulta(const QString& sql, const ParametrosSql& parametros) {
    // :UG, :DI and :DF are always bound first, and the caller's extras follow them.
    const ParametrosSql ligados = ParametrosLigados(parametros);
    // O bloco entra no log antes da execução: uma consulta que falha também aparece.
    const QString bloco = QStringLiteral(" \n--############ ") + Maiusculas(ArquivoAtual) + QStringLiteral(" (") +
                          m_rotulo + QStringLiteral(") ############\n \n") + SqlComValores(sql, ligados) +
                          QChar('\n');
    m_logConsultas += bloco;
    m_obs.consultaRegistrada(bloco);
    // Every call reopens the same member query, so a reference returned by an earlier call now
    // sees the new result.
    m_cdsAux.abre(m_db, sql, ligados);
    return m_cdsAux;
}

void Geracao::IniciaLeitura() {
    m_posArquivo = 0;
    m_obs.progressoArquivo(0, 0);
    m_cdsAux.primeiro();
}

void Geracao::ProximoRegistro() {
    // A consulta é lida só para a frente: o total só se sabe na última linha.
    VerificaCancelamento();
    // The maximum stays 0 until the last row. With three rows the calls are (1,0), (2,0), then
    // (3,3).
    ++m_posArquivo;
    m_cdsAux.proximo();
    m_obs.progressoArquivo(m_posArquivo, m_cdsAux.fim() ? m_posArquivo : 0);
}

void Geracao::GravaCabecalho() {
    // The header counts as record 1.
    ContadorRegistros = 1;
    const QDateTime agora = AgoraGeracao();
    QString nome = ArquivoAtual;
    // Drops the last four characters, the extension, of the name; names shorter than four
    // characters are used whole.
    if (nome.size() >= 4) nome.chop(4);
    const QString linha = QStringLiteral("0") + PreencheDireita(15, nome) +
                          agora.date().toString(QStringLiteral("dd/MM/yyyy")) +
                          agora.time().toString(QStringLiteral("HH:mm:ss")) + NumeroAlinhado(QStringLiteral("1"), 4) +
                          PreencheDireita(10, QStringLiteral("SIGA")) + NumeroAlinhado(UnidadeGestora, 4) +
                          PreencheDireita(100, CaracteresWindows1252(LimpaTexto(P.nomeEntidade))) +
                          NumeroAlinhado(QStringLiteral("1"), 10);
    ConfereTamanhoGravado(*this, m_arquivo.gravaLinha(linha), TAMANHO_CABECALHO, QStringLiteral("Cabeçalho"));
}

void Geracao::grava(const Registro& r) {
    // Os campos do construtor contra o leiaute do arquivo, antes de qualquer byte.
    if (TamanhoDetalhe > 0 && m_leiaute) ConfereLeiaute(*m_leiaute, r, ArquivoAtual);
    // Each record carries its own sequence number, so with the header as 1 the first detail is
    // numbered 2.
    const QString linha =
        r.texto() + PreencheDireita(10, NumeroAlinhado(QString::number(ContadorRegistros + 1), 10));
    // Confere os bytes que foram para o arquivo, não os caracteres montados.
    ConfereTamanhoGravado(*this, m_arquivo.gravaLinha(linha), TamanhoDetalhe, QStringLiteral("Registro"));
    // The count only advances after the size check returns.
    ++ContadorRegistros;
    if (!r.estouros().isEmpty()) RegistraEstouros(*this, r);
}

void Geracao::GravaRodape() {
    // The trailer counts itself: a header, 3 details (numbered 2 to 4) and the trailer give 5. No
    // size check is made on the trailer, and the file is closed here.
    ++ContadorRegistros;
    m_arquivo.gravaLinha(QStringLiteral("9") + NumeroAlinhado(QString::number(ContadorRegistros), 10));
    m_arquivo.fecha();
}

void Geracao::ArquivoVazio() {
    m_arquivo.descarta();
    StatusAtual = StatusArquivo::SemInformacao;
}

// Discards the open file; only a row still being filled is reset to NaoGerado and reported again.
void Geracao::InterrompeArquivo() {
    m_arquivo.descarta();
    m_emPartes = false;
    // As partes já fechadas (DOTACAO) ficam; só a linha em andamento muda.
    if (m_linhas.isEmpty() || m_linhas.last().status != StatusArquivo::SendoPreenchido) return;
    LinhaArquivo& linha = m_linhas.last();
    linha.status = StatusArquivo::NaoGerado;
    linha.registros = 0;
    linha.data.clear();
    linha.tamanho.clear();
    linha.textoStatus.clear();
    m_obs.arquivoConcluido(linha);
}

// The first call discards the file and row that IniciaArquivo created, so the parts replace them.
// Later calls require the previous part to be closed and fill its row before ArquivoAtual changes,
// because preencheLinha reads the file at CaminhoArquivoAtual(). The last part's row is filled by
// FinalizaArquivo.
void Geracao::IniciaParte(const QString& nome) {
    if (!m_emPartes) {
        m_emPartes = true;
        m_arquivo.descarta();
        if (!m_linhas.isEmpty()) {
            m_linhas.removeLast();
            m_obs.ultimaLinhaRemovida();
        }
    } else {
        if (m_arquivo.aberto())
            throw std::logic_error(("A parte " + ArquivoAtual + " não foi fechada antes da seguinte").toStdString());
        if (!m_linhas.isEmpty()) {
            LinhaArquivo& anterior = m_linhas.last();
            preencheLinha(anterior, StatusAtual);
            m_obs.arquivoConcluido(anterior);
        }
    }
    ArquivoAtual = nome;
    ContadorRegistros = 0;
    iniciaLinha(nome);
    CriaArquivo();
}

void Geracao::iniciaLinha(const QString& nome) {
    LinhaArquivo linha;
    linha.arquivo = nome;
    // The row's type is the current entry's description, stored by IniciaArquivo.
    linha.tipo = m_rotulo;
    linha.status = StatusArquivo::SendoPreenchido;
    m_linhas.push_back(linha);
    m_obs.arquivoIniciado(linha);
}

void Geracao::RegistraErro(const QString& tipo, const QString& id, const QString& erro, const QString& solucao) {
    if (!Entrada) throw std::logic_error("RegistraErro sem linha do catálogo");
    // ComErros is set only when the log accepts the entry as new.
    if (m_log.registra(Entrada->seqLog, tipo, id, erro, solucao)) ComErros = true;
    // Mesmo quando a entrada já estava no log (outro arquivo a registrou), este arquivo tem erro.
    StatusAtual = StatusArquivo::ComErros;
}

// ---------------------------------------------------------------- moldura dos geradores

void GeraArquivo(Geracao& g, const EntradaCatalogo& e) {
    g.defineArquivo(e);
    (e.gerador ? e.gerador : GeraSemInformacao)(g);
}

void GeraPorConsulta(Geracao& g, const QString& sql, const ParametrosSql& parametros,
                     const std::function<void(Consulta&)>& porLinha) {
    // Forwards with an empty pre-header callback.
    GeraPorConsulta(g, sql, parametros, std::function<void()>(), porLinha);
}

void GeraPorConsulta(Geracao& g, const QString& sql, const ParametrosSql& parametros,
                     const std::function<void()>& antesDoCabecalho, const std::function<void(Consulta&)>& porLinha) {
    // An unselected or cancelled file returns at once, without FinalizaArquivo, so the overall
    // progress does not advance for it.
    if (!g.IniciaArquivo()) return;
    Consulta& q = g.AbreConsulta(sql, parametros);
    // An empty result writes neither header nor trailer; the file is discarded and the status
    // becomes SemInformacao.
    if (q.vazia()) {
        g.ArquivoVazio();
    } else {
        g.IniciaLeitura();
        if (antesDoCabecalho) antesDoCabecalho();
        g.GravaCabecalho();
        // Cancellation is checked once before the first row and then by ProximoRegistro before
        // each advance.
        for (g.VerificaCancelamento(); !q.fim(); g.ProximoRegistro()) porLinha(q);
        g.GravaRodape();
    }
    g.FinalizaArquivo();
}

// ---------------------------------------------------------------- consultas auxiliares

Consulta Geracao::consulta(const QString& sql, const ParametrosSql& parametros) {
    // A separate query with the same automatic parameters; unlike AbreConsulta it is not written
    // to the query log.
    return Consulta(m_db, sql, ParametrosLigados(parametros));
}

// Misses and the empty code are cached too, as "0", so each code reaches the database at most once
// per object.
QString Geracao::FonteTCE(const QString& codigo) {
    const auto it = m_cacheFonte.constFind(codigo);
    if (it != m_cacheFonte.constEnd()) return *it;
    QString resposta = QStringLiteral("0");
    if (!codigo.isEmpty()) {
        Consulta q(m_db,
                   QStringLiteral("SELECT  FONCODIGO.FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO.FONCODIGO = :FONCODIGO"),
                   {{QStringLiteral(":FONCODIGO"), codigo}});
        if (!q.vazia()) resposta = q.texto(QStringLiteral("FONCODIGOTCE"));
    }
    m_cacheFonte.insert(codigo, resposta);
    return resposta;
}

QString Geracao::TipoPessoa(const QString& documento, const QString& primeiro, const QString& segundo) {
    // Only the digit count decides: a document with 14 digits picks segundo, and one with 11 picks
    // primeiro.
    return SoNumeros(documento).size() == 14 ? segundo : primeiro;
}

TabelaTCE& Geracao::tabela(const QString& arquivo) {
    // Keys are uppercased, so "abc" and "ABC" share one table, loaded with the name as first
    // given. The heap allocation keeps the returned reference valid when later tables are added.
    const QString chave = arquivo.toUpper();
    auto it = m_tabelas.find(chave);
    if (it == m_tabelas.end())
        it = m_tabelas.emplace(chave, std::make_unique<TabelaTCE>(CarregaTabelaTCE(arquivo))).first;
    return *it->second;
}

// ---------------------------------------------------------------- valores derivados


QVariant Geracao::UnidadeParametro() const {
    bool ok = false;
    // A numeric unit is bound as an integer, so " 0042 " becomes 42; anything else is bound as the
    // untrimmed text.
    const qlonglong n = UnidadeGestora.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(UnidadeGestora);
}

ParametrosSql Geracao::ParametrosLigados(const ParametrosSql& extras) const {
    ParametrosSql todos{{QStringLiteral(":UG"), UnidadeParametro()},
                        {QStringLiteral(":DI"), m_periodo.inicio},
                        {QStringLiteral(":DF"), m_periodo.fim}};
    todos += extras;
    return todos;
}

QString Geracao::PastaDados() const { return CaminhoSistema(QStringLiteral("D")); }

QString Geracao::CaminhoArquivoAtual() const {
    // PastaGravacao, when set, takes the place of PastaDestino.
    return JuntaCaminho(PastaGravacao.isEmpty() ? PastaDestino : PastaGravacao, ArquivoAtual);
}

QStringList Geracao::ArquivosGravados() const {
    QStringList nomes;
    for (const LinhaArquivo& l : m_linhas)
        if (ArquivoEscrito(l.status)) nomes << l.arquivo;
    return nomes;
}

void Geracao::DescartaGravados() {
    for (LinhaArquivo& l : m_linhas) {
        // Only rows for files that were actually written are reset; no file is deleted here.
        if (!ArquivoEscrito(l.status)) continue;
        l.status = StatusArquivo::NaoGerado;
        l.registros = 0;
        l.data.clear();
        l.tamanho.clear();
        l.textoStatus.clear();
    }
}

void Geracao::preencheLinha(LinhaArquivo& linha, StatusArquivo status) const {
    // Reads the file at the current path, so ArquivoAtual must still name the file this row
    // describes.
    const QString caminho = CaminhoArquivoAtual();
    linha.status = status;
    linha.registros = ContaLinhas(caminho) + 1;
    linha.data = AgoraGeracao().date().toString(QStringLiteral("dd/MM/yyyy"));
    linha.tamanho = tamanhoTexto(caminho);
    linha.textoStatus = status == StatusArquivo::ComErros ? QStringLiteral("COM ERROS!") : QString();
}

QString Geracao::tamanhoTexto(const QString& caminho) const {
    const QFileInfo info(caminho);
    // A path that is not a file is shown as "1 Kb".
    if (!info.isFile()) return QStringLiteral("1 Kb");
    // Rounds to two decimals: 1536 bytes gives 1.5.
    const double kb = std::round(double(info.size()) / 1024.0 * 100.0) / 100.0;
    return FormataNumeroGeral(kb) + QStringLiteral(" Kb");
}
