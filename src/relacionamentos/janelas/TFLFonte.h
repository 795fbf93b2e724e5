#pragma once
// Fontes de recurso do tribunal (FONTE_RECURSO_2012_BA.XML), aberta com F2 no relacionamento
// das fontes: a escolha do código do tribunal.
#include "relacionamentos/ModeloTabelaTCE.h"

#include <QDialog>

class Mensagens;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

class TFLFonte : public QDialog {
    Q_OBJECT
public:
    explicit TFLFonte(Mensagens& mensagens, QWidget* pai = nullptr);
    // A segunda linha de título, depois de "TCM - BA:": a fonte local.
    void defineFonteLocal(const QString& texto);

    ModeloTabelaTCE* modelo() const { return m_modelo; }
    QTableView* grade() const { return m_grade; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoVoltar() const { return m_voltar; }
    QString textoFonteLocal() const;
    QString textoStatus() const;
    const LinhaTCE* fonteAtual() const;

protected:
    void showEvent(QShowEvent* e) override;
    // Enter na grade escolhe, como o duplo clique.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Fecha com OK quando a linha atual tem código (numa tabela vazia não faz nada).
    void escolheLinhaAtual();

    Mensagens& m_msg;
    ModeloTabelaTCE* m_modelo;
    QLabel* m_local;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_voltar;
    QStatusBar* m_status;
    bool m_carregado = false;
};
