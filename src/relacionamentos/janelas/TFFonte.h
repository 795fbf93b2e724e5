#pragma once
// Relacionamento das fontes de recurso locais com o código da fonte do tribunal.
#include "relacionamentos/RelacionamentoFontes.h"

#include <QDialog>

class Mensagens;
class QPushButton;
class QTableView;
class DelegadoCores;

class TFFonte : public QDialog {
    Q_OBJECT
public:
    explicit TFFonte(Mensagens& mensagens, QWidget* pai = nullptr);

    RelacionamentoFontes* modelo() const { return m_modelo; }
    QTableView* grade() const { return m_grade; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoVoltar() const { return m_voltar; }
    QPushButton* botaoAjuda() const { return m_ajuda; }

public slots:
    // "&OK": grava as mudanças pendentes; a janela continua aberta.
    bool btnOKClick();
    // F2 na grade: o elenco das fontes do tribunal.
    void localizaFonte();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Mensagens& m_msg;
    RelacionamentoFontes* m_modelo;
    DelegadoCores* m_delegado;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_voltar;
    QPushButton* m_ajuda;
    bool m_carregado = false;
};
