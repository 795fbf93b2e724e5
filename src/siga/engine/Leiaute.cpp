/*
 * Turns each file's list of detail fields into a full record layout, finds a layout by file name,
 * and checks a written record against it. The constructor puts the detail fields between a
 * one-character record type and a ten-digit record number, then works out each field's start
 * position and the record's total size. LeiautePorNome indexes Leiautes() once and maps DOTACAO
 * part names to DOTACAO.TXT. ConfereLeiaute compares the record builder's fields, in order, with
 * the layout's detail fields and throws at the first mismatch.
 */
#include "siga/engine/Leiaute.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Registro.h"

#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

namespace {

// The start position stays 0 until the Leiaute constructor sets it.
CampoLeiaute campo(int numero, Notacao notacao, int largura, const char* nome) {
    CampoLeiaute c;
    c.numero = numero;
    c.nome = QString::fromUtf8(nome);
    c.notacao = notacao;
    c.largura = largura;
    return c;
}

// The enum's char value is the letter itself, so N with width 4 gives "N(4)".
QString notacaoTexto(Notacao n, int largura) {
    return QStringLiteral("%1(%2)").arg(QChar(char(n))).arg(largura);
}

}  // namespace

QString CampoLeiaute::textoNotacao() const {
    QString t = notacaoTexto(notacao, largura);
    if (temAlternativa) t += QStringLiteral(" ou ") + notacaoTexto(alternativa, largura);
    return t;
}

CampoLeiaute CampoN(int numero, int largura, const char* nome) { return campo(numero, Notacao::N, largura, nome); }
CampoLeiaute CampoX(int numero, int largura, const char* nome) { return campo(numero, Notacao::X, largura, nome); }
CampoLeiaute CampoV(int numero, int largura, const char* nome) { return campo(numero, Notacao::V, largura, nome); }
CampoLeiaute CampoD(int numero, const char* nome) { return campo(numero, Notacao::D, 8, nome); }
CampoLeiaute CampoZ(int numero, int largura, const char* nome) { return campo(numero, Notacao::Z, largura, nome); }
CampoLeiaute CampoE(int numero, int largura, const char* nome) { return campo(numero, Notacao::E, largura, nome); }
CampoLeiaute Brancos(int numero, int largura, const char* nome) {
    return campo(numero, Notacao::X, largura, nome).com(Papel::Reservado);
}

// If the detail list is empty, ultimo stays 1 and the record number becomes field 2.
Leiaute::Leiaute(const char* nomeCatalogo, QVector<CampoLeiaute> detalhe) : catalogo(QString::fromUtf8(nomeCatalogo)) {
    campos.reserve(detalhe.size() + 2);
    campos.push_back(campo(1, Notacao::X, 1, "Tipo do registro").com(Papel::TipoRegistro));
    int ultimo = 1;
    for (CampoLeiaute& c : detalhe) {
        campos.push_back(std::move(c));
        ultimo = campos.last().numero;
    }
    campos.push_back(campo(ultimo + 1, Notacao::N, 10, "Número do registro").com(Papel::NumeroRegistro));
    // Positions are 1-based and follow one another. With detail X(3), N(4), the type is at 1, X
    // covers 2..4, N covers 5..8 and the number covers 9..18, so tamanho is 18.
    int posicao = 1;
    for (CampoLeiaute& c : campos) {
        c.inicio = posicao;
        posicao += c.largura;
    }
    tamanho = posicao - 1;
}

// This is a linear scan. It returns nullptr for position 0 or anything past tamanho.
const CampoLeiaute* Leiaute::campoNaPosicao(int posicao) const {
    for (const CampoLeiaute& c : campos)
        if (posicao >= c.inicio && posicao <= c.fim()) return &c;
    return nullptr;
}

const Leiaute* LeiautePorNome(const QString& nome) {
    // The index is built on the first call. A repeated catalog name keeps the last index, because
    // insert replaces the earlier value.
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& todos = Leiautes();
        for (int i = 0; i < todos.size(); ++i) h.insert(todos[i].catalogo, i);
        return h;
    }();
    QString chave = Maiusculas(nome.trimmed());
    // As partes de um arquivo grande: DOTACAO_2.TXT é DOTACAO.TXT.
    static const QRegularExpression parte(QStringLiteral("^(.+)_[0-9]+(\\.TXT)$"));
    auto it = indice.constFind(chave);
    if (it == indice.constEnd()) {
        const auto m = parte.match(chave);
        // Only DOTACAO parts fall back to the base name. For example, "Dotacao_2.txt" becomes
        // "DOTACAO_2.TXT", which maps to "DOTACAO.TXT"; any other _N name without its own entry
        // gives nullptr.
        if (m.hasMatch() && m.captured(1) == QLatin1String("DOTACAO")) it = indice.constFind(m.captured(1) + m.captured(2));
    }
    return it == indice.constEnd() ? nullptr : &Leiautes()[*it];
}

void ConfereLeiaute(const Leiaute& leiaute, const Registro& r, const QString& arquivo) {
    const auto falha = [&](const QString& texto) {
        throw std::logic_error(QStringLiteral("%1 fora do leiaute: %2").arg(arquivo, texto).toStdString());
    };
    if (r.temLiteral()) falha(QStringLiteral("o registro tem um trecho sem notação (literal)"));
    const int esperados = leiaute.ultimoDetalhe() - leiaute.primeiroDetalhe() + 1;
    // Written field i lines up with campos[1 + i], because the builder writes neither the type nor
    // the record number.
    for (int i = 0; i < r.quantidadeCampos(); ++i) {
        const CampoEscrito& e = r.campo(i);
        const QString escrito = notacaoTexto(e.notacao, e.largura);
        // This check comes before the campos access, so an extra field never indexes past the
        // detail fields. Its number i + 2 counts the type as field 1.
        if (i >= esperados)
            falha(QStringLiteral("campo %1 escrito como %2 depois do último campo do leiaute").arg(i + 2).arg(escrito));
        const CampoLeiaute& c = leiaute.campos[leiaute.primeiroDetalhe() + i];
        if (!c.aceita(e.notacao) || c.largura != e.largura)
            falha(QStringLiteral("campo %1 (%2, posição %3) escrito como %4; o leiaute diz %5")
                      .arg(c.numero)
                      .arg(c.nome)
                      .arg(c.inicio)
                      .arg(escrito, c.textoNotacao()));
    }
    // Only the first missing field is reported.
    if (r.quantidadeCampos() < esperados) {
        const CampoLeiaute& c = leiaute.campos[leiaute.primeiroDetalhe() + r.quantidadeCampos()];
        falha(QStringLiteral("faltam campos a partir do campo %1 (%2, %3)").arg(c.numero).arg(c.nome, c.textoNotacao()));
    }
}
