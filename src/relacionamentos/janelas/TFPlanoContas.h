#pragma once
// Relacionamento do plano de contas do razão com o elenco de contas do tribunal.
#include "relacionamentos/RelacionamentoPlano.h"

#include <QDialog>
#include <functional>

class Mensagens;
class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;
class DelegadoCores;

class TFPlanoContas : public QDialog {
    Q_OBJECT
public:
    explicit TFPlanoContas(Mensagens& mensagens, QWidget* pai = nullptr);

    // Passa ao elenco (F2) o modo design ("Importar" visível).
    void defineModoDesign(bool sim) { m_design = sim; }
    // Os diálogos de arquivo (trocados nos testes): nome vazio = cancelado.
    std::function<QString()> pedeArquivoExportacao;
    std::function<QString()> pedeArquivoImportacao;

    RelacionamentoPlano& relacionamento() { return m_rel; }
    ListaEditavel* modelo() { return &m_rel.lista(); }
    QTableView* grade() const { return m_grade; }
    DelegadoCores* delegado() const { return m_delegado; }
    QCheckBox* CheckBox1() const { return m_semRelacionamento; }
    QPushButton* botaoSalvar() const { return m_salvar; }
    QPushButton* botaoVoltar() const { return m_voltar; }
    QPushButton* botaoAjuda() const { return m_ajuda; }
    QPushButton* botaoExportar() const { return m_exportar; }
    QPushButton* botaoImportar() const { return m_importar; }
    QString textoTitulo() const;
    QString textoStatus() const;
    int linhaAtual() const;

public slots:
    // "&Salvar": grava e mostra o resultado; a janela continua aberta.
    bool btnOKClick();
    // F2 na grade.
    void localizaConta();
    void spExportaClick();
    void spImportarClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void atualizaTitulo();
    void CheckBox1Click();
    bool grava(bool mostraSucesso);
    void vaiPrimeira();

    Mensagens& m_msg;
    RelacionamentoPlano m_rel;
    DelegadoCores* m_delegado;
    QTableView* m_grade;
    QLabel* m_titulo;
    QCheckBox* m_semRelacionamento;
    QPushButton* m_exportar;
    QPushButton* m_importar;
    QPushButton* m_salvar;
    QPushButton* m_voltar;
    QPushButton* m_ajuda;
    QStatusBar* m_status;
    bool m_design = false;
    bool m_carregado = false;
};

// "Tabdef está desatualizado! ..." das janelas que usam as tabelas do tribunal.
QString MensagemTabdefDesatualizado();
