#pragma once
// A pasta da instalação, pedida na abertura quando nenhum lugar tem o vora.ini (o programa
// instalado pelo pacote fica em /usr/bin e o menu não define VORA_DIR): a pessoa escolhe a
// pasta, o programa confere que ela tem o vora.ini, lembra a escolha e segue.
#include "config/PastaInstalacao.h"

#include <QDialog>

class Mensagens;
class QLineEdit;
class QPushButton;

class TfrmPastaInstalacao : public QDialog {
    Q_OBJECT
public:
    TfrmPastaInstalacao(const BuscaInstalacao& busca, Mensagens& mensagens, QWidget* pai = nullptr);

    QLineEdit* edPasta() const { return m_edPasta; }
    QPushButton* btnProcurar() const { return m_procurar; }
    QPushButton* btnOK() const { return m_ok; }
    QPushButton* btnCancelar() const { return m_cancelar; }

public slots:
    // Confere a pasta do campo: sem o vora.ini avisa e a janela continua; com ele, lembra e fecha.
    bool btnOKClick();
    void btnProcurarClick();

private:
    Mensagens& m_msg;
    QLineEdit* m_edPasta;
    QPushButton* m_procurar;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
};

// Pede a pasta quando a instalação não foi encontrada (e VORA_DIR não foi definida). Devolve
// false quando a pessoa desiste.
bool GarantePastaInstalacao(Mensagens& mensagens);
