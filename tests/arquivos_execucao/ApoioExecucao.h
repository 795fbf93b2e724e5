#pragma once
// Geração dos arquivos da execução do mês sobre um banco pequeno: a unidade gestora 123 tem
// duas entidades (a prefeitura, 1, e a câmara, 3, que divide a unidade); a entidade 2 é de
// outra unidade gestora. Os registros esperados são montados à mão, campo a campo.
#include "apoio/ApoioGeracao.h"

#include <QDate>
#include <utility>

using Colunas = QVector<std::pair<QString, QVariant>>;

// V(16) de um valor em centavos: o valor absoluto com zeros à esquerda (o sinal vai noutro campo).
inline QString ValorAbsoluto(qint64 centavos) {
    return QString::number(centavos < 0 ? -centavos : centavos).rightJustified(16, QChar('0'));
}

class ArquivosExecucao : public GeracaoTeste {
protected:
    void SetUp() override {
        GeracaoTeste::SetUp();
        insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "Prefeitura"}, {"CODAUDESP", 123}});
        insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "Outra"}, {"CODAUDESP", 999}});
        insere("TABEMPRESA", {{"EMPRESA", 3}, {"NOME", "Camara"}, {"CODAUDESP", 123}});
    }

    // INSERT com os valores ligados: {{"COLUNA", valor}, ...}.
    void insere(const QString& tabela, const Colunas& colunas) {
        QStringList nomes, marcas;
        ParametrosSql p;
        for (const auto& [c, v] : colunas) {
            nomes << c;
            marcas << ":" + c;
            p.push_back({":" + c, v});
        }
        executa("INSERT INTO " + tabela + " (" + nomes.join(", ") + ") VALUES (" + marcas.join(", ") + ")", p);
    }

    // Ficha de despesa: poder "02", órgão "01", unidade "0201", função 04, subfunção 122,
    // programa 0001, salvo o que `extras` trocar.
    void ficha(int f, int empresa, const QString& extra, const QVariant& balco, Colunas extras = {}) {
        Colunas c{{"FICHA", f}, {"EMPRESA", empresa}, {"EXTRA", extra}, {"BALCO", balco}};
        const Colunas padrao{{"PODER", "02"},       {"ORGAO", "01"},     {"UNIDADE", "0201"},
                             {"FUNCAO", "04"},      {"SUBFUNCAO", "122"}, {"PROGRAMA", "0001"},
                             {"PROJATIV", "2001"},  {"FONCODIGO", "01"}, {"CATEC", "3.3.90.39.00"}};
        for (const auto& par : padrao) {
            bool trocado = false;
            for (const auto& e : extras) trocado = trocado || e.first == par.first;
            if (!trocado) c.push_back(par);
        }
        c += extras;
        insere("DESDIS", c);
    }

    void fornecedor(int codif, const QString& nome, const QVariant& insmf) {
        insere("DESFOR", {{"CODIF", codif}, {"NOME", nome}, {"INSMF", insmf}});
    }

    // Linha de DESPES (empenho, reforço ou anulação).
    void despesa(int pkemp, int nempg, int f, int codif, const QDate& data, double vadem, Colunas extras = {}) {
        Colunas c{{"PKEMP", pkemp}, {"NEMPG", nempg}, {"FICHA", f}, {"CODIF", codif}, {"DATAE", data}, {"VADEM", vadem}};
        bool comNatureza = false;
        for (const auto& e : extras) comNatureza = comNatureza || e.first == "CATEC";
        if (!comNatureza) c.push_back({"CATEC", "3.3.90.39.00"});
        c += extras;
        insere("DESPES", c);
    }

    // Linha de pagamento.
    void pagamento(int id, int pkemp, int nempg, const QDate& data, double valor, const QString& conta,
                   const QVariant& cheqn, int ordpgseq, const QVariant& numsub = QVariant()) {
        insere("RATEIO_PAGAMENTO", {{"ID", id}, {"ORDPG", ordpgseq}, {"ORDPGSEQ", ordpgseq}, {"PKEMP", pkemp},
                                    {"NEMPG", nempg}, {"NUMSUB", numsub}, {"DTLAN", data}, {"VALOR", valor},
                                    {"CONTA", conta}, {"CHEQN", cheqn}});
    }

    // Contas pagadoras: com banco (001, conta 12345-6), sem banco (nulo) e banco "000".
    void contasPagadoras() {
        insere("DESCON", {{"CONTA", "12345-6"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"BALCO", "111120"}, {"BALCO_TCE", "111120100"}});
        insere("DESCON", {{"CONTA", "CX"}, {"EMPRESA", 1}, {"BALCO", "111110"}, {"BALCO_TCE", "111110100"}});
        insere("DESCON", {{"CONTA", "C000"}, {"EMPRESA", 1}, {"BANCO", "000"}, {"BALCO", "111110"}, {"BALCO_TCE", "111110200"}});
    }

    static QDate d(int dia, int mes = 3) { return QDate(2013, mes, dia); }
};
