#pragma once
// A janela principal: faixa de título com "Sair", barra lateral "S I G A", menu das janelas de
// relacionamento e utilitários, barra de status, e a janela de geração como filha única.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class Mensagens;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;
class QWidget;
class TfrmGeraArquivoTXT;

class TFrmPrincipalROZUR : public QMainWindow {
    Q_OBJECT
public:
    // `argumentos`: os da linha de comando (o segundo, "design", mostra a importação de XLS).
    TFrmPrincipalROZUR(const QStringList& argumentos, Mensagens& mensagens, QWidget* pai = nullptr);
    ~TFrmPrincipalROZUR() override;

    QMdiArea* area() const { return m_area; }
    TfrmGeraArquivoTXT* janelaGeracao() const;
    // A entrada do menu com esse texto (sem "&"), ou nulo.
    QAction* acaoMenu(const QString& texto) const;
    QLabel* painelStatus(int i) const;
    QToolButton* botaoGerar() const { return m_btnGerar; }
    QToolButton* botaoAjuda() const { return m_btnAjuda; }
    QToolButton* botaoSair() const { return m_btnSair; }
    QWidget* barraLateral() const { return m_lateral; }
    bool modoDesign() const { return m_design; }

public slots:
    void BtnGerarArquivosClick();
    void BtnSairClick();
    void BtnAjudaClick();
    // Abre a janela do menu com ExibeModal e a destrói ao fechar; devolve o resultado modal.
    int abreJanela(const QString& classe);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montaMenu();
    QWidget* montaFaixaTitulo();
    QWidget* montaBarraLateral();
    QMdiSubWindow* filhaAberta() const;
    void geracaoEmAndamento(bool sim);

    Mensagens& m_msg;
    bool m_design = false;
    bool m_mostrada = false;
    QMdiArea* m_area = nullptr;
    QWidget* m_lateral = nullptr;
    QToolButton* m_btnGerar = nullptr;
    QToolButton* m_btnAjuda = nullptr;
    QToolButton* m_btnSair = nullptr;
    QLabel* m_paineis[3] = {nullptr, nullptr, nullptr};
    QPointer<QMdiSubWindow> m_filha;
};
