#pragma once
// Pesquisa de um cadastro para os seletores do acerto de informações gerais.
#include "utilitarios/AcertoInformacoes.h"

#include <QDialog>

class Mensagens;
class QLineEdit;
class QPushButton;
class QTableView;

class TfrmCosulta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCosulta(Mensagens& mensagens, QWidget* pai = nullptr);

    // A consulta base (filtro), a cláusula da busca (campo) e a coluna devolvida no OK.
    void definePesquisa(const PesquisaCadastro& p) { m_pesquisa = p; }
    const PesquisaCadastro& pesquisa() const { return m_pesquisa; }
    // O valor da coluna escolhida na linha atual da grade (vazio sem linha).
    QString codigoEscolhido() const;

    ModeloPesquisaCadastro* cds() const { return m_cds; }
    QLineEdit* ED() const { return m_ed; }
    QPushButton* SpeedButton1() const { return m_pesquisar; }
    QTableView* DBGrid1() const { return m_grade; }
    QPushButton* btnOK() const { return m_ok; }
    QPushButton* btncancelar() const { return m_cancelar; }

public slots:
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void abre(const QString& texto);

    Mensagens& m_msg;
    PesquisaCadastro m_pesquisa;
    ModeloPesquisaCadastro* m_cds;
    QLineEdit* m_ed;
    QPushButton* m_pesquisar;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
    bool m_aberta = false;
};
