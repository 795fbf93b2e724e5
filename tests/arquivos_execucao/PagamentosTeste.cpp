// PAGEMP2.TXT, RETENCAO.TXT, PAGRETENCAO.TXT e PAGEXTRAORC.TXT: cada pagamento vai a um só
// dos três arquivos de pagamento, pela conta da ficha do empenho.
#include "ApoioExecucao.h"

namespace {

const QString BANCO = "111120100-12345-6";

class Pagamentos : public ArquivosExecucao {
protected:
    void SetUp() override {
        ArquivosExecucao::SetUp();
        contasPagadoras();
        ficha(1, 1, "N", "333903900");
        ficha(3, 3, "N", "333903900", {{"PODER", "01"}});   // câmara
        ficha(5, 2, "N", "333903900");                      // outra unidade gestora
        ficha(7, 1, "S", "321110000");                      // 3211: com os orçamentários
        ficha(8, 1, "S", "323710000");                      // 3237: extraorçamentário
        ficha(9, 1, "S", "218810000");                      // demais extraorçamentárias
        ficha(10, 1, "S", QVariant());                      // extraorçamentária sem conta
        fornecedor(1, "Limpeza & Cia Ltda", "11.222.333/0001-81");
        fornecedor(2, "Jose da Silva", "123.456.789-09");
        fornecedor(3, "Sem Documento", QVariant());
        despesa(1, 101, 1, 1, QDate(2012, 12, 20), 1000.00, {{"TPEM", "OR"}});
        despesa(2, 102, 1, 2, d(1), 1000.00, {{"TPEM", "GL"}});
        despesa(3, 103, 3, 1, d(1), 1000.00);
        despesa(5, 105, 5, 1, d(1), 1000.00);
        despesa(7, 107, 7, 1, d(1), 1000.00, {{"CODLO_ANT", "0305001"}});
        despesa(8, 108, 8, 1, d(1), 1000.00);
        despesa(12, 112, 8, 2, d(1), 1000.00);
        despesa(9, 109, 9, 2, d(1), 1000.00);
        despesa(10, 110, 10, 3, d(1), 1000.00, {{"TPEM", "GL"}});
        despesa(11, 111, 1, 1, d(1), -5.00);                // empenho negativo: fora

        pagamento(1, 1, 101, d(5), 100.00, "12345-6", "850001", 11);
        pagamento(2, 1, 101, d(5), 50.00, "12345-6", "850001", 11);     // somado ao anterior
        pagamento(3, 1, 101, d(5), 30.00, "12345-6", "850002", 11);     // outro documento no dia
        pagamento(4, 1, 101, d(6), 40.00, "12345-6", "DESCON 1", 12);   // desconto: fora de PAGEMP2
        pagamento(5, 1, 101, d(7), 20.00, "CX", QVariant(), 13);        // sem documento; conta sem banco
        pagamento(6, 1, 101, d(8), -20.00, "C000", "850003", 14);       // negativo, escrito sem sinal
        pagamento(7, 2, 102, d(31), 10.00, "12345-6", "850004", 15, 7); // global: subempenho 7
        pagamento(8, 3, 103, d(1), 10.00, "12345-6", "850008", 16);     // câmara
        pagamento(9, 5, 105, d(5), 10.00, "12345-6", "850009", 22);     // outra unidade gestora
        pagamento(10, 7, 107, d(10), 60.00, "12345-6", "850005", 17);
        pagamento(11, 8, 108, d(11), 70.00, "12345-6", "", 18);
        pagamento(17, 12, 112, d(12), 5.00, "12345-6", "850007", 21);
        pagamento(12, 9, 109, d(12), 80.00, "12345-6", "CH-850.006", 19);
        pagamento(13, 10, 110, d(13), 90.00, "CX", QVariant(), 20, 4);
        pagamento(14, 11, 111, d(14), 5.00, "12345-6", "850010", 23);
        pagamento(15, 1, 101, d(28, 2), 5.00, "12345-6", "850011", 24);
        pagamento(16, 1, 101, d(1, 4), 5.00, "12345-6", "850012", 25);
    }
};

// PAGEMP2: UG, unidade N(4), empenho N(10), data, ano do empenho, valor, conta X(34), "2",
// documento N(8), ordem N(20), período, órgão N(4), subempenho N(10), tipo.
QString Pag(const QString& nempg, const QString& data, const QString& ano, qint64 valor, const QString& conta,
            const QString& doc, const QString& ordem, const QString& orgao, const QString& numsub, const QString& tipo) {
    return "1" + QString(" 123") + " 201" + Dir(nempg, 10) + data + ano + ValorAbsoluto(valor) + Esq(conta, 34) + "2" +
           Dir(doc, 8) + Dir(ordem, 20) + "201303" + orgao + Dir(numsub, 10) + tipo;
}

TEST_F(Pagamentos, PagEmp2) {
    gera("PAGEMP2.TXT");
    confereArquivoSemOrdem("PagEmp2.txt",
                           {Pag("101", "05032013", "2012", 15000, BANCO, "850001", "11", " 201", "101", "1"),
                            Pag("101", "05032013", "2012", 3000, BANCO, "850002", "11", " 201", "101", "1"),
                            Pag("101", "07032013", "2012", 2000, "111110100", "", "13", " 201", "101", "1"),
                            Pag("101", "08032013", "2012", 2000, "111110200", "850003", "14", " 201", "101", "1"),
                            Pag("102", "31032013", "2013", 1000, BANCO, "850004", "15", " 201", "7", "1"),
                            Pag("103", "01032013", "2013", 1000, BANCO, "850008", "16", " 101", "103", "1"),
                            Pag("107", "10032013", "2013", 6000, BANCO, "850005", "17", " 305", "107", "2")});
}

// PAGRETENCAO: UG, unidade, órgão, empenho, subempenho, conta, valor, período, data, conta
// pagadora, 68 brancos, bloco do documento (27), 16 brancos, valor, dois zeros, ano do empenho.
QString PagRet(const QString& nempg, const QString& numsub, const QString& conta, qint64 valor, const QString& data,
               const QString& bloco) {
    return "1" + QString(" 123") + " 201" + " 201" + Dir(nempg, 10) + Dir(numsub, 10) + Esq(conta, 34) +
           ValorAbsoluto(valor) + "201303" + data + Esq(conta, 34) + Brancos(68) + bloco + Brancos(16) +
           ValorAbsoluto(valor) + ValorAbsoluto(0) + ValorAbsoluto(0) + "2013";
}

TEST_F(Pagamentos, PagRetencaoLevaAsDemaisExtraorcamentarias) {
    gera("PAGRETENCAO.TXT");
    confereArquivoSemOrdem("PagRetencao.txt",
                           {PagRet("109", "109", BANCO, 8000, "12032013", "1  " + Dir("850006", 8)),
                            PagRet("110", "4", "111110100", 9000, "13032013", "5" + Brancos(10))});
}

// PAGEXTRAORC: UG, "3", pagamento N(10), data, ano, valor, descrição fixa X(255), credor X(50),
// documento X(14), tipo de pessoa, conta X(34), tipo e número do documento, ordem N(20), período.
QString Extra(const QString& ordem, const QString& data, qint64 valor, const QString& nome, const QString& cpf,
              const QString& pessoa, const QString& tipoDoc, const QString& doc) {
    return "1" + QString(" 123") + "3" + Dir(ordem, 10) + data + "2013" + ValorAbsoluto(valor) +
           Esq("PAGAMENTO DE DESPESA EXTRA-ORÇAMENTARIA", 255) + Esq(nome, 50) + Esq(cpf, 14) + pessoa +
           Esq(BANCO, 34) + tipoDoc + doc + Dir(ordem, 20) + "201303";
}

TEST_F(Pagamentos, PagExtraorcLevaAsContas3237) {
    gera("PAGEXTRAORC.TXT");
    confereArquivoSemOrdem("PagExtraorc.txt",
                           {Extra("18", "11032013", 7000, "LIMPEZA & CIA LTDA", "11222333000181", "2", "5", "0       "),
                            Extra("21", "12032013", 500, "JOSE DA SILVA", "12345678909", "1", "1", Dir("850007", 8))});
}

TEST_F(Pagamentos, CadaPagamentoEmUmSoArquivo) {
    for (const char* arquivo : {"PAGEMP2.TXT", "PAGRETENCAO.TXT", "PAGEXTRAORC.TXT"}) gera(arquivo);
    // Empenho de cada registro: PAGEMP2 posições 10-19, PAGRETENCAO 14-23; PAGEXTRAORC pela ordem.
    QStringList empenhos;
    for (const QString& r : detalhes("PagEmp2.txt")) empenhos << r.mid(9, 10).trimmed();
    for (const QString& r : detalhes("PagRetencao.txt")) empenhos << r.mid(13, 10).trimmed();
    for (const QString& r : detalhes("PagExtraorc.txt")) empenhos << "ordem " + r.mid(6, 10).trimmed();
    empenhos.sort();
    EXPECT_EQ(empenhos, QStringList({"101", "101", "101", "101", "102", "103", "107", "109", "110", "ordem 18",
                                     "ordem 21"}));
}

// RETENCAO: UG, unidade, empenho, ano, exercício, data, conta X(34), valor, período, órgão,
// subempenho.
QString Ret(const QString& nempg, const QString& data, const QString& conta, qint64 valor, const QString& numsub) {
    return "1" + QString(" 123") + " 201" + Dir(nempg, 10) + "2013" + "2013" + data + Esq(conta, 34) +
           ValorAbsoluto(valor) + "201303" + " 201" + Dir(numsub, 10);
}

TEST_F(Pagamentos, RetencoesPelaFichaDeReceitaDaUnidade) {
    insere("RECDIS", {{"FICHA", 50}, {"EMPRESA", 1}, {"BALCO_TCE", "218810101"}, {"CODRE", "1113.05.01"}});
    insere("RECDIS", {{"FICHA", 51}, {"EMPRESA", 1}, {"CODRE", "1113.05.01"}});          // sem conta: do item
    insere("RECDIS", {{"FICHA", 52}, {"EMPRESA", 2}, {"BALCO_TCE", "218810101"}});       // outra unidade
    insere("RECDIS", {{"FICHA", 53}, {"EMPRESA", 3}, {"CODRE", "1721.01.02"}});          // câmara
    int pk = 0;
    const auto retem = [&](int f, const QString& conta, const QDate& data, double valor, int pkemp,
                           const QVariant& numsub = QVariant()) {
        insere("RECEIT", {{"PKREC", ++pk}, {"FICHA", f}, {"CONTA", conta}, {"DTLAN", data}, {"VAREC", valor},
                          {"PKEMP", pkemp}, {"NUMSUB", numsub}});
    };
    retem(50, "12345-6", d(5), 10.00, 1);
    retem(50, "12345-6", d(5), 5.55, 1);         // somada à anterior
    retem(51, "12345-6", d(5), 2.00, 1);
    retem(50, "12345-6", d(31), 3.00, 2, 7);     // global: subempenho 7
    retem(52, "12345-6", d(5), 9.00, 1);         // receita de outra unidade: fora
    retem(53, "12345-6", d(6), -1.00, 5);        // empenho de outra unidade, receita da câmara; sem sinal
    retem(50, "NAO EXISTE", d(5), 9.00, 1);      // conta fora de DESCON
    retem(50, "12345-6", d(28, 2), 9.00, 1);
    retem(50, "12345-6", d(1, 4), 9.00, 1);
    gera("RETENCAO.TXT");
    confereArquivoSemOrdem("Retencao.txt", {Ret("101", "05032013", "218810101", 1555, "101"),
                                            Ret("101", "05032013", "411130501", 200, "101"),
                                            Ret("102", "31032013", "218810101", 300, "7"),
                                            Ret("105", "06032013", "417210102", 100, "105")});
}

}  // namespace
