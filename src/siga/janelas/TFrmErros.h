#pragma once
// Janela de lista de texto com impressão: a "Relação de Arquivos para Importar" (tag 2) e a
// lista de inconsistências (tag 1).
#include "siga/janelas/Relatorio.h"

#include <QDialog>

class Mensagens;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFrmErros : public QDialog {
    Q_OBJECT
public:
    explicit TFrmErros(Mensagens& mensagens, QWidget* pai = nullptr);

    void defineTexto(const QString& texto);
    QString texto() const;
    void defineCabecalho(const QString& cabecalho);
    QString cabecalho() const;
    void defineTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

    // O relatório que "Imprimir" mostra (com os dados do cliente lidos do banco).
    Relatorio relatorio() const;

    QPlainTextEdit* lista() const { return m_lista; }
    QPushButton* botaoImprimir() const { return m_imprimir; }
    QPushButton* botaoSair() const { return m_sair; }
    QPushButton* botaoVerificar() const { return m_verificar; }

public slots:
    void imprime();

private:
    Mensagens& m_msg;
    QLabel* m_cabecalho;
    QPlainTextEdit* m_lista;
    QPushButton* m_imprimir;
    QPushButton* m_sair;
    QPushButton* m_verificar;
    int m_tag = 0;
};
