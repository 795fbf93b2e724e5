#pragma once
// Janelas modais empilhadas: até cinco níveis, cada janela sobre o seu próprio fundo escurecido.
#include <QDialog>
#include <QPointer>
#include <QTimer>

// Fundo de um nível (TFrmFundo ... TFrmFundo5): sem borda, RGB(83, 83, 83), opacidade 200/255,
// do tamanho da área de trabalho. Um temporizador de disparo único abre a janela alvo.
class TFrmFundo : public QDialog {
    Q_OBJECT
public:
    TFrmFundo(int nivel, QDialog* alvo);
    ~TFrmFundo() override;

    int nivel() const { return m_nivel; }
    bool dimensionado() const { return m_dimensionado; }
    QDialog* alvo() const { return m_alvo; }
    int intervalo() const { return m_timer.interval(); }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void abreAlvo();

private:
    void iniciaTemporizador();
    int m_nivel;
    QPointer<QDialog> m_alvo;
    QTimer m_timer;
    bool m_iniciado = false;
    bool m_dimensionado = false;
};

// Mostra `janela` de forma modal sobre um fundo escurecido e devolve o resultado modal dela;
// 0 quando os cinco níveis estão ocupados (a janela não aparece). Quem chama cria a janela
// antes e a destrói depois.
int ExibeModal(QDialog* janela);

// Níveis em uso e o fundo de um nível (1 a 5), para testes e capturas.
int NiveisModaisOcupados();
TFrmFundo* FundoModal(int nivel);
