#pragma once
// Faixa de título com fundo em degradê e texto em destaque.
#include <QColor>
#include <QWidget>

class QLabel;
class QHBoxLayout;

class PainelTitulo : public QWidget {
    Q_OBJECT
public:
    explicit PainelTitulo(const QString& texto, QWidget* pai = nullptr);
    void defineTexto(const QString& texto);
    QString texto() const;
    QLabel* rotulo() const { return m_rotulo; }
    QHBoxLayout* layoutInterno() const { return m_layout; }
    void defineCores(const QColor& inicio, const QColor& fim) { m_inicio = inicio; m_fim = fim; update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* m_rotulo;
    QHBoxLayout* m_layout;
    QColor m_inicio{20, 50, 110};
    QColor m_fim{110, 150, 210};
};

// Paleta das grades das janelas de relacionamento: linhas alternando #EFEFE6 (registros
// ímpares) e #F7F7EF (pares), linha selecionada laranja-clara #F7DE9C.
void AplicaCoresGrade(QWidget* grade);
