#pragma once
// "Pesquisa de Empresas": escolha de uma entidade contábil pela lista em ordem de nome.
#include "relacionamentos/Entidades.h"

#include <QDialog>

class QPushButton;
class QTableView;
class Mensagens;

class TFrmPesquisaEmpresa : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPesquisaEmpresa(Mensagens& mensagens, QWidget* pai = nullptr);
    ~TFrmPesquisaEmpresa() override;

    // A linha atual (válida depois de fechar com OK).
    EmpresaEscolhida escolha() const;
    QTableView* grade() const { return m_grade; }
    ModeloPesquisaEmpresas* modelo() const { return m_modelo; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoCancela() const { return m_cancela; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    Mensagens& m_msg;
    ModeloPesquisaEmpresas* m_modelo;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_cancela;
    EmpresaEscolhida m_escolha;
    bool m_aberto = false;
};
