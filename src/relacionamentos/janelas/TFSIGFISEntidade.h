#pragma once
// Relacionamento das entidades contábeis com o código da unidade gestora do tribunal.
#include "relacionamentos/Entidades.h"

#include <QDialog>

class Mensagens;
class QPushButton;
class QTableView;
class DelegadoCodigo;

class TFSIGFISEntidade : public QDialog {
    Q_OBJECT
public:
    explicit TFSIGFISEntidade(Mensagens& mensagens, QWidget* pai = nullptr);

    ModeloEntidades* modelo() const { return m_modelo; }
    QTableView* grade() const { return m_grade; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoVoltar() const { return m_voltar; }
    QPushButton* botaoAjuda() const { return m_ajuda; }

public slots:
    // "&OK": grava as mudanças pendentes; a janela continua aberta.
    bool salva();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Mensagens& m_msg;
    ModeloEntidades* m_modelo;
    DelegadoCodigo* m_delegado;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_voltar;
    QPushButton* m_ajuda;
    bool m_carregado = false;
};
