#pragma once
// Data a partir da qual cada conta do elenco contábil da suíte (CONPLA_VORA) vai para o SIGA.
#include "utilitarios/AcertoContas.h"
#include "utilitarios/janelas/JanelaDatasEnvio.h"

class QLineEdit;

class TfrmContaContabilPI : public JanelaDatasEnvio {
    Q_OBJECT
public:
    explicit TfrmContaContabilPI(Mensagens& mensagens, QWidget* pai = nullptr);

    AcertoElencoContabil& acerto() { return m_elenco; }
    QLineEdit* edConta() const { return m_edConta; }
    EditData* EvDateFiltro() const { return m_dataFiltro; }
    QPushButton* BitAplicar() const { return m_filtrar; }
    QPushButton* BitCorrigir() const { return m_corrigir; }

public slots:
    void BitAplicarClick();   // "Filtrar" (e Enter no campo da conta)
    void BitCorrigirClick();  // "Corrigir Datas"

protected:
    void showEvent(QShowEvent* e) override;
    QVector<int> linhasMostradas() const override;

private:
    AcertoElencoContabil m_elenco;
    QLineEdit* m_edConta;
    EditData* m_dataFiltro;
    QPushButton* m_filtrar;
    QPushButton* m_corrigir;
    bool m_aberta = false;
};
