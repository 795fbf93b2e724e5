#include "siga/engine/Registro.h"

#include "funcoes/Funcoes.h"

namespace {
// O registro cresce campo a campo: uma reserva do tamanho do maior leiaute do catálogo (794
// com o número do registro) evita as realocações a cada campo.
constexpr qsizetype CAPACIDADE_REGISTRO = 800;

// Dígitos do valor sem os zeros à esquerda: o que um campo numérico precisa guardar.
int digitosSignificativos(const QString& valor) {
    int n = 0;
    for (const QChar c : valor) {
        if (c < QChar(u'0') || c > QChar(u'9')) continue;
        if (n > 0 || c != QChar(u'0')) ++n;
    }
    return n;
}
}  // namespace

void Registro::anota(Notacao notacao, int largura) {
    // Um campo além do limite fica como literal: a conferência com o leiaute recusa o registro.
    if (m_nCampos >= MAXIMO_CAMPOS) {
        m_literal = true;
        return;
    }
    m_campos[std::size_t(m_nCampos++)] = {notacao, std::uint16_t(largura)};
}

void Registro::confere(qsizetype inicio, int largura, int cabem, const QString& valor) {
    if (digitosSignificativos(valor) <= cabem) return;
    m_estouros.push_back({int(inicio) + 1, largura, valor, m_texto.mid(inicio, largura)});
}

Registro::Registro() : Registro(QChar(u'1')) {}

Registro::Registro(QChar tipo) {
    m_texto.reserve(CAPACIDADE_REGISTRO);
    m_texto += tipo;
}

Registro& Registro::n(int largura, const QString& valor) {
    anota(Notacao::N, largura);
    const qsizetype inicio = m_texto.size();
    m_texto += PreencheDireita(largura, NumeroAlinhado(valor, largura));
    confere(inicio, largura, largura, valor);
    return *this;
}

Registro& Registro::n(int largura, qint64 valor) { return n(largura, QString::number(valor)); }

Registro& Registro::classificacao(int largura, const QString& codigo) {
    anota(Notacao::N, largura);
    m_texto += PreencheDireita(largura, NumeroAlinhado(codigo, largura));
    return *this;
}

Registro& Registro::x(int largura, const QString& valor) {
    anota(Notacao::X, largura);
    // A largura conta os caracteres que irão para o arquivo (um emoji é um só "?").
    m_texto += PreencheDireita(largura, CaracteresWindows1252(valor));
    return *this;
}

Registro& Registro::v(int largura, double valor) {
    anota(Notacao::V, largura);
    const qsizetype inicio = m_texto.size();
    const QString decimal = FormataDecimal(2, valor);
    m_texto += PreencheDireita(largura, FormataValor(decimal, largura));
    // Negativo: a primeira posição é o "0" no lugar do sinal.
    confere(inicio, largura, decimal.startsWith(QChar(u'-')) ? largura - 1 : largura, decimal);
    return *this;
}

Registro& Registro::d8(const QDate& data) {
    anota(Notacao::D, 8);
    m_texto += PreencheDireita(8, FormataData(data));
    return *this;
}

Registro& Registro::z(int largura, const QString& valor) {
    anota(Notacao::Z, largura);
    const qsizetype inicio = m_texto.size();
    m_texto += PreencheDireita(largura, ZerosEsquerda(valor, largura));
    confere(inicio, largura, largura, valor);
    return *this;
}

Registro& Registro::e(int largura, const QString& valor) {
    anota(Notacao::E, largura);
    m_texto += PreencheEsquerda(largura, CaracteresWindows1252(valor));
    return *this;
}

Registro& Registro::brancos(int largura) {
    anota(Notacao::X, largura);
    m_texto += Espacos(largura);
    return *this;
}

Registro& Registro::literal(const QString& texto) {
    m_literal = true;
    m_texto += texto;
    return *this;
}
