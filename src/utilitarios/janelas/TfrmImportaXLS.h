#pragma once
// Importação da tabela de receita do TCM a partir de uma planilha (só no modo "design").
#include <QDialog>

class Mensagens;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

class TfrmImportaXLS : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportaXLS(Mensagens& mensagens, QWidget* pai = nullptr);

    QLineEdit* edCaminho() const { return m_edCaminho; }
    QLineEdit* edSalvar() const { return m_edSalvar; }
    QPushButton* BitLocalizar() const { return m_localizar; }
    QPushButton* BitAgis() const { return m_gerar; }
    QPushButton* BitSair() const { return m_sair; }
    QProgressBar* barraProgresso() const { return m_progresso; }
    QStatusBar* barraStatus() const { return m_status; }
    QLabel* rotuloPasta() const { return m_rotuloPasta; }

public slots:
    void BitLocalizarClick();
    // "Gerar Arquivos XML"; devolve true quando gravou a tabela.
    bool BitAgisClick();

private:
    Mensagens& m_msg;
    QLineEdit* m_edCaminho;
    QLineEdit* m_edSalvar;
    QLabel* m_rotuloPasta;
    QPushButton* m_localizar;
    QPushButton* m_gerar;
    QPushButton* m_sair;
    QProgressBar* m_progresso;
    QStatusBar* m_status;
};
