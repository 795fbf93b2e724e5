#pragma once
// Registro de detalhe de um arquivo do SIGA, montado campo a campo na notação dos leiautes:
//   Registro r;                 // "1"
//   r.n(4, ano).n(4, ug).x(50, LimpaTexto(nome)).v16(valor).d8(data);
//   g.grava(r);                 // número do registro, confere o tamanho declarado, CR LF
#include "siga/engine/Leiaute.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

// Um valor, quantidade ou número de identificação com mais dígitos que o campo: gravado como o
// leiaute manda (cortado), mas anotado para ir ao log de erros do arquivo, porque o TCM lerá
// outro número.
struct EstouroCampo {
    int posicao = 0;   // 1ª posição do campo no registro
    int largura = 0;
    QString valor;     // o valor recebido
    QString gravado;   // o que foi para o registro
};

// Um campo como o construtor o escreveu: a notação (o método chamado) e a largura, que a
// gravação confere contra o leiaute do arquivo.
struct CampoEscrito {
    Notacao notacao = Notacao::X;
    std::uint16_t largura = 0;
};

class Registro {
public:
    Registro();                              // tipo "1"
    explicit Registro(QChar tipo);

    // N(w): NumeroAlinhado, PreencheDireita. Valores, quantidades e números de identificação
    // (documento, registro, cheque, transferência): o que não cabe é anotado.
    Registro& n(int largura, const QString& valor);
    Registro& n(int largura, qint64 valor);
    // N(w) de um código de classificação (item de receita, natureza da despesa, conta): o
    // leiaute lê os primeiros dígitos, o nível que o TCM usa; o resto não é erro do dado.
    Registro& classificacao(int largura, const QString& codigo);
    Registro& x(int largura, const QString& valor);   // X(w): PreencheDireita
    Registro& v(int largura, double valor);           // V(w): FormataDecimal(2), FormataValor, X(w)
    Registro& v16(double valor) { return v(16, valor); }
    Registro& d8(const QDate& data);                  // D(8): FormataData, X(8)
    Registro& z(int largura, const QString& valor);   // ZerosEsquerda, X(w)
    Registro& e(int largura, const QString& valor);   // PreencheEsquerda
    Registro& brancos(int largura);
    Registro& literal(const QString& texto);          // já formatado

    const QString& texto() const { return m_texto; }
    int tamanho() const { return int(m_texto.size()); }
    const QVector<EstouroCampo>& estouros() const { return m_estouros; }

    // Os campos escritos, na ordem; literal() não tem notação e não passa na conferência.
    int quantidadeCampos() const { return m_nCampos; }
    const CampoEscrito& campo(int i) const { return m_campos[std::size_t(i)]; }
    bool temLiteral() const { return m_literal; }
    static constexpr int MAXIMO_CAMPOS = 48;

private:
    void anota(Notacao notacao, int largura);
    // Anota o campo que começa em `inicio` quando `digitos` significativos não cabem em `cabem`.
    void confere(qsizetype inicio, int largura, int cabem, const QString& valor);
    QString m_texto;
    QVector<EstouroCampo> m_estouros;
    // Sem alocação por registro: o maior leiaute tem 27 campos de detalhe.
    std::array<CampoEscrito, MAXIMO_CAMPOS> m_campos{};
    int m_nCampos = 0;
    bool m_literal = false;
};
