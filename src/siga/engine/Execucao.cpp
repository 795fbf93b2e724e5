#include "siga/engine/Execucao.h"

#include "config/CaminhoSistema.h"
#include "db/Consulta.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "funcoes/GravacaoSegura.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Parametros.h"
#include "siga/engine/Relogio.h"
#include "siga/engine/TabelaTCE.h"
#include "siga/engine/TravaGeracao.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

namespace {

const QString ATENCAO = QStringLiteral("Atenção");

}  // namespace

QString LeExercicio(QSqlDatabase db) {
    Consulta q(db, QStringLiteral("SELECT MEXER FROM CADCLI"));
    return q.vazia() ? QString() : q.texto(QStringLiteral("MEXER")).trimmed();
}

QString MotivoPastaInvalida(const QString& pastaInformada) {
    // Cria só o último nível da pasta, como o sistema sempre fez.
    const QString pasta = pastaInformada.trimmed();
    const auto invalido = [&](const QString& motivo) {
        return QStringLiteral("Caminho Inválido!\r\r") +
               (pasta.isEmpty() ? QString() : QDir::toNativeSeparators(pasta) + QStringLiteral("\r")) + motivo;
    };
    if (pasta.isEmpty()) return invalido(QStringLiteral("Informe a pasta onde os arquivos serão gravados."));
    // Bytes que não formam texto chegam como o caractere de substituição: gravar com esse nome
    // criaria outra pasta.
    if (pasta.contains(QChar(QChar::ReplacementCharacter)))
        return invalido(QStringLiteral("O nome da pasta tem bytes que não formam texto (UTF-8); renomeie a pasta ou "
                                       "escolha outra."));
    // Sem o separador final: "arquivo/" ou "/dev/null/" não existem para o sistema, e o caminho
    // pareceria uma pasta a criar.
    const QFileInfo info(QDir::cleanPath(pasta));
    if (info.isDir()) {
        if (!info.isWritable()) return invalido(QStringLiteral("Sem permissão para gravar nesta pasta."));
        return QString();
    }
    if (info.isFile()) return invalido(QStringLiteral("O caminho é um arquivo, não uma pasta."));
    if (info.exists()) return invalido(QStringLiteral("O caminho existe, mas não é uma pasta."));
    const QFileInfo mae(QFileInfo(QDir::cleanPath(pasta)).absolutePath());
    if (!mae.isDir())
        return invalido(QStringLiteral("A pasta %1 não existe (só o último nível do caminho é criado).")
                            .arg(QDir::toNativeSeparators(mae.absoluteFilePath())));
    if (!QDir().mkdir(pasta) || !QFileInfo(pasta).isDir())
        return invalido(QStringLiteral("Não foi possível criar a pasta (sem permissão em %1?).")
                            .arg(QDir::toNativeSeparators(mae.absoluteFilePath())));
    return QString();
}

QString MensagemSucesso(const QString& pasta) {
    return QStringLiteral("Operação Concluida com Sucesso!\r\rArquivos Gerados em: ") + pasta;
}

QString MensagemCancelada() { return QStringLiteral("Operação Cancelada!!"); }

QString MensagemPastaComoEstava(const QString& pasta) {
    return QStringLiteral("Nenhum arquivo foi gravado: a pasta %1 ficou como estava.").arg(QDir::toNativeSeparators(pasta));
}

QString MensagemRetirados(const QStringList& nomes) {
    return QStringLiteral("Sem informação neste mês, saíram da pasta: %1.").arg(nomes.join(QStringLiteral(", ")));
}

QString MensagemAnoDiferente(const QString& anoIni, const QString& anoBanco) {
    return QStringLiteral("O banco de dados é do exercício %1, mas o vora.ini indica Ano=%2.\rCorrija a chave Ano do "
                          "vora.ini (ou abra o banco do exercício %2) antes de gerar os arquivos.")
        .arg(anoBanco, anoIni);
}

QString MensagemComErros() { return QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"); }

// Regra das consultas reescritas (vale para todo gerador): roda-se uma forma equivalente à do
// sistema quando a original faz trabalho à toa, e só se ela devolve exatamente as mesmas linhas
// (mesmas colunas, mesma ordem quando há ORDER BY) em qualquer banco, não só no de demonstração:
// EXISTS no lugar de junção + DISTINCT que só testa presença; nada de DISTINCT dentro de
// EXISTS; FIRST 1 quando só importa se há linha; faixa de datas no lugar de EXTRACT só com o
// outro ano coberto à parte. Cada reescrita tem um teste que roda as duas formas no banco de
// demonstração em duas escalas e numa base com os casos de borda e compara as linhas.

// Só importa se há alguma: a primeira ordem compensada no período sem nenhuma linha de rateio.
// Igual à junção externa com "ID IS NULL" porque ID (só existe em RATEIO_PAGAMENTO) é NOT NULL:
// ele só é nulo na linha que a junção completou.
QString SqlPagamentoSemRateio(const QString& dataIni, const QString& dataFim) {
    return QStringLiteral("SELECT FIRST 1 O.ORDPG FROM ORDPAG O WHERE O.COMP = 'S' AND O.DTPAG >= ") + dataIni +
           QStringLiteral(" AND O.DTPAG <= ") + dataFim +
           QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO RP WHERE RP.ORDPG = O.ORDPG)");
}

// As contas analíticas com lançamento, cada uma uma vez, com a sequência do TCM. A junção com
// DESCON da forma original não tira nem acrescenta conta (é externa, e as colunas dela não são
// lidas); a junção com o diário só testa presença. O "vazio" da sequência é o do programa
// (nulo ou só brancos de qualquer tipo), conferido aqui e não no banco. O ORDER BY não muda o
// que o EXISTS responde; faz o Firebird percorrer o índice de BALCO e parar no primeiro
// lançamento, em vez de montar o mapa de todos os lançamentos da conta (milhões numa base grande).
QString SqlContaSemRelacionamento() {
    return QStringLiteral(
        "SELECT A.BALCO, A.SEQ_TCE FROM CONPLA_TCE A WHERE A.TIPO = 'A' "
        "AND EXISTS (SELECT 1 FROM CONDIA_TCE E WHERE E.BALCO = A.BALCO ORDER BY E.BALCO)");
}

Execucao::Execucao(QSqlDatabase db, Mensagens& mensagens, ObservadorGeracao& observador)
    : m_db(std::move(db)), m_msg(mensagens), m_obs(observador), m_idConexao(IdConexaoBanco(m_db)) {}

void Execucao::cancela() {
    const std::lock_guard<std::mutex> trava(m_travaGeracao);
    m_cancelado = true;
    if (m_geracao) m_geracao->Cancelado = true;
    // Um comando esperando o banco (ou um servidor parado) não espera o fim da linha.
    CancelaComandoBanco(m_idConexao);
}

bool Execucao::cancelado() const {
    const std::lock_guard<std::mutex> trava(m_travaGeracao);
    return m_cancelado || (m_geracao && m_geracao->Cancelado);
}

bool Execucao::verifica(const ParametrosGeracao& p, QString& dataIni, QString& dataFim) {
    const auto recusa = [&](CampoFoco foco, const QString& texto) {
        m_foco = foco;
        m_msg.informacao(ATENCAO, texto);
        return false;
    };

    if (const QString relogio = ErroRelogioGeracao(); !relogio.isEmpty()) return recusa(CampoFoco::Nenhum, relogio);
    if (p.mes.trimmed().isEmpty()) return recusa(CampoFoco::Mes, QStringLiteral("Escolha o Mês de Referência!"));
    if (m_exercicio.isEmpty()) m_exercicio = LeExercicio(m_db);
    if (!m_anoInstalacao.isEmpty() && !m_exercicio.isEmpty() && m_exercicio != m_anoInstalacao)
        return recusa(CampoFoco::Nenhum, MensagemAnoDiferente(m_anoInstalacao, m_exercicio));
    try {
        DatasDoMes(p.mes, m_exercicio, dataIni, dataFim);
    } catch (const Erro& e) {
        m_foco = CampoFoco::Mes;
        m_msg.erro(ATENCAO, e.texto());
        return false;
    }
    if (p.responsavel.trimmed().isEmpty())
        return recusa(CampoFoco::Responsavel, QStringLiteral("O Campo Nome do Responsável não pode Ficar em Branco!"));
    if (p.cpf.trimmed().isEmpty())
        return recusa(CampoFoco::Cpf, QStringLiteral("O Campo Nome do Responsável não pode Ficar em Branco!"));

    const QString motivoPasta = MotivoPastaInvalida(p.pasta);
    if (!motivoPasta.isEmpty()) return recusa(CampoFoco::Pasta, motivoPasta);

    if (p.entidade.trimmed().isEmpty()) return recusa(CampoFoco::Entidade, QStringLiteral("Escolha uma Entidade Contábil!"));
    if (!EntidadeValida(p.entidade)) return recusa(CampoFoco::Entidade, MensagemEntidadeInvalida(p.entidade));
    if (p.unidade.trimmed().isEmpty()) {
        m_foco = CampoFoco::Unidade;
        m_msg.aviso(ATENCAO, AvisoUnidadeGestoraGeracao());
        return false;
    }
    if (!SoDigitos(p.unidade.trimmed())) return recusa(CampoFoco::Unidade, MensagemUnidadeInvalida(p.unidade));
    if (!UnidadeCabe(p.unidade)) return recusa(CampoFoco::Unidade, MensagemUnidadeLonga(p.unidade));

    for (const QString& arquivo : ArquivosTabelasTCE())
        if (!ExisteTabelaTCE(arquivo)) return recusa(CampoFoco::Nenhum, MensagemTabelaAusente(arquivo));

    const Consulta pagamentos(m_db, SqlPagamentoSemRateio(dataIni, dataFim));
    if (!pagamentos.vazia()) {
        m_foco = CampoFoco::Nenhum;
        m_msg.simples(QStringLiteral(
            "Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo contas, no menu \"Conta "
            "Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\"!"));
        return false;
    }

    Consulta contas(m_db, SqlContaSemRelacionamento());
    for (; !contas.fim(); contas.proximo()) {
        if (contas.texto(QStringLiteral("SEQ_TCE")).trimmed().isEmpty())
            return recusa(CampoFoco::Nenhum,
                          QStringLiteral("Existem Contas não relacionadas!\rCorrija o Relacionamento Acessando o Menu: "
                                         "\r\r >   \"Relacionamento das Tabelas\"\r > > \"Relacionamento do Plano de "
                                         "Contas\", antes de Continuar!"));
    }
    return true;
}

// Os nomes que a geração responde na pasta de saída: os arquivos selecionados dos grupos
// marcados e, de cada um, as partes ("Dotacao_1.txt") que estão na pasta. Um desses nomes que a
// geração não gravou (sem informação no mês) sai da pasta quando ela publica os seus.
QStringList Execucao::nomesDaSelecao(const ParametrosGeracao& p) const {
    QStringList nomes;
    const QStringList naPasta = QDir(p.pasta.trimmed()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const EntradaCatalogo& e : (m_ordem ? *m_ordem : Catalogo())) {
        if (!p.grupos.contains(e.grupo) || !e.naSelecao || !p.selecionados.contains(e.catalogo)) continue;
        nomes << e.nomeGravado;
        const QFileInfo info(e.nomeGravado);
        const QRegularExpression parte(QStringLiteral("^") + QRegularExpression::escape(info.completeBaseName()) +
                                       QStringLiteral("_[0-9]+\\.") + QRegularExpression::escape(info.suffix()) +
                                       QStringLiteral("$"));
        for (const QString& n : naPasta)
            if (parte.match(n).hasMatch()) nomes << n;
    }
    return nomes;
}

ResultadoExecucao Execucao::executa(const ParametrosGeracao& p) {
    m_foco = CampoFoco::Nenhum;
    m_erroFalha.clear();
    {
        const std::lock_guard<std::mutex> trava(m_travaGeracao);
        m_geracao.reset();
    }
    // O pedido de parar vale até o fim desta geração, inclusive o feito antes de ela começar.
    struct Rearma {
        std::atomic<bool>& pedido;
        ~Rearma() { pedido = false; }
    } rearma{m_cancelado};
    bool iniciada = false;
    const QString pasta = p.pasta.trimmed();
    // Toda geração anunciada como iniciada é anunciada como terminada, com o seu resultado.
    const auto termina = [&](ResultadoExecucao r) {
        if (iniciada) m_obs.execucaoTerminada(r);
        return r;
    };
    const auto falha = [&](const QString& texto) {
        m_erroFalha = texto;
        m_msg.erro(ATENCAO, texto);
        return termina(ResultadoExecucao::Falhou);
    };
    const auto cancelada = [&](const QString& texto) {
        m_msg.informacao(ATENCAO, MensagemCancelada() + QStringLiteral("\r\r") + texto);
        return termina(ResultadoExecucao::Cancelada);
    };

    QString dataIni, dataFim;
    try {
        if (!verifica(p, dataIni, dataFim)) return ResultadoExecucao::Recusada;
    } catch (const std::exception& e) {
        // Parada durante uma consulta das verificações: o comando cancelado volta com erro.
        if (cancelado()) return cancelada(QStringLiteral("Nenhum arquivo foi gravado."));
        return falha(QStringLiteral("A geração não pôde começar: ") + TextoErro(e));
    }

    // Início da geração propriamente dita.
    int maximo = 0;
    for (const EntradaCatalogo& e : (m_ordem ? *m_ordem : Catalogo()))
        if (p.grupos.contains(e.grupo)) ++maximo;
    // A pasta de saída e os arquivos da instalação ficam travados até o fim desta geração.
    TravaGeracao trava;
    const QString pastaDados = CaminhoSistema(QStringLiteral("D"));
    try {
        const QString recusada = trava.adquire({pasta, PastaInstalacao(), pastaDados});
        if (!recusada.isEmpty()) {
            m_msg.erro(ATENCAO, recusada);
            return ResultadoExecucao::Recusada;
        }
    } catch (const std::exception& e) {
        return falha(QStringLiteral("A geração não pôde começar: ") + TextoErro(e));
    }
    iniciada = true;
    m_obs.execucaoIniciada();
    const QString comoEstava = MensagemPastaComoEstava(pasta);
    const QString arquivoLog = JuntaCaminho(PastaInstalacao(), QStringLiteral("LOG_ERROS.XML"));
    std::unique_ptr<PastaPreparo> preparo;
    try {
        // Com as pastas travadas nenhuma outra geração grava nelas: o que um processo morto
        // deixou (temporários, preparo) é apagado, ou a publicação que ele começou é terminada.
        QStringList nomesCatalogo;
        for (const EntradaCatalogo& e : Catalogo()) nomesCatalogo << e.nomeGravado;
        ApagaTemporariosAbandonados(pasta, nomesCatalogo);
        ApagaTemporariosAbandonados(PastaInstalacao(), {QStringLiteral("LOG_ERROS.XML")});
        ApagaTemporariosAbandonados(pastaDados, {QStringLiteral("TCEBAPARAM.INI")});
        preparo = std::make_unique<PastaPreparo>(pasta);
        // Os parâmetros antes do log: uma geração que não passa daqui não toca no log anterior.
        const QString ini = CaminhoParametrosIni();
        if (const QString motivo = MotivoIniIlegivel(ini); !motivo.isEmpty())
            m_msg.aviso(ATENCAO, MensagemIniNaoRegravado(ini, motivo));
        else
            GravaParametros(ini, p);
        m_log.defineArquivo(arquivoLog);
        m_log.reinicia();
    } catch (const std::exception& e) {
        return falha(QStringLiteral("A geração não pôde começar: ") + TextoErro(e));
    }

    auto nova = std::make_unique<Geracao>(m_db, m_msg, m_obs, m_log);
    Geracao& g = *nova;
    g.P = p;
    g.usaOrdem(m_ordem);
    g.Exercicio = m_exercicio;
    g.DataInicial = dataIni;
    g.DataFinal = dataFim;
    g.UnidadeGestora = p.unidade.trimmed();
    g.PastaDestino = pasta;
    g.PastaGravacao = preparo->caminho();
    g.ComErros = false;
    g.maximoGeral = maximo;
    {
        const std::lock_guard<std::mutex> trava(m_travaGeracao);
        g.Cancelado = m_cancelado.load();
        m_geracao = std::move(nova);
    }
    g.progressoGeral = 0;
    m_obs.progressoArquivo(0, 0);
    m_obs.progressoGeral(0, maximo);
    m_obs.rotuloStatus(QString());

    // O log é salvo também quando a geração não publica; se não der, a mensagem diz (e o
    // arquivo anterior fica, pela gravação segura).
    const auto salvaLog = [&]() -> QString {
        try {
            m_log.salvaSePendente();
            return QString();
        } catch (const std::exception& e) {
            return QStringLiteral("\r\rO log de erros não pôde ser gravado: ") + TextoErro(e);
        }
    };
    // Sem publicar: o preparo some e a pasta fica como estava.
    const auto descarta = [&] {
        preparo->descarta();
        g.DescartaGravados();
    };

    for (const QString& grupo : Grupos()) {
        if (!p.grupos.contains(grupo)) continue;
        for (const EntradaCatalogo& e : (m_ordem ? *m_ordem : Catalogo())) {
            if (e.grupo != grupo) continue;
            if (g.Cancelado) break;
            try {
                GeraArquivo(g, e);
            } catch (const GeracaoCancelada&) {
                g.InterrompeArquivo();
                break;
            } catch (const std::exception& ex) {
                g.InterrompeArquivo();
                // O comando cancelado pela parada volta como erro do banco: é o cancelamento.
                if (g.Cancelado) break;
                const QString erroLog = salvaLog();
                descarta();
                return falha(QStringLiteral("Erro ao gerar o arquivo %1: %2").arg(g.ArquivoAtual, TextoErro(ex)) +
                             erroLog + QStringLiteral("\r\r") + comoEstava);
            }
        }
    }

    const QString erroLog = salvaLog();
    if (g.Cancelado) {
        // O progresso fica onde a geração parou, e nenhuma mensagem de conclusão sai.
        descarta();
        return cancelada(comoEstava + erroLog);
    }
    if (!erroLog.isEmpty()) {
        descarta();
        return falha(erroLog.mid(2) + QStringLiteral("\r\r") + comoEstava);
    }
    // Os arquivos gravados tomam o lugar dos anteriores, e os da seleção sem informação neste
    // mês saem: a pasta não mistura meses.
    QStringList retirados;
    const QStringList gravados = g.ArquivosGravados();
    for (const QString& nome : nomesDaSelecao(p))
        if (!gravados.contains(nome) && !retirados.contains(nome)) retirados << nome;
    try {
        retirados = preparo->publica(gravados, retirados);
    } catch (const std::exception& e) {
        descarta();
        return falha(QStringLiteral("Os arquivos gerados não puderam ser postos na pasta: ") + TextoErro(e) +
                     QStringLiteral("\r\r") + comoEstava);
    }
    const QString nota = retirados.isEmpty() ? QString() : QStringLiteral("\r\r") + MensagemRetirados(retirados);
    m_obs.progressoGeral(maximo, maximo);
    if (g.ComErros) {
        m_msg.aviso(ATENCAO, MensagemComErros() + nota);
        return termina(ResultadoExecucao::ComErros);
    }
    m_msg.informacao(ATENCAO, MensagemSucesso(p.pasta) + nota);
    return termina(ResultadoExecucao::Sucesso);
}
