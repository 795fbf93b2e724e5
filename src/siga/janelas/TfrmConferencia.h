#pragma once
// A janela "Conferir": confere uma pasta de arquivos do SIGA (a da última geração ou uma
// escolhida) e mostra os achados numa grade como a do log de erros, com "Imprimir" (prévia, PDF
// por padrão). A conferência roda noutra thread; a janela é uma vista sobre ModeloConferencia.
#include "siga/engine/Conferencia.h"

#include <QDialog>

#include <memory>

class Mensagens;
class ModeloConferencia;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextBrowser;
class QThread;

class TfrmConferencia : public QDialog {
    Q_OBJECT
public:
    // `pasta` vazia: a janela abre esperando que se escolha uma.
    TfrmConferencia(Mensagens& mensagens, const QString& pasta, QWidget* pai = nullptr);
    ~TfrmConferencia() override;

    // Confere a pasta do campo (noutra thread); `terminou` avisa o fim.
    void confere();
    bool conferindo() const { return m_thread != nullptr; }
    const ResultadoConferencia& resultado() const;

    QLineEdit* edPasta() const { return m_edPasta; }
    QPushButton* btnEscolher() const { return m_btnEscolher; }
    QPushButton* btnConferir() const { return m_btnConferir; }
    QPushButton* btnImprimir() const { return m_btnImprimir; }
    QTableView* grade() const { return m_grade; }
    QLabel* resumo() const { return m_resumo; }
    ModeloConferencia* modelo() const { return m_modelo; }

signals:
    void terminou();

public slots:
    void BtnEscolherClick();
    void BtnImprimirClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void mostraDetalhe(int linha);
    void aoTerminar();

    Mensagens& m_msg;
    QLineEdit* m_edPasta;
    QPushButton* m_btnEscolher;
    QPushButton* m_btnConferir;
    QPushButton* m_btnImprimir;
    QPushButton* m_btnFechar;
    QLabel* m_resumo;
    QTableView* m_grade;
    QTextBrowser* m_detalhe;
    ModeloConferencia* m_modelo;
    QThread* m_thread = nullptr;
    std::shared_ptr<ResultadoConferencia> m_emAndamento;
};
