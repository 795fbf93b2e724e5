#pragma once
// A geração da janela numa thread própria. A janela fica livre durante a geração inteira: os
// anúncios do observador chegam a ela como sinais na thread dela, as mensagens ao usuário (e
// as perguntas) são atendidas na thread dela enquanto a geração espera, e o botão de parar vale
// na próxima linha lida. A thread abre a sua conexão com o banco (uma conexão do Qt só vale na
// thread que a criou) e a fecha antes de anunciar o fim.
#include "siga/engine/Execucao.h"

#include <QObject>
#include <QVector>
#include <atomic>
#include <mutex>

class QThread;
class PonteObservador;

// O que fica de uma geração para quem a disparou, copiado antes de a conexão dela fechar.
struct FimGeracao {
    ResultadoExecucao resultado = ResultadoExecucao::Recusada;
    CampoFoco foco = CampoFoco::Nenhum;
    QString erroFalha;
    QVector<EntradaLog> erros;  // o log de erros da geração
    QString pastaDestino;       // vazia quando a geração não passou das verificações
};

class GeracaoEmSegundoPlano : public QObject {
    Q_OBJECT
public:
    // `mensagens` só é usada na thread deste objeto.
    explicit GeracaoEmSegundoPlano(Mensagens& mensagens, QObject* pai = nullptr);
    // Com uma geração em andamento: cancela, descarta as mensagens e os anúncios que ainda não
    // chegaram e espera a thread acabar.
    ~GeracaoEmSegundoPlano() override;

    // Começa uma geração no banco `local` (Tdm::localConexao()). false quando já há uma.
    bool inicia(const ParametrosGeracao& p, const QString& local, const QString& exercicio);
    // De qualquer momento: vale mesmo antes de a thread chegar à geração.
    void cancela();
    bool emAndamento() const { return m_thread != nullptr; }
    // Outra tabela de ordem (testes); precisa viver até o fim da geração.
    void usaOrdem(const QVector<EntradaCatalogo>* ordem) { m_ordem = ordem; }
    // O fim da última geração (vale depois de `terminou`).
    const FimGeracao& fim() const { return m_fim; }

signals:
    void execucaoIniciada();
    void rotuloStatus(const QString& texto);
    void arquivoIniciado(const LinhaArquivo& linha);
    void arquivoConcluido(const LinhaArquivo& linha);
    void ultimaLinhaRemovida();
    void progressoArquivo(int posicao, int maximo);
    void progressoGeral(int posicao, int maximo);
    void consultaRegistrada(const QString& bloco);
    // A thread acabou, com a conexão fechada e removida; fim() traz o resto.
    void terminou(ResultadoExecucao resultado);

private:
    friend class MensagensDaThread;
    friend class PonteObservador;
    void executaNaThread(ObservadorGeracao& observador, const ParametrosGeracao& p, const QString& local, const QString& exercicio,
                         const QString& nomeConexao, const QVector<EntradaCatalogo>* ordem);
    void aoTerminarThread();

    Mensagens& m_msg;
    QThread* m_thread = nullptr;
    const QVector<EntradaCatalogo>* m_ordem = nullptr;
    FimGeracao m_fim;
    FimGeracao m_fimThread;  // escrito só pela thread; copiado para m_fim depois que ela acaba
    // Só na thread deste objeto: o destrutor espera a thread e não mostra mais nada.
    bool m_descartando = false;

    std::atomic<bool> m_cancelar{false};
    std::mutex m_trava;                // protege m_execucao
    Execucao* m_execucao = nullptr;    // a da thread, enquanto ela gera
};
