#pragma once
// A janela de geração: os campos da geração, a lista de arquivos do SIGA, o log de erros e o
// log das consultas. É uma vista sobre GeracaoEmSegundoPlano: os campos viram
// ParametrosGeracao, a geração roda noutra thread e a janela acompanha os anúncios dela;
// ControleGeracao decide o que cada botão faz em cada momento.
#include "siga/engine/ControleGeracao.h"
#include "siga/engine/GeracaoEmSegundoPlano.h"

#include <QWidget>
#include <memory>

class EditData;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QSplitter;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class PainelTitulo;

class TfrmGeraArquivoTXT : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGeraArquivoTXT(Mensagens& mensagens, QWidget* pai = nullptr);
    ~TfrmGeraArquivoTXT() override;

    // Os campos como parâmetros da geração.
    ParametrosGeracao parametros() const;
    void preencheCampos(const ParametrosGeracao& p);

    const QString& exercicio() const { return m_exercicio; }
    // DataInicial e DataFinal calculadas na última troca de mês ou no início da geração.
    const QString& dataInicial() const { return m_dataInicial; }
    const QString& dataFinal() const { return m_dataFinal; }
    bool emExecucao() const { return m_controle.emExecucao(); }
    const ControleGeracao& controle() const { return m_controle; }
    ResultadoExecucao ultimoResultado() const { return m_controle.resultado(); }
    // Outra tabela de ordem para as próximas gerações (testes); precisa viver até o fim delas.
    void usaOrdem(const QVector<EntradaCatalogo>* ordem) { m_geracao->usaOrdem(ordem); }
    // A pasta da última geração (vazia antes da primeira).
    QString pastaDestino() const;
    // O log de erros da última geração.
    const QVector<EntradaLog>& errosDaGeracao() const { return m_fim.erros; }

    // Os controles (para os testes e as capturas de tela).
    PainelTitulo* faixaTitulo() const { return m_titulo; }
    QComboBox* cboMes() const { return m_cboMes; }
    QLineEdit* edResponsavel() const { return m_edResponsavel; }
    QLineEdit* edCpf() const { return m_edCpf; }
    QComboBox* cboTipoAto() const { return m_cboTipoAto; }
    EditData* edDataMandato() const { return m_edDataMandato; }
    QLineEdit* edPasta() const { return m_edPasta; }
    QToolButton* btnPasta() const { return m_btnPasta; }
    QLineEdit* edUnidade() const { return m_edUnidade; }
    QLineEdit* edEntidade() const { return m_edEntidade; }
    QLabel* lblNomeEntidade() const { return m_lblNomeEntidade; }
    QToolButton* btnPesquisa() const { return m_btnPesquisa; }
    QCheckBox* chkSomentePreenchidos() const { return m_chkCheio; }
    QCheckBox* chkIgnorarContas() const { return m_chkIgnorar; }
    QCheckBox* chkGrupo(const QString& grupo) const;
    QCheckBox* chkMarcarTodos() const { return m_chkMarcarTodos; }
    QTableWidget* lstSelecao() const { return m_lstSelecao; }
    QCheckBox* chkMarcarDesmarcar() const { return m_chkMarcarDesmarcar; }
    QTreeWidget* lvArquivos() const { return m_lvArquivos; }
    QWidget* pnlProgresso() const { return m_pnlProgresso; }
    QProgressBar* pbArquivo() const { return m_pbArquivo; }
    QProgressBar* pbGeral() const { return m_pbGeral; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QTabWidget* paginas() const { return m_paginas; }
    QWidget* abaGeracao() const { return m_abaGeracao; }
    QWidget* abaLog() const { return m_abaLog; }
    QWidget* abaSelecao() const { return m_abaSelecao; }
    QWidget* abaSql() const { return m_abaSql; }
    QTableWidget* grdErros() const { return m_grdErros; }
    QTextBrowser* detalheErro() const { return m_detalheErro; }
    QSplitter* divisor() const { return m_divisor; }
    QPushButton* btnImprimir() const { return m_btnImprimir; }
    QPlainTextEdit* memSql() const { return m_memSql; }
    QPushButton* btnSequencia() const { return m_btnSequencia; }
    QPushButton* btnConferir() const { return m_btnConferir; }
    QPushButton* btnGerar() const { return m_btnGerar; }
    QPushButton* btnParar() const { return m_btnParar; }

    bool abaVisivel(QWidget* aba) const;
    // Marca ou desmarca um nome da lista de seleção ("CARGO.TXT").
    void marcaArquivo(const QString& nome, bool marcado);
    bool arquivoMarcado(const QString& nome) const;

public slots:
    void BtnGeraArqClick();
    void BitPararClick();
    void CboMesChange();
    void EdEmpresaExit();
    void BtnPesquisaClick();
    void BtnPastaClick();
    void ChkMarcarTodosClick();
    void ChkMarcarDesmarcarClick();
    void AlternaSql();
    void LvArquivosDblClick(QTreeWidgetItem* item);
    void BtnSequenciaClick();
    // "Conferir": a conferência da pasta da última geração (ou da pasta digitada), noutra janela.
    void BtnConferirClick();
    void BtnImprimirClick();
    void GravaParametros();

signals:
    // Enquanto uma geração roda, a janela principal bloqueia o menu e a barra lateral.
    void geracaoComecou();
    // A geração acabou (a thread dela também) e a janela já mostra o resultado.
    void geracaoAcabou();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Os anúncios da geração, entregues na thread da janela.
    void execucaoIniciada();
    void rotuloStatus(const QString& texto);
    void arquivoIniciado(const LinhaArquivo& linha);
    void arquivoConcluido(const LinhaArquivo& linha);
    void ultimaLinhaRemovida();
    void progressoArquivo(int posicao, int maximo);
    void progressoGeral(int posicao, int maximo);
    void consultaRegistrada(const QString& bloco);
    void aoTerminarGeracao(ResultadoExecucao r);
    // Botões e campos conforme o estado do controle.
    void aplicaEstado();

    void montaTela();
    QWidget* montaAbaGeracao();
    QWidget* montaAbaLog();
    QWidget* montaAbaSelecao();
    void carregaParametros();
    void inicioDaGeracao();
    void fimDaGeracao(ResultadoExecucao r);
    void marcaNaoPublicados();
    void preencheLog();
    void mostraDetalheErro(int linha);
    void focaCampo(CampoFoco campo);
    void fechaJanela();
    void mostraAba(QWidget* aba, bool visivel);
    void aplicaEntidade(const QString& empresa, const QString& nome, const QString& codaudesp, bool pesquisa);
    QStringList nomesSelecao() const;

    Mensagens& m_msg;
    std::unique_ptr<GeracaoEmSegundoPlano> m_geracao;
    FimGeracao m_fim;  // o da última geração
    QString m_exercicio;
    QString m_dataInicial;
    QString m_dataFinal;
    ControleGeracao m_controle;
    bool m_saindoEntidade = false;
    bool m_fechando = false;

    PainelTitulo* m_titulo = nullptr;
    QWidget* m_areaCampos = nullptr;
    QWidget* m_legenda = nullptr;
    QComboBox* m_cboMes = nullptr;
    QLineEdit* m_edResponsavel = nullptr;
    QLineEdit* m_edCpf = nullptr;
    QComboBox* m_cboTipoAto = nullptr;
    EditData* m_edDataMandato = nullptr;
    QLineEdit* m_edPasta = nullptr;
    QToolButton* m_btnPasta = nullptr;
    QLineEdit* m_edUnidade = nullptr;
    QLineEdit* m_edEntidade = nullptr;
    QLabel* m_lblNomeEntidade = nullptr;
    QToolButton* m_btnPesquisa = nullptr;
    QCheckBox* m_chkCheio = nullptr;
    QCheckBox* m_chkIgnorar = nullptr;
    QCheckBox* m_chkPRO = nullptr;
    QCheckBox* m_chkBAS = nullptr;
    QCheckBox* m_chkORC = nullptr;
    QCheckBox* m_chkMEN = nullptr;
    QCheckBox* m_chkMarcarTodos = nullptr;
    QTableWidget* m_lstSelecao = nullptr;
    QCheckBox* m_chkMarcarDesmarcar = nullptr;
    QTreeWidget* m_lvArquivos = nullptr;
    QWidget* m_pnlProgresso = nullptr;
    QProgressBar* m_pbArquivo = nullptr;
    QProgressBar* m_pbGeral = nullptr;
    QLabel* m_lblStatus = nullptr;
    QTabWidget* m_paginas = nullptr;
    QWidget* m_abaGeracao = nullptr;
    QWidget* m_abaLog = nullptr;
    QWidget* m_abaSelecao = nullptr;
    QWidget* m_abaSql = nullptr;
    QTableWidget* m_grdErros = nullptr;
    QTextBrowser* m_detalheErro = nullptr;
    QSplitter* m_divisor = nullptr;
    QPushButton* m_btnImprimir = nullptr;
    QPlainTextEdit* m_memSql = nullptr;
    QPushButton* m_btnSequencia = nullptr;
    QPushButton* m_btnConferir = nullptr;
    QPushButton* m_btnGerar = nullptr;
    QPushButton* m_btnParar = nullptr;
};

// Cor das linhas de arquivos com erros.
inline constexpr int COR_LINHA_ERRO_R = 255, COR_LINHA_ERRO_G = 230, COR_LINHA_ERRO_B = 230;
