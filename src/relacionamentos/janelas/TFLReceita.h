#pragma once
// Consulta dos itens da especificação da receita do tribunal (ESP_RECEITA_2012_BA.XML):
// pesquisa por prefixo do código, impressão, e a escolha de um item quando aberta pelo
// relacionamento da receita (DEVOLVE = "SIM").
#include "relacionamentos/ModeloTabelaTCE.h"
#include "siga/janelas/Relatorio.h"

#include <QDialog>

class Mensagens;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

class TFLReceita : public QDialog {
    Q_OBJECT
public:
    explicit TFLReceita(Mensagens& mensagens, QWidget* pai = nullptr);

    // "SIM" quando a janela devolve a escolha (duplo clique e Enter na grade confirmam).
    QString DEVOLVE;
    void defineTitulo(const QString& texto);
    void definePesquisa(const QString& texto);

    ModeloTabelaTCE* modelo() const { return m_modelo; }
    QTableView* grade() const { return m_grade; }
    QLineEdit* edPesquisa() const { return m_pesquisa; }
    QLabel* titulo() const { return m_titulo; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoVoltar() const { return m_voltar; }
    QPushButton* botaoImprimir() const { return m_imprimir; }
    QString textoStatus() const;
    const LinhaTCE* itemAtual() const;
    // O relatório das linhas visíveis.
    Relatorio relatorio() const;

public slots:
    void imprime();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pesquisa();
    void escolhe();

    Mensagens& m_msg;
    ModeloTabelaTCE* m_modelo;
    QLabel* m_titulo;
    QLineEdit* m_pesquisa;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_voltar;
    QPushButton* m_imprimir;
    QStatusBar* m_status;
    bool m_carregado = false;
};

// As linhas da tabela de receita como o relatório as imprime.
Relatorio RelatorioReceitaTCE(const ModeloTabelaTCE& modelo);
