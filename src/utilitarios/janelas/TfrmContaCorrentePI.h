#pragma once
// Data a partir da qual cada conta corrente (DESCON) vai para o SIGA.
#include "utilitarios/AcertoContas.h"
#include "utilitarios/janelas/JanelaDatasEnvio.h"

class QComboBox;

class TfrmContaCorrentePI : public JanelaDatasEnvio {
    Q_OBJECT
public:
    explicit TfrmContaCorrentePI(Mensagens& mensagens, QWidget* pai = nullptr);

    AcertoContasCorrentes& acerto() { return m_contas; }
    QComboBox* cboEnt() const { return m_cboEnt; }
    QPushButton* BitAplicar() const { return m_aplicar; }

public slots:
    // "Aplicar": relê as contas da entidade escolhida (as mudanças não salvas se perdem).
    bool BitAplicarClick();

protected:
    void showEvent(QShowEvent* e) override;
    QVector<int> linhasMostradas() const override;

private:
    AcertoContasCorrentes m_contas;
    QComboBox* m_cboEnt;
    QPushButton* m_aplicar;
    bool m_aberta = false;
};
