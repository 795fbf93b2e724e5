#pragma once
// Elenco de contas do tribunal (PLANO_CONTAS_2012_BA.XML), aberto com F2 no relacionamento do
// plano de contas: pesquisa por descrição ou por conta, e a escolha de uma conta que aceita
// lançamentos.
#include "relacionamentos/ModeloTabelaTCE.h"

#include <QDialog>

class Mensagens;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class DelegadoCores;

class TFLTCE : public QDialog {
    Q_OBJECT
public:
    explicit TFLTCE(Mensagens& mensagens, QWidget* pai = nullptr);

    // A classe de conta para "Usar Filtro (Conta)" (o primeiro caractere da conta local).
    QString FILTRO;
    void defineTitulo(const QString& texto);
    // "Importar" (carga do plano do razão) só no modo design.
    void defineModoDesign(bool sim);
    // O elenco já lido por quem abre a janela (vale até ela fechar); sem ele, lido do arquivo.
    void defineTabela(const TabelaTCE* tabela) { m_tabela = tabela; }

    ModeloTabelaTCE* modelo() const { return m_modelo; }
    QTableView* grade() const { return m_grade; }
    QLineEdit* edPesquisa() const { return m_pesquisa; }
    QCheckBox* chConta() const { return m_chConta; }
    QCheckBox* CheckBox1() const { return m_usarFiltro; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoVoltar() const { return m_voltar; }
    QPushButton* botaoImportar() const { return m_importar; }
    QLabel* titulo() const { return m_titulo; }
    QString textoStatus() const;
    // A conta atual da grade (nulo sem linha).
    const LinhaTCE* contaAtual() const;
    // Escolha pela grade ou pelo Enter da pesquisa: recusa os títulos.
    void escolhe();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aplicaFiltro(EventoFiltroTCE evento);
    void importa();

    Mensagens& m_msg;
    ModeloTabelaTCE* m_modelo;
    DelegadoCores* m_delegado;
    QLabel* m_titulo;
    QLineEdit* m_pesquisa;
    QCheckBox* m_chConta;
    QCheckBox* m_usarFiltro;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_voltar;
    QPushButton* m_importar;
    QStatusBar* m_status;
    const TabelaTCE* m_tabela = nullptr;
    bool m_carregado = false;
};
