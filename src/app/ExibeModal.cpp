#include "app/ExibeModal.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <memory>

namespace {
constexpr int NIVEIS = 5;
QPointer<TFrmFundo> g_fundos[NIVEIS];
}

TFrmFundo::TFrmFundo(int nivel, QDialog* alvo)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_nivel(nivel), m_alvo(alvo)
{
    setObjectName(nivel == 1 ? QStringLiteral("TFrmFundo") : QStringLiteral("TFrmFundo%1").arg(nivel));
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(p);
    setAutoFillBackground(true);
    setWindowOpacity(200.0 / 255.0);

    m_timer.setSingleShot(true);
    m_timer.setInterval(nivel <= 3 ? 100 : 50);
    connect(&m_timer, &QTimer::timeout, this, &TFrmFundo::abreAlvo);

    // A área de trabalho (a tela sem a barra de tarefas); sem ela, a tela inteira.
    QRect area;
    if (QScreen* tela = QGuiApplication::primaryScreen()) {
        area = tela->availableGeometry();
        if (area.isEmpty())
            area = tela->geometry();
    }
    if (!area.isEmpty()) {
        setGeometry(area);
        m_dimensionado = true;
    }
}

TFrmFundo::~TFrmFundo()
{
    m_timer.stop();
    for (auto& f : g_fundos)
        if (f == this)
            f = nullptr;
}

void TFrmFundo::iniciaTemporizador()
{
    if (m_iniciado)
        return;
    m_iniciado = true;
    m_timer.start();
}

void TFrmFundo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_nivel <= 3) {
        iniciaTemporizador();
    } else if (isActiveWindow()) {
        iniciaTemporizador();
    } else {
        // Plataformas que não ativam a janela: não deixar o alvo sem abrir.
        QPointer<TFrmFundo> eu(this);
        QTimer::singleShot(250, this, [eu] {
            if (eu)
                eu->iniciaTemporizador();
        });
    }
}

void TFrmFundo::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && m_nivel > 3 && isActiveWindow() && isVisible())
        iniciaTemporizador();
}

void TFrmFundo::keyPressEvent(QKeyEvent* e)
{
    // O fundo só fecha junto com a janela que apresenta.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmFundo::abreAlvo()
{
    m_timer.stop();
    if (!m_alvo) {
        done(0);
        return;
    }
    // O alvo fica preso acima deste fundo, não só acima da janela que o criou.
    m_alvo->winId();
    if (QWindow* w = m_alvo->windowHandle())
        w->setTransientParent(windowHandle());
    m_alvo->raise();
    const int resultado = m_alvo->exec();
    if (m_alvo)
        setProperty("tag", m_alvo->property("tag"));
    done(resultado);
}

int ExibeModal(QDialog* janela)
{
    int indice = -1;
    for (int i = 0; i < NIVEIS; ++i) {
        if (!g_fundos[i]) {
            indice = i;
            break;
        }
    }
    if (indice < 0 || !janela)
        return 0;

    // O nível é liberado ao sair, aconteça o que acontecer.
    std::unique_ptr<TFrmFundo> fundo(new TFrmFundo(indice + 1, janela));
    g_fundos[indice] = fundo.get();
    struct Libera {
        int i;
        ~Libera() { g_fundos[i] = nullptr; }
    } libera{indice};

    if (!fundo->dimensionado())
        return 0;
    return fundo->exec();
}

int NiveisModaisOcupados()
{
    int n = 0;
    for (const auto& f : g_fundos)
        if (f)
            ++n;
    return n;
}

TFrmFundo* FundoModal(int nivel)
{
    if (nivel < 1 || nivel > NIVEIS)
        return nullptr;
    return g_fundos[nivel - 1];
}
