// Um número de lançamento ou de cheque maior que o campo de 8 posições: o mesmo número gravado
// em CONCILIA, REGULARIZA, MOVBANCARIA e PAGEMP2 (o TCM casa a regularização de abril com a
// pendência de março por ele), e o corte anotado no log de cada arquivo.
#include "ApoioExecucao.h"

namespace {

const QString CHEQUE = "1234567890";
constexpr qint64 LANCAMENTO = 123456789;

class Identificadores : public ArquivosExecucao {
protected:
    void SetUp() override {
        ArquivosExecucao::SetUp();
        insere("CONPLA_TCE", {{"BALCO", "111120100"}, {"TIPO", "A"}, {"SEQ_TCE", "20"}});
        insere("DESCON", {{"CONTA", "12345-6"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"BALCO", "111120"},
                          {"BALCO_TCE", "111120100"}});
        // Cheque de fevereiro pendente no fim de março e conciliado em abril.
        insere("ORDCAI", {{"REG", LANCAMENTO}, {"CONTA", "12345-6"}, {"DTLAN", d(20, 2)}, {"CHEQN", CHEQUE},
                          {"NOME", "CHEQUE LONGO"}, {"CREDI", 100.00}, {"DEBIT", 0.00}, {"CONCILIADO", "S"},
                          {"DTCONCILIA", d(5, 4)}, {"ORIGEM", "TESOURARIA"}});
        insere("TRANSFERENCIA", {{"NTRANSF", 5}, {"DTLAN", d(10)}, {"CONTAORIGEM", "12345-6"},
                                 {"CONTADESTINO", "12345-6"}, {"VALOR", 10.00}, {"NOME", "TED"}, {"CHEQN", CHEQUE},
                                 {"TIPODOCFINAN", 2}});
        ficha(1, 1, "N", "333903900");
        fornecedor(1, "Fornecedor", "11.222.333/0001-81");
        despesa(1, 101, 1, 1, d(1), 1000.00);
        pagamento(1, 1, 101, d(5), 100.00, "12345-6", CHEQUE, 11);
    }
};

TEST_F(Identificadores, MesmoNumeroEmTodosOsArquivosEOCorteNoLog) {
    struct Campo {
        const char* nome;     // o que o campo guarda
        int posicao;          // primeira posição no registro
    };
    struct Caso {
        const char* catalogo;
        const char* gravado;
        int mes;
        QVector<Campo> campos;  // do registro do lançamento (o primeiro com o número)
        int entradas;           // no log: uma por campo cortado de cada registro
    };
    const Caso casos[] = {
        {"CONCILIA.TXT", "Concilia.txt", 3, {{"lançamento", 176}, {"cheque", 185}}, 2},
        {"REGULARIZA.TXT", "Regulariza.txt", 4, {{"lançamento", 68}}, 1},
        {"MOVBANCARIA.TXT", "MovBancaria.txt", 3, {{"cheque", 185}}, 2},  // dois registros por transferência
        {"PAGEMP2.TXT", "PagEmp2.txt", 3, {{"cheque", 83}}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.catalogo);
        mes(c.mes);
        const int antes = int(log.entradas().size());
        gera(c.catalogo);
        QString registro;
        for (const QString& r : detalhes(c.gravado))
            if (r.contains("12345678")) registro = r;
        ASSERT_FALSE(registro.isEmpty()) << detalhes(c.gravado).join('\n').toStdString();
        for (const Campo& campo : c.campos)
            EXPECT_EQ(registro.mid(campo.posicao - 1, 8), "12345678") << campo.nome;
        EXPECT_EQ(status(c.gravado), "2");
        const QStringList log = entradasLog().mid(antes);
        ASSERT_EQ(log.size(), c.entradas) << log.join('\n').toStdString();
        for (const QString& e : log) {
            EXPECT_TRUE(e.contains(QStringLiteral("|") + c.catalogo + "|REGISTRO ")) << e.toStdString();
            EXPECT_TRUE(e.contains("E FOI GRAVADO COMO 12345678|")) << e.toStdString();
        }
    }
}

}  // namespace
