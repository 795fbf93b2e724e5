// EMPENHO.TXT, MOVEMP.TXT e LIQEMP.TXT.
#include "ApoioExecucao.h"
#include "siga/arquivos/Empenhos.h"

namespace {

class Empenhos : public ArquivosExecucao {
protected:
    // Fichas 2, 3 and 6 vary the project, fund, unit, body and branch: one fund has no TCE code,
    // one has no row, and one ficha has both project and fund null. Fornecedores 3 and 4 give a
    // missing and a wrong document. Only contract "CT 01/2013" and tender "12/2013" exist.
    void SetUp() override {
        ArquivosExecucao::SetUp();
        insere("FONCODIGO", {{"FONCODIGO", "01"}, {"FONCODIGOTCE", "100"}});
        insere("FONCODIGO", {{"FONCODIGO", "02"}});  // sem código do TCM
        ficha(1, 1, "N", "333903900");
        ficha(2, 1, "N", "333903900", {{"PROJATIV", "0003"}, {"FONCODIGO", "02"}, {"UNIDADE", "0305"}, {"ORGAO", "03"}});
        ficha(3, 3, "N", "333903900", {{"PROJATIV", "1005"}, {"FONCODIGO", "77"}, {"PODER", "01"}});  // câmara; fonte sem linha
        ficha(4, 1, "S", "218810000");                                                         // extraorçamentária
        ficha(5, 2, "N", "333903900");                                                         // outra unidade gestora
        ficha(6, 1, "N", "333903900", {{"PROJATIV", QVariant()}, {"FONCODIGO", QVariant()}});
        fornecedor(1, "Limpeza & Cia Ltda", "11.222.333/0001-81");  // CNPJ válido
        fornecedor(2, "Jose da Silva", "123.456.789-09");           // CPF válido
        fornecedor(3, "Sem Documento", QVariant());
        fornecedor(4, "Documento Errado", "123.456.789-00");
        insere("CONTRATOS", {{"CODIGO", "CT 01/2013"}, {"EMPRESA", 1}});
        insere("CADLIC", {{"NUMLIC", 1}, {"PROCLIC", "12/2013"}});
    }
};

// Only the exact uppercase codes "OR" and "GL" map to "3" and "2". Any other code, including "or"
// and "O", falls back to "1".
TEST(EmpenhoRegras, TipoDoEmpenho) {
    for (const auto& [tpem, tipo] : {std::pair{"OR", "3"}, {"GL", "2"}, {"ES", "1"}, {"", "1"}, {"or", "1"}, {"O", "1"}})
        EXPECT_EQ(TipoEmpenho(tpem), tipo) << tpem;
}

// EMPENHO, campo a campo (29 campos, o número do registro à parte).
struct CamposEmpenho {
    // The defaults match a ficha built with no extras: unit " 201", project type "2" and project
    // "2001", fund " 100", and body " 201" from branch 02 plus body 01.
    QString unidade = " 201", nempg, licitacao, tipoProj = "2", projeto = "2001", fonte = " 100", natureza = "33903900";
    qint64 valor = 0;
    QString descricao, tipo = "3", data, contrato, nome, documento, pessoa = "2", orgao = " 201", dispensa;
    QString funcao = " 4", subfuncao = " 122", programa = "   1", temContrato = "N", temLicitacao = "N";
    // The period starts after 436 characters and the date after 362. The checks in
    // FevereiroEMesSemEmpenho rely on these offsets.
    QString texto() const {
        return "1" + QString(" 123") + unidade + Dir(nempg, 10) + Esq(licitacao, 36) + "2013" + Esq(tipoProj, 1) +
               Dir(projeto, 4) + Dir(fonte, 4) + Brancos(14) + Dir(natureza, 8) + ValorAbsoluto(valor) +
               Esq(descricao, 255) + tipo + data + Esq(contrato, 16) + Esq(nome, 50) + "201303" + Esq(documento, 14) +
               pessoa + orgao + Esq(dispensa, 16) + "0" + funcao + subfuncao + programa + temContrato + temLicitacao;
    }
};

// Only the original empenhos of March on the management unit's own budget fichas are kept. The log
// is expected in empenho order and the file ends with status "2".
TEST_F(Empenhos, RegistrosEValidacoes) {
    const QString longa = QString("Linha um\r\nlinha dois ") + QString(260, QChar('x'));
    despesa(1, 101, 1, 1, d(1), 1500.00,
            {{"TPEM", "OR"}, {"CATEC", "3.3.90.39.00"}, {"PRODU", "Servicos de limpeza"}, {"PROCLIC", "12/2013"},
             {"CONTRATO", "CT 01/2013"}});
    // 0.005+0.004 is 0.009, which is written as one cent (ValorAbsoluto(1)).
    despesa(2, 102, 2, 3, d(31), 0.005 + 0.004,  // 0,01 gravado
            {{"PRODU", longa}, {"PROC", "7/2013"}, {"CONTRATO", "CT 02'X"}});
    despesa(3, 103, 3, 2, d(15), 99.99, {{"TPEM", "GL"}, {"PROCLIC", "5/2013"}, {"REFORCO", "N"}});
    despesa(4, 104, 6, 4, d(16), 10.00, {{"TPEM", "ES"}});
    // Fora: reforço, anulação, extraorçamentária, outra unidade, fevereiro, abril.
    despesa(10, 101, 1, 1, d(10), 200.00, {{"REFORCO", "S"}});
    despesa(11, 101, 1, 1, d(11), -100.00, {{"PKEMPA", 1}});
    despesa(12, 105, 4, 1, d(5), 50.00);
    despesa(13, 106, 5, 1, d(5), 50.00);
    despesa(14, 107, 1, 1, d(28, 2), 50.00);
    despesa(15, 108, 1, 1, d(1, 4), 50.00);
    gera("EMPENHO.TXT");

    CamposEmpenho e1;
    e1.nempg = "101"; e1.licitacao = "0012/13"; e1.valor = 150000; e1.descricao = "SERVICOS DE LIMPEZA";
    e1.data = "01032013"; e1.contrato = "CT 01/2013"; e1.nome = "LIMPEZA & CIA LTDA"; e1.documento = "11222333000181";
    e1.temContrato = "S"; e1.temLicitacao = "S";
    CamposEmpenho e2;
    // The line break vanishes without a space and the description is cut to 250 characters
    // (19+231), short of the 255-character field. A missing fund code gives blanks and a missing
    // document gives "11111111111". PROC "7/2013" becomes dispensa "0007/13".
    e2.unidade = " 305"; e2.nempg = "102"; e2.tipoProj = "3"; e2.projeto = "3"; e2.fonte = "    "; e2.valor = 1;
    e2.descricao = "LINHA UMLINHA DOIS " + QString(231, QChar('X')); e2.tipo = "1"; e2.data = "31032013";
    e2.contrato = "CT 02'X"; e2.nome = "SEM DOCUMENTO"; e2.documento = "11111111111"; e2.pessoa = "1";
    e2.orgao = " 203"; e2.dispensa = "0007/13"; e2.temContrato = "S";
    CamposEmpenho e3;
    // Tender 5/2013 has no CADLIC row yet is still written as "0005/13" with the flag "S"; only
    // the log records it. A fund with no row gives "   0", as does ficha 6's null fund.
    e3.nempg = "103"; e3.licitacao = "0005/13"; e3.tipoProj = "1"; e3.projeto = "1005"; e3.fonte = "   0";
    e3.valor = 9999; e3.tipo = "2"; e3.data = "15032013"; e3.nome = "JOSE DA SILVA"; e3.documento = "12345678909";
    e3.pessoa = "1"; e3.orgao = " 101"; e3.temLicitacao = "S";
    CamposEmpenho e4;
    e4.nempg = "104"; e4.tipoProj = ""; e4.projeto = ""; e4.fonte = "   0"; e4.valor = 1000; e4.tipo = "1";
    e4.data = "16032013"; e4.nome = "DOCUMENTO ERRADO"; e4.documento = "12345678900"; e4.pessoa = "1";
    confereArquivoNumerado("Empenho.txt", {e1.texto(), e2.texto(), e3.texto(), e4.texto()});

    EXPECT_EQ(status("Empenho.txt"), "2");
    const QString fornecedores = "INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"FORNECEDORES\"";
    // A wrong CPF is still written digit by digit, as for empenho 104, and is reported the same
    // way as a missing one.
    EXPECT_EQ(entradasLog(),
              QStringList({"40|EMPENHOS|(FORN. 3 - EMP. 102)|CPF/CNPJ INVALIDO|" + fornecedores,
                           "40|EMPENHOS|(COD. CT 02'X - EMP. 102)|NUMERO DO CONTRATO NAO ENCONTRADO|INFORME NO MODULO "
                           "CONTAS MENU \"CADASTRO AUXILIARES\" - \"CONTRATOS\"",
                           "40|EMPENHOS|(COD. 5/2013 - EMP. 103)|NUMERO DA LICITACAO NAO ENCONTRADO|INFORME NO "
                           "MODULO COMPRAS MENU \"LICITACOES\"",
                           "40|EMPENHOS|(FORN. 4 - EMP. 104)|CPF/CNPJ INVALIDO|" + fornecedores}));
}

TEST_F(Empenhos, CodigoExisteComoNoBanco) {
    // Brancos à direita não contam (como no "=" do banco); maiúsculas e minúsculas contam.
    insere("CONTRATOS", {{"CODIGO", "CT 03/2013  "}, {"EMPRESA", 1}});
    // The stored "CT 03/2013  " and the PROCLIC "12/2013 " both match despite their trailing
    // spaces, so only empenho 202 logs.
    despesa(1, 201, 1, 2, d(5), 1.00, {{"CONTRATO", "CT 03/2013"}, {"PROCLIC", "12/2013 "}});
    despesa(2, 202, 1, 2, d(5), 1.00, {{"CONTRATO", "ct 01/2013"}});
    gera("EMPENHO.TXT");
    EXPECT_EQ(entradasLog(), QStringList({"40|EMPENHOS|(COD. ct 01/2013 - EMP. 202)|NUMERO DO CONTRATO NAO ENCONTRADO|"
                                          "INFORME NO MODULO CONTAS MENU \"CADASTRO AUXILIARES\" - \"CONTRATOS\""}));
}

TEST_F(Empenhos, FevereiroEMesSemEmpenho) {
    despesa(1, 301, 1, 2, d(28, 2), 1.00);
    despesa(2, 302, 1, 2, d(1, 3), 1.00);
    // Setting the month to February keeps empenho 301 and drops 302, and moves the period field to
    // "201302".
    mes(2);
    gera("EMPENHO.TXT");
    ASSERT_EQ(detalhes("Empenho.txt").size(), 1);
    EXPECT_EQ(detalhes("Empenho.txt")[0].mid(9, 10), Dir("301", 10));
    EXPECT_EQ(detalhes("Empenho.txt")[0].mid(362, 8), "28022013");
    EXPECT_EQ(detalhes("Empenho.txt")[0].mid(436, 6), "201302");
}

TEST_F(Empenhos, MesSemEmpenhoNaoDeixaArquivo) {
    despesa(1, 301, 1, 2, d(31), 1.00);
    mes(4);
    gera("EMPENHO.TXT");
    EXPECT_FALSE(existe("Empenho.txt"));
    // With no empenho in April no file is left, and the status is "3" rather than "2".
    EXPECT_EQ(status("Empenho.txt"), "3");
}

// Textos que a base de um cliente pode ter e a da suíte não. Um emoji numa coluna UTF8 é um só
// "?" no arquivo e o registro mantém o tamanho do leiaute.
TEST_F(Empenhos, EmojiNumaColunaUtf8) {
    // ALTER ... TYPE não troca o conjunto de caracteres: a coluna é refeita.
    executa("ALTER TABLE DESFOR DROP NOME");
    // The column is dropped and added back, and only then is fornecedor 5 inserted into it.
    executa("ALTER TABLE DESFOR ADD NOME VARCHAR(80) CHARACTER SET UTF8");
    fornecedor(5, QString::fromUtf8("Padaria P\xC3\xA3o \xF0\x9F\x8D\x9E Quente"), "11.222.333/0001-81");
    despesa(1, 101, 1, 5, d(1), 10.00, {{"PRODU", "Paes"}});
    gera("EMPENHO.TXT");
    CamposEmpenho e;
    e.nempg = "101"; e.valor = 1000; e.descricao = "PAES"; e.tipo = "1"; e.data = "01032013";
    e.nome = "PADARIA PAO ? QUENTE"; e.documento = "11222333000181";
    confereArquivoNumerado("Empenho.txt", {e.texto()});
    // Nothing is logged for the replaced character, so the status is "1".
    EXPECT_EQ(status("Empenho.txt"), "1");
}

// Uma descrição mais longa que os 8.191 caracteres que a conexão entrega numa coluna mais larga
// que a da suíte: lida e cortada ao campo, sem parar a geração.
TEST_F(Empenhos, DescricaoMaisLongaQueAConexaoEntrega) {
    // The wider column lets the UPDATE below store more than 9000 characters.
    executa("ALTER TABLE DESPES ALTER PRODU TYPE VARCHAR(20000)");
    despesa(1, 101, 1, 1, d(1), 10.00);
    // Gravado pelo próprio banco, em WIN1252, como a suíte grava: ligado pela conexão UTF8 do
    // teste, o texto também pararia nos 8.191 caracteres.
    executa("UPDATE DESPES SET PRODU = _WIN1252 'Inicio ' || RPAD(_WIN1252 '', 9000, _WIN1252 'y') || "
            "_WIN1252 ' fim' WHERE PKEMP = 1");
    despesa(2, 102, 1, 1, d(2), 20.00, {{"PRODU", "Curta"}});
    gera("EMPENHO.TXT");
    CamposEmpenho e1;
    // The stored text is "Inicio " plus 9000 y's plus " fim". Only its first 250 characters reach
    // the record: 7 + 243.
    e1.nempg = "101"; e1.valor = 1000; e1.descricao = "INICIO " + QString(243, QChar('Y')); e1.tipo = "1";
    e1.data = "01032013"; e1.nome = "LIMPEZA & CIA LTDA"; e1.documento = "11222333000181";
    CamposEmpenho e2 = e1;
    e2.nempg = "102"; e2.valor = 2000; e2.descricao = "CURTA"; e2.data = "02032013";
    confereArquivoNumerado("Empenho.txt", {e1.texto(), e2.texto()});
}

// MOVEMP: UG, unidade N(4), empenho N(10), ano N(4), órgão N(4), tipo X(1), data D(8), valor V(16),
// descrição X(255).
QString Mov(const QString& unidade, const QString& nempg, const QString& tipo, const QString& data, qint64 valor,
            const QString& descricao, const QString& orgao = " 201") {
    // Builds one expected MOVEMP line. Body defaults to " 201", and the February empenho passes "
    // 203" from ficha 2.
    return "1" + QString(" 123") + unidade + Dir(nempg, 10) + "2013" + orgao + tipo + data + ValorAbsoluto(valor) +
           Esq(descricao, 255);
}

// Reinforcements of the same empenho on the same day are summed: 200+50 gives 25000.
TEST_F(Empenhos, ReforcosEAnulacoes) {
    despesa(1, 101, 1, 1, d(1), 1500.00, {{"PRODU", "Original"}});
    despesa(2, 101, 1, 1, d(10), 200.00, {{"REFORCO", "S"}, {"PRODU", "Original"}});
    despesa(3, 101, 1, 1, d(10), 50.00, {{"REFORCO", "S"}, {"PRODU", "Original"}});   // mesmo dia: somado
    // The annulment is reported under the annulled empenho, 101, with type "D", the absolute
    // amount, and the description of the original.
    despesa(4, 999, 1, 1, d(20), -1500.00, {{"PKEMPA", 1}});                           // anula o 101
    despesa(5, 90, 2, 1, d(10, 2), 10.00, {{"PRODU", "De fevereiro"}});                // empenho de fevereiro
    despesa(6, 90, 2, 1, d(31), 5.00, {{"REFORCO", "S"}, {"PRODU", "De fevereiro"}});  // reforço em março
    despesa(7, 101, 1, 1, d(1, 4), 9.00, {{"REFORCO", "S"}, {"PRODU", "Original"}});  // abril
    despesa(8, 106, 5, 1, d(10), 9.00, {{"REFORCO", "S"}});                            // outra unidade
    despesa(9, 107, 4, 1, d(10), 9.00, {{"REFORCO", "S"}});                            // extraorçamentária
    gera("MOVEMP.TXT");
    confereArquivoNumerado("MovEmp.txt", {Mov(" 305", "90", "A", "31032013", 500, "DE FEVEREIRO", " 203"),
                                          Mov(" 201", "101", "A", "10032013", 25000, "ORIGINAL"),
                                          Mov(" 201", "101", "D", "20032013", 150000, "ORIGINAL")});
    // The March reinforcement of empenho 90 appears in MOVEMP but not here, since 90 was issued in
    // February.
    gera("EMPENHO.TXT");  // o reforço do empenho de fevereiro não é empenho do mês
    ASSERT_EQ(detalhes("Empenho.txt").size(), 1);
    EXPECT_EQ(detalhes("Empenho.txt")[0].mid(9, 10), Dir("101", 10));
}

// LIQEMP: unidade N(4), empenho N(10), UG, data D(8), valor V(16), ano, período, órgão N(4), zero N(10).
QString Liq(const QString& nempg, const QString& data, qint64 valor, const QString& unidade = " 201",
            const QString& orgao = " 201") {
    // Unlike the other layouts, the unit comes before the management unit here, and the record
    // ends with a zero N(10).
    return "1" + unidade + Dir(nempg, 10) + " 123" + data + ValorAbsoluto(valor) + "2013" + "201303" + orgao +
           Dir("0", 10);
}

// Notes are summed per empenho and day: 100.10+50.20 on day 5 gives 15030. Negative notes,
// February notes, extrabudgetary fichas and the other unit are left out. The chamber's empenho 102
// is kept with body " 101".
TEST_F(Empenhos, LiquidacoesSomadasPorDia) {
    despesa(1, 101, 1, 1, d(1), 1500.00);
    despesa(2, 102, 3, 1, d(1), 100.00);  // câmara
    despesa(3, 103, 4, 1, d(1), 100.00);  // extraorçamentária
    despesa(4, 104, 5, 1, d(1), 100.00);  // outra unidade
    int id = 0;
    const auto nota = [&](int pkemp, const QDate& data, const QVariant& valor) {
        insere("NOTA", {{"IDNOTA", ++id}, {"PKEMP", pkemp}, {"NOTA", "000000000001"}, {"DTLAN", data}, {"VALOR", valor}});
    };
    nota(1, d(5), 100.10);
    nota(1, d(5), 50.20);
    nota(1, d(6), 20.00);
    nota(1, d(7), -10.00);      // estorno: fica de fora
    nota(1, d(31), 1.00);
    nota(1, d(28, 2), 1.00);
    nota(2, d(5), 30.00);
    nota(3, d(5), 30.00);
    nota(4, d(5), 30.00);
    gera("LIQEMP.TXT");
    confereArquivoSemOrdem("LiqEmp.txt", {Liq("101", "05032013", 15030), Liq("101", "06032013", 2000),
                                          Liq("101", "31032013", 100), Liq("102", "05032013", 3000, " 201", " 101")});
}

}  // namespace
