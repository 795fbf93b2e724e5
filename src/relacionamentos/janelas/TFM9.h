/*
 * Declares the dialog that puts a RelacionamentoReceita model in a table view inside a tab widget,
 * with an entity combo box, a description label, apply, automatic, save and back buttons, and mark
 * and unmark actions. The public accessors hand out these widgets and the model. The slots and the
 * overridden showEvent and eventFilter carry the dialog's behaviour.
 */
#pragma once
// Relacionamento da receita orçamentária: as fichas de receita com o item da especificação da
// receita do tribunal, por entidade, com classificação automática e a marca de envio.
#include "relacionamentos/RelacionamentoReceita.h"

#include <QDialog>

class Mensagens;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;
class QTabWidget;
class DelegadoCores;

class TFM9 : public QDialog {
    Q_OBJECT
public:
    explicit TFM9(Mensagens& mensagens, QWidget* pai = nullptr);

    RelacionamentoReceita* modelo() const { return m_modelo; }
    QTableView* grade() const { return m_grade; }
    DelegadoCores* delegado() const { return m_delegado; }
    QComboBox* cboEnt() const { return m_cboEnt; }
    QTabWidget* paginas() const { return m_paginas; }
    // Accessor names don't follow the fields: BitAplicar returns m_aplicar, BitBtn1 returns
    // m_automatica, btnOK returns m_salvar and btncancelar returns m_voltar.
    QPushButton* BitAplicar() const { return m_aplicar; }
    QPushButton* BitBtn1() const { return m_automatica; }
    QPushButton* btnOK() const { return m_salvar; }
    QPushButton* btncancelar() const { return m_voltar; }
    QAction* acaoMarcar() const { return m_marcar; }
    QAction* acaoDesmarcar() const { return m_desmarcar; }
    QString textoDescricao() const;
    QString textoStatus() const;

public slots:
    void BitAplicarClick();
    void BitBtn1Click();
    // This is the only slot that returns a value, a bool.
    bool btnOKClick();
    void localizaItem();
    void marcaTodos(bool marca);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void atualizaDescricao();
    void vaiPrimeira();

    // Held by reference, so the Mensagens passed to the constructor must outlive the dialog.
    Mensagens& m_msg;
    RelacionamentoReceita* m_modelo;
    DelegadoCores* m_delegado;
    QTabWidget* m_paginas;
    QTableView* m_grade;
    QComboBox* m_cboEnt;
    QLabel* m_descricao;
    QPushButton* m_aplicar;
    QPushButton* m_automatica;
    QPushButton* m_salvar;
    QPushButton* m_voltar;
    QAction* m_marcar;
    QAction* m_desmarcar;
    QStatusBar* m_status;
    bool m_carregado = false;
};
