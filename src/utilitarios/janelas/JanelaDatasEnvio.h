#pragma once
// O que as janelas de data de envio (contas correntes e elenco contábil) têm em comum: a grade
// sobre a lista editável, o painel "Alterar Todas" com o campo de data e os botões Salvar,
// Voltar e ajuda. Cada janela põe em cima os seus filtros.
#include <QDialog>
#include <QVector>

class AcertoDatasEnvio;
class DelegadoGradeDatas;
class EditData;
class Mensagens;
class QAbstractItemModel;
class QPushButton;
class QTableView;
class QVBoxLayout;

class JanelaDatasEnvio : public QDialog {
    Q_OBJECT
public:
    QTableView* wwDBGrid1() const { return m_grade; }
    EditData* EvDateEdit1() const { return m_data; }
    QPushButton* BitAlterar() const { return m_alterar; }
    QPushButton* spHelp() const { return m_ajuda; }
    QPushButton* btnOK() const { return m_ok; }
    QPushButton* btncancelar() const { return m_voltar; }
    DelegadoGradeDatas* delegado() const { return m_delegado; }

public slots:
    // "Alterar Todas": a data do campo em todas as linhas que a grade mostra.
    bool BitAlterarClick();
    // "&Salvar": confirma a célula em edição e grava; a janela continua aberta.
    bool btnOKClick();
    // "&Voltar" e Esc: descarta o que está pendente e fecha.
    void reject() override;

protected:
    JanelaDatasEnvio(Mensagens& mensagens, AcertoDatasEnvio& acerto, const QString& topicoAjuda, QWidget* pai);
    // Monta a janela: `topo` em cima, a grade sobre `modelo`, o painel de baixo e os botões.
    void monta(QWidget* topo, QAbstractItemModel* modelo, int colunaData);
    // Largura de uma coluna em caracteres, como na grade do sistema.
    void larguraColuna(int coluna, int caracteres);
    // As linhas da lista que a grade mostra.
    virtual QVector<int> linhasMostradas() const = 0;

    Mensagens& m_msg;
    AcertoDatasEnvio& m_acerto;

private:
    QString m_topico;
    QTableView* m_grade = nullptr;
    DelegadoGradeDatas* m_delegado = nullptr;
    EditData* m_data = nullptr;
    QPushButton* m_alterar = nullptr;
    QPushButton* m_ajuda = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_voltar = nullptr;
};
