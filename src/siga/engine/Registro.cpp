#include "siga/engine/Registro.h"

#include "funcoes/Funcoes.h"

namespace {
// O registro cresce campo a campo: uma reserva do tamanho do maior leiaute do catálogo (794
// com o número do registro) evita as realocações a cada campo.
constexpr qsizetype CAPACIDADE_REGISTRO = 800;
}  // namespace

Registro::Registro() : Registro(QChar(u'1')) {}

Registro::Registro(QChar tipo) {
    m_texto.reserve(CAPACIDADE_REGISTRO);
    m_texto += tipo;
}

Registro& Registro::n(int largura, const QString& valor) {
    m_texto += PreencheDireita(largura, NumeroAlinhado(valor, largura));
    return *this;
}

Registro& Registro::n(int largura, qint64 valor) { return n(largura, QString::number(valor)); }

Registro& Registro::x(int largura, const QString& valor) {
    m_texto += PreencheDireita(largura, valor);
    return *this;
}

Registro& Registro::v(int largura, double valor) {
    m_texto += PreencheDireita(largura, FormataValor(FormataDecimal(2, valor), largura));
    return *this;
}

Registro& Registro::d8(const QDate& data) {
    m_texto += PreencheDireita(8, FormataData(data));
    return *this;
}

Registro& Registro::z(int largura, const QString& valor) {
    m_texto += PreencheDireita(largura, ZerosEsquerda(valor, largura));
    return *this;
}

Registro& Registro::e(int largura, const QString& valor) {
    m_texto += PreencheEsquerda(largura, valor);
    return *this;
}

Registro& Registro::brancos(int largura) {
    m_texto += Espacos(largura);
    return *this;
}

Registro& Registro::literal(const QString& texto) {
    m_texto += texto;
    return *this;
}
