// Mutações aleatórias (semente fixa) de pacotes válidos: o leitor só pode devolver um pacote
// ou lançar ErroArquivo; nunca outra exceção, travamento ou queda.
#include "apoio/apoio.h"
#include "datapacket/PacoteDados.h"
#include "funcoes/Erro.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace {

// Reads every *.xml file in the "pacotes" test data folder as raw bytes. A file that fails to open
// is skipped without error, so the test must check the count itself.
QVector<QByteArray> Sementes()
{
    QVector<QByteArray> sementes;
    const QStringList arquivos = QDir(DadosTeste(QStringLiteral("pacotes"))).entryList({QStringLiteral("*.xml")});
    for (const QString& nome : arquivos) {
        QFile f(DadosTeste(QStringLiteral("pacotes/") + nome));
        if (f.open(QIODevice::ReadOnly))
            sementes.append(f.readAll());
    }
    return sementes;
}

// Fragments that case 4 of Muta inserts at a random offset, so mutations hit markup, entities,
// encodings and numbers rather than only random bytes.
const QByteArray PEDACOS[] = {"<", ">", "\"", "'", "&", "&#", "&#1;", "&#x", ";", "/>", "</ROW>", "<ROW ",
                              "<FIELD attrname=\"Z\" fieldtype=\"i4\"/>", "RowState=\"", "encoding=\"",
                              "<?xml", "?>", "<!--", "-->", "<![CDATA[", "]]>", "<!DOCTYPE x>", "\xC3", "\xA7",
                              "\xE2\x82\xAC", "\x80", "\x00", "\r\n", "ROWDATA", "METADATA", "99999999999999999999",
                              "T", "1e999", "-", "DECIMALS=\"2\"", "WIDTH=\"-1\""};

QByteArray Muta(QByteArray b, std::mt19937& rnd)
{
    // Draws uniformly from 0 to n-1, and returns 0 when n is 0 or negative. This keeps an empty
    // buffer from building an invalid distribution range.
    auto sorteia = [&](int n) { return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rnd)); };
    // Between 1 and 4 mutations per input, since sorteia(4) yields 0 to 3.
    const int mutacoes = 1 + sorteia(4);
    for (int m = 0; m < mutacoes; ++m) {
        // The size is read again on every pass because the previous mutation may have shrunk or
        // grown the buffer.
        const int tam = int(b.size());
        switch (sorteia(7)) {
        case 0:  // troca um byte
            if (tam)
                b[sorteia(tam)] = char(sorteia(256));
            break;
        case 1:  // inverte um bit
            if (tam)
                b[sorteia(tam)] ^= char(1 << sorteia(8));
            break;
        case 2:  // trunca
            // The bound tam + 1 lets the cut land anywhere from 0 (empty input) to tam (no
            // change).
            b.truncate(sorteia(tam + 1));
            break;
        case 3:  // insere bytes aleatórios
        {
            QByteArray r;
            for (int i = 0, n = 1 + sorteia(8); i < n; ++i)
                r += char(sorteia(256));
            // An offset of tam appends at the end, so insertion can reach every gap, including
            // after the last byte.
            b.insert(sorteia(tam + 1), r);
            break;
        }
        case 4:  // insere um pedaço com significado no XML
            b.insert(sorteia(tam + 1), PEDACOS[sorteia(int(std::size(PEDACOS)))]);
            break;
        case 5:  // apaga um trecho
            if (tam)
                b.remove(sorteia(tam), 1 + sorteia(16));
            break;
        case 6:  // duplica um trecho
            if (tam) {
                const int i = sorteia(tam);
                // mid also stops at the end, and the copied slice is taken before the insert
                // changes the buffer.
                b.insert(sorteia(tam + 1), b.mid(i, 1 + sorteia(40)));
            }
            break;
        }
    }
    return b;
}

}  // namespace

TEST(PacoteDadosFuzz, MutacoesSoDevolvemOuLancamErroArquivo)
{
    const QVector<QByteArray> sementes = Sementes();
    ASSERT_GE(sementes.size(), 5);
    // A fixed seed makes all 20000 inputs identical on every run, so a failing mutation index can
    // be reproduced.
    std::mt19937 rnd(20130101u);
    int lidos = 0, recusados = 0;
    for (int i = 0; i < 20000; ++i) {
        // Cycles through the seeds in turn, giving each file about the same number of mutations.
        const QByteArray& base = sementes[i % sementes.size()];
        const QByteArray entrada = Muta(base, rnd);
        try {
            const PacoteDados p = LePacoteBytes(entrada, QStringLiteral("fuzz.xml"));
            for (const LinhaPacote& l : p.linhas)
                ASSERT_EQ(l.valores.size(), p.campos.size());
            ++lidos;
        } catch (const ErroArquivo& e) {
            // A rejection must name the source label passed to LePacoteBytes.
            ASSERT_TRUE(e.texto().contains(QStringLiteral("fuzz.xml")));
            ++recusados;
        } catch (const std::exception& e) {
            // Any other std::exception fails with the mutation index. Exceptions outside
            // std::exception are not caught here.
            FAIL() << "exceção inesperada na mutação " << i << ": " << e.what();
        }
    }
    // As mutações exercitam os dois caminhos.
    EXPECT_GT(lidos, 200);
    // At 20000 rounds, these thresholds mean at least about 1% of inputs must parse and 25% must
    // be refused.
    EXPECT_GT(recusados, 5000);
}
