#include "siga/engine/GeracaoEmSegundoPlano.h"

#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

namespace {

const QString ATENCAO = QStringLiteral("Atenção");

// Cada geração com o seu nome de conexão: a de uma geração anterior pode ainda estar sendo
// removida quando a seguinte começa.
std::atomic<int> g_geracoes{0};

// Intervalo mínimo entre dois avanços da barra do arquivo: uma consulta de cem mil linhas não
// enche a fila de eventos da janela.
constexpr int INTERVALO_PROGRESSO_MS = 40;

}  // namespace

// Mora na thread da geração e transforma cada anúncio do observador num sinal; as ligações
// com GeracaoEmSegundoPlano são enfileiradas (a entrega acontece na thread da janela).
class PonteObservador : public QObject, public ObservadorGeracao {
    Q_OBJECT
public:
    void execucaoIniciada() override { emit iniciada(); }
    void rotuloStatus(const QString& texto) override { emit rotulo(texto); }
    void arquivoIniciado(const LinhaArquivo& linha) override { emit inicioArquivo(linha); }
    void arquivoConcluido(const LinhaArquivo& linha) override { emit fimArquivo(linha); }
    void ultimaLinhaRemovida() override { emit linhaRemovida(); }
    void progressoArquivo(int posicao, int maximo) override {
        // O começo e o fim do arquivo sempre passam; no meio, no máximo um a cada intervalo.
        const bool marco = posicao == 0 || (maximo > 0 && posicao >= maximo);
        if (!marco && m_relogio.isValid() && m_relogio.elapsed() < INTERVALO_PROGRESSO_MS) return;
        m_relogio.start();
        emit avancoArquivo(posicao, maximo);
    }
    void progressoGeral(int posicao, int maximo) override { emit avancoGeral(posicao, maximo); }
    void consultaRegistrada(const QString& bloco) override { emit consulta(bloco); }

signals:
    void iniciada();
    void rotulo(const QString& texto);
    void inicioArquivo(const LinhaArquivo& linha);
    void fimArquivo(const LinhaArquivo& linha);
    void linhaRemovida();
    void avancoArquivo(int posicao, int maximo);
    void avancoGeral(int posicao, int maximo);
    void consulta(const QString& bloco);

private:
    QElapsedTimer m_relogio;
};

// As mensagens da geração abrem na thread da janela; a geração espera a resposta.
class MensagensDaThread : public Mensagens {
public:
    explicit MensagensDaThread(GeracaoEmSegundoPlano& dono) : m_dono(dono) {}
    void informacao(const QString& t, const QString& x) override {
        naJanela([&](Mensagens& m) { m.informacao(t, x); });
    }
    void aviso(const QString& t, const QString& x) override {
        naJanela([&](Mensagens& m) { m.aviso(t, x); });
    }
    void erro(const QString& t, const QString& x) override {
        naJanela([&](Mensagens& m) { m.erro(t, x); });
    }
    bool pergunta(const QString& t, const QString& x) override {
        bool resposta = false;
        naJanela([&](Mensagens& m) { resposta = m.pergunta(t, x); });
        return resposta;
    }
    void simples(const QString& x) override {
        naJanela([&](Mensagens& m) { m.simples(x); });
    }

private:
    template <typename F>
    void naJanela(F f) {
        GeracaoEmSegundoPlano* dono = &m_dono;
        // Bloqueia esta thread até a janela atender; a janela já fechando não mostra nada (e
        // uma pergunta então vale "não").
        QMetaObject::invokeMethod(
            dono,
            [dono, &f] {
                if (!dono->m_descartando) f(dono->m_msg);
            },
            Qt::BlockingQueuedConnection);
    }
    GeracaoEmSegundoPlano& m_dono;
};

GeracaoEmSegundoPlano::GeracaoEmSegundoPlano(Mensagens& mensagens, QObject* pai) : QObject(pai), m_msg(mensagens) {}

GeracaoEmSegundoPlano::~GeracaoEmSegundoPlano() {
    if (!m_thread) return;
    m_descartando = true;
    cancela();
    // As chamadas da thread que esperam resposta desta (mensagens) são atendidas aqui, sem
    // mostrar nada, até a thread acabar: nada de trava mútua.
    while (!m_thread->wait(QDeadlineTimer(20)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_thread;
    delete m_ponte;
}

bool GeracaoEmSegundoPlano::inicia(const ParametrosGeracao& p, const QString& local, const QString& exercicio) {
    if (m_thread) return false;
    m_cancelar = false;
    m_fimThread = FimGeracao();
    const QString nome = QStringLiteral("GeracaoSIGA_%1").arg(++g_geracoes);
    const QVector<EntradaCatalogo>* ordem = m_ordem;

    auto* ponte = new PonteObservador;
    m_ponte = ponte;
    // Os anúncios que chegam depois de o dono começar a se desfazer são descartados.
    const auto repassa = [this, ponte](auto sinalDaPonte, auto acao) {
        connect(ponte, sinalDaPonte, this, acao, Qt::QueuedConnection);
    };
    repassa(&PonteObservador::iniciada, [this] {
        if (!m_descartando) emit execucaoIniciada();
    });
    repassa(&PonteObservador::rotulo, [this](const QString& t) {
        if (!m_descartando) emit rotuloStatus(t);
    });
    repassa(&PonteObservador::inicioArquivo, [this](const LinhaArquivo& l) {
        if (!m_descartando) emit arquivoIniciado(l);
    });
    repassa(&PonteObservador::fimArquivo, [this](const LinhaArquivo& l) {
        if (!m_descartando) emit arquivoConcluido(l);
    });
    repassa(&PonteObservador::linhaRemovida, [this] {
        if (!m_descartando) emit ultimaLinhaRemovida();
    });
    repassa(&PonteObservador::avancoArquivo, [this](int pos, int max) {
        if (!m_descartando) emit progressoArquivo(pos, max);
    });
    repassa(&PonteObservador::avancoGeral, [this](int pos, int max) {
        if (!m_descartando) emit progressoGeral(pos, max);
    });
    repassa(&PonteObservador::consulta, [this](const QString& b) {
        if (!m_descartando) emit consultaRegistrada(b);
    });

    m_thread = QThread::create([this, ponte, p, local, exercicio, nome, ordem] {
        executaNaThread(*ponte, p, local, exercicio, nome, ordem);
    });
    m_thread->setObjectName(QStringLiteral("Geracao SIGA"));
    ponte->moveToThread(m_thread);
    // Enfileirado atrás dos anúncios da ponte: quando chega, todos já foram entregues.
    connect(m_thread, &QThread::finished, this, &GeracaoEmSegundoPlano::aoTerminarThread, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void GeracaoEmSegundoPlano::cancela() {
    m_cancelar = true;
    const std::lock_guard<std::mutex> trava(m_trava);
    if (m_execucao) m_execucao->cancela();
}

void GeracaoEmSegundoPlano::executaNaThread(ObservadorGeracao& observador, const ParametrosGeracao& p, const QString& local,
                                            const QString& exercicio, const QString& nomeConexao,
                                            const QVector<EntradaCatalogo>* ordem) {
    MensagensDaThread mensagens(*this);
    FimGeracao fim;
    const auto falha = [&](const QString& texto) {
        fim.resultado = ResultadoExecucao::Falhou;
        fim.erroFalha = texto;
        mensagens.erro(ATENCAO, texto);
    };
    try {
        QSqlDatabase db = AbreConexaoNomeada(nomeConexao, local);
        Execucao exec(db, mensagens, observador);
        exec.defineExercicio(exercicio);
        exec.usaOrdem(ordem);
        {
            const std::lock_guard<std::mutex> trava(m_trava);
            m_execucao = &exec;
            if (m_cancelar) exec.cancela();
        }
        try {
            fim.resultado = exec.executa(p);
            fim.foco = exec.foco();
            fim.erroFalha = exec.erroFalha();
        } catch (const std::exception& e) {
            falha(TextoErro(e));
        } catch (...) {
            falha(QStringLiteral("Erro inesperado na geração."));
        }
        {
            const std::lock_guard<std::mutex> trava(m_trava);
            m_execucao = nullptr;
        }
        fim.erros = exec.log().entradas();
        if (exec.temGeracao()) fim.pastaDestino = exec.geracao().PastaDestino;
    } catch (const std::exception& e) {
        // A conexão da geração não abriu (ou a Execucao não se montou).
        falha(QStringLiteral("A geração não pôde começar: ") + TextoErro(e));
    }
    // Só depois de a Execucao (e as consultas dela) deixar de existir.
    FechaConexaoNomeada(nomeConexao);
    m_fimThread = fim;
}

void GeracaoEmSegundoPlano::aoTerminarThread() {
    if (!m_thread || m_descartando) return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    delete m_ponte;
    m_ponte = nullptr;
    m_fim = m_fimThread;
    emit terminou(m_fim.resultado);
}

#include "GeracaoEmSegundoPlano.moc"
