#pragma once
// Pastas de arquivos do SIGA montadas à mão para os testes da conferência: cada arquivo pelas
// posições do seu leiaute, com os campos dados já na largura e os demais no valor neutro da
// notação, e um mês de 2013 sem defeitos para estragar um defeito por vez.
#include "siga/engine/Leiaute.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <map>

namespace ApoioConferencia {

inline QByteArray Dir(const QByteArray& t, int w) { return QByteArray(w - t.size(), ' ') + t; }
inline QByteArray Esq(const QByteArray& t, int w) { return t + QByteArray(w - t.size(), ' '); }

// Um arquivo do SIGA montado pelas posições do leiaute: os campos dados já na largura, os
// demais no valor neutro da sua notação (brancos, zeros, uma data do mês).
struct ArquivoTeste {
    QString nome;      // "Empenho.txt"
    QByteArray unidade = "1101";
    QByteArray entidade = "PREFEITURA MUNICIPAL DE TESTE";
    QByteArray mes = "01";
    QList<std::map<int, QByteArray>> detalhes;

    QByteArray detalhe(const std::map<int, QByteArray>& campos, int numero) const {
        const Leiaute& l = *LeiautePorNome(nome);
        QByteArray s;
        for (const CampoLeiaute& c : l.campos) {
            QByteArray v;
            const auto it = campos.find(c.numero);
            if (it != campos.end()) v = it->second;
            else if (c.papel == Papel::TipoRegistro) v = "1";
            else if (c.papel == Papel::NumeroRegistro) v = Dir(QByteArray::number(numero), 10);
            else if (c.papel == Papel::UnidadeGestora) v = Dir(unidade, c.largura);
            else if (c.papel == Papel::Exercicio || c.papel == Papel::AnoEmpenho) v = Dir("2013", c.largura);
            else if (c.papel == Papel::Competencia) v = "2013" + mes;
            else if (c.notacao == Notacao::V || c.notacao == Notacao::Z) v = QByteArray(c.largura, '0');
            else if (c.notacao == Notacao::D && c.obrigatorio) v = "15" + mes + "2013";
            else v = QByteArray(c.largura, ' ');
            EXPECT_EQ(v.size(), c.largura) << nome.toStdString() << " campo " << c.numero;
            s += v;
        }
        return s;
    }

    QList<QByteArray> linhas() const {
        QString base = nome;
        base.chop(4);
        QList<QByteArray> r;
        r << "0" + Esq(base.toLatin1(), 15) + "15/02/2013" + "10:00:00" + "   1" + "SIGA      " + Dir(unidade, 4) +
                 Esq(entidade, 100) + Dir("1", 10);
        int n = 1;
        for (const auto& d : detalhes) r << detalhe(d, ++n);
        r << "9" + Dir(QByteArray::number(n + 1), 10);
        return r;
    }
};

inline QByteArray Junta(const QList<QByteArray>& linhas) {
    QByteArray b;
    for (const QByteArray& l : linhas) b += l + "\r\n";
    return b;
}

inline void Grava(const QString& pasta, const QString& nome, const QByteArray& bytes) {
    QDir().mkpath(pasta);
    QFile f(QDir(pasta).filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray Valor(qint64 centavos) { return QByteArray::number(centavos).rightJustified(16, '0'); }

// O mês mm de 2013 sem defeitos: dois empenhos; o primeiro liquidado em 600,00 e pago em 500,00.
struct PastaMes {
    ArquivoTeste empenho{"Empenho.txt"}, liquidacao{"LiqEmp.txt"}, pagamento{"PagEmp2.txt"};

    explicit PastaMes(const QByteArray& mes = "01", qint64 primeiro = 101, qint64 segundo = 102) {
        for (ArquivoTeste* a : {&empenho, &liquidacao, &pagamento}) a->mes = mes;
        empenho.detalhes = {{{4, Dir(QByteArray::number(primeiro), 10)}, {12, Valor(100000)}},
                            {{4, Dir(QByteArray::number(segundo), 10)}, {12, Valor(50000)}}};
        liquidacao.detalhes = {{{3, Dir(QByteArray::number(primeiro), 10)}, {6, Valor(60000)}}};
        pagamento.detalhes = {{{4, Dir(QByteArray::number(primeiro), 10)}, {7, Valor(50000)}, {15, "1"}}};
    }
    void grava(const QString& pasta) const {
        for (const ArquivoTeste* a : {&empenho, &liquidacao, &pagamento}) Grava(pasta, a->nome, Junta(a->linhas()));
    }
};

}  // namespace ApoioConferencia
