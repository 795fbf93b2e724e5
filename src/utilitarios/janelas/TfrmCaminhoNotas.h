#pragma once
// Escolha do editor de texto que abre os arquivos gerados (duplo clique na lista).
#include <QDialog>

class Mensagens;
class QLineEdit;
class QPushButton;

class TfrmCaminhoNotas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCaminhoNotas(Mensagens& mensagens, QWidget* pai = nullptr);

    QLineEdit* edCaminho() const { return m_edCaminho; }
    QPushButton* btnAbrir() const { return m_btnAbrir; }
    QPushButton* btnOK() const { return m_btnOK; }
    // O filtro do seletor do programa: "*.exe" só no Windows; fora dele os programas não têm
    // extensão e o seletor mostra todos os arquivos.
    static QString FiltroAplicativos();

public slots:
    void btnOKClick();
    void btnAbrirClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Mensagens& m_msg;
    QLineEdit* m_edCaminho;
    QPushButton* m_btnAbrir;
    QPushButton* m_btnOK;
};
