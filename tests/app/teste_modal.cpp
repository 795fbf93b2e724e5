// ExibeModal: cinco níveis empilhados, o sexto recusado, os níveis sempre liberados.
#include "app/ExibeModal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shared record that every nested Nivel writes into. Each vector has six slots so it can be
// indexed directly by level number; slot 0 is never used because levels start at 1. The -1
// defaults let an untouched result be told apart from a real result of 0.
struct Registro {
    int ocupadosNoQuinto = -1;
    int resultadoSexto = -1;
    bool sextoMostrado = false;
    QVector<int> resultados = QVector<int>(6, -1);  // resultado de ExibeModal por nível
    QVector<bool> fundoPresenteAoVoltar = QVector<bool>(6, false);
    QVector<QRect> geometrias = QVector<QRect>(6);
    QVector<int> intervalos = QVector<int>(6, 0);
    QVector<double> opacidades = QVector<double>(6, 0);
    QVector<QColor> cores = QVector<QColor>(6);
};

// Cada nível, ao aparecer, abre o próximo por dentro; o quinto tenta um sexto e fecha.
class Nivel : public QDialog {
public:
    // The Registro is held by reference, so it must outlive every Nivel. The test creates it
    // first, on its own stack frame.
    Nivel(int nivel, Registro& r) : m_nivel(nivel), m_r(r) { resize(200, 100); }

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // Level 6 only records that it appeared and opens nothing further. The test expects it
        // never to be shown, because the sixth ExibeModal must be refused.
        if (m_nivel == 6) {
            m_r.sextoMostrado = true;
            return;
        }
        // A zero-delay timer defers age() until showEvent has returned. The nested ExibeModal then
        // starts from inside this level's running modal loop, not from inside the event handler.
        QTimer::singleShot(0, this, [this] { age(); });
    }

private:
    void age()
    {
        // Captures this level's background while the level is active. The test later compares
        // these values with the screen's available geometry and with fixed opacity, colour and
        // interval values.
        TFrmFundo* fundo = FundoModal(m_nivel);
        if (fundo) {
            m_r.geometrias[m_nivel] = fundo->geometry();
            m_r.intervalos[m_nivel] = fundo->intervalo();
            m_r.opacidades[m_nivel] = fundo->windowOpacity();
            m_r.cores[m_nivel] = fundo->palette().color(QPalette::Window);
        }
        if (m_nivel < 5) {
            // The next level lives on this stack frame. That works because ExibeModal blocks until
            // the inner dialog closes.
            Nivel proximo(m_nivel + 1, m_r);
            m_r.resultados[m_nivel + 1] = ExibeModal(&proximo);
            // Fechar o de dentro volta para este, com o fundo deste nível no lugar.
            m_r.fundoPresenteAoVoltar[m_nivel] = FundoModal(m_nivel) != nullptr && FundoModal(m_nivel)->isVisible();
        } else {
            // Inside level 5, all five slots are held, so the count is expected to be exactly 5
            // just before the sixth attempt.
            m_r.ocupadosNoQuinto = NiveisModaisOcupados();
            Nivel sexto(6, m_r);
            m_r.resultadoSexto = ExibeModal(&sexto);
        }
        // Each level closes with 100 plus its number; level 3, for example, returns 103. The
        // caller can then check that each result came from the right level.
        done(100 + m_nivel);
    }

    int m_nivel;
    Registro& m_r;
};

} // namespace

TEST(ExibeModal, EmpilhaCincoNiveisERecusaOSexto)
{
    Registro r;
    Nivel primeiro(1, r);
    // Blocks until all five levels have opened and then closed from the innermost outwards.
    r.resultados[1] = ExibeModal(&primeiro);

    EXPECT_EQ(r.ocupadosNoQuinto, 5);
    EXPECT_EQ(r.resultadoSexto, 0);
    EXPECT_FALSE(r.sextoMostrado);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.resultados[n], 100 + n) << "resultado modal do nível";
        if (n < 5) {
            EXPECT_TRUE(r.fundoPresenteAoVoltar[n]);
        }
        // Levels 1 to 3 expect an interval of 100, and levels 4 and 5 expect 50.
        EXPECT_EQ(r.intervalos[n], n <= 3 ? 100 : 50);
        EXPECT_NEAR(r.opacidades[n], 200.0 / 255.0, 0.01);
        EXPECT_EQ(r.cores[n], QColor(83, 83, 83));
        EXPECT_EQ(r.geometrias[n], QGuiApplication::primaryScreen()->availableGeometry());
    }
    // Once everything has unwound, no level may still be held and no background may remain
    // registered.
    EXPECT_EQ(NiveisModaisOcupados(), 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(FundoModal(n), nullptr);
}

TEST(ExibeModal, DevolveOResultadoELiberaONivel)
{
    // Rejeitada, aceita e com resultado próprio: o fundo devolve o mesmo resultado.
    for (int esperado : {int(QDialog::Rejected), int(QDialog::Accepted), 7}) {
        QDialog d;
        bool apareceu = false;
        QTimer t;
        t.setInterval(10);
        // The timer polls every 10 ms and calls done() only once the dialog is visible. This
        // ensures the result is produced inside ExibeModal's loop and not before the loop starts.
        QObject::connect(&t, &QTimer::timeout, &d, [&] {
            if (d.isVisible()) {
                apareceu = true;
                d.done(esperado);
            }
        });
        t.start();
        EXPECT_EQ(ExibeModal(&d), esperado);
        EXPECT_TRUE(apareceu);
        EXPECT_EQ(NiveisModaisOcupados(), 0);
    }
    // A null dialog is expected to return 0.
    EXPECT_EQ(ExibeModal(nullptr), 0);
}
