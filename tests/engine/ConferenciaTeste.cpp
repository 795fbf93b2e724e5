// A conferência de pastas: cada defeito feito à mão numa pasta de janeiro sem defeitos é achado
// com o arquivo, o registro e o campo; as referências viram erro só quando o mês em que o dono
// estaria foi dado; e o que não é um TXT do SIGA vira achado, sem queda e sem nada gravado.
#include "apoio/ApoioConferencia.h"
#include "apoio/apoio.h"
#include "siga/engine/Conferencia.h"
#include "siga/engine/Leiaute.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace ApoioConferencia;

namespace {

// Um achado como o teste o espera: onde e um trecho do erro.
struct Esperado {
    Regra regra;
    Gravidade gravidade;
    const char* arquivo;
    qint64 registro;
    int campo;
    const char* trecho;
};

::testing::AssertionResult Tem(const ResultadoConferencia& r, const Esperado& e) {
    QStringList vistos;
    for (const Achado& a : r.achados) {
        if (a.regra == e.regra && a.gravidade == e.gravidade && a.arquivo == QString::fromLatin1(e.arquivo) &&
            a.registro == e.registro && a.campo == e.campo && a.erro.contains(QString::fromUtf8(e.trecho)))
            return ::testing::AssertionSuccess();
        vistos << QStringLiteral("%1 %2 %3 reg %4 campo %5: %6")
                      .arg(TextoGravidade(a.gravidade), NomeRegra(a.regra), a.arquivo)
                      .arg(a.registro)
                      .arg(a.campo)
                      .arg(a.erro);
    }
    return ::testing::AssertionFailure() << "não achado; os achados foram:\n" << vistos.join('\n').toStdString();
}

QString Achados(const ResultadoConferencia& r) {
    QStringList s;
    for (const Achado& a : r.achados)
        s << QStringLiteral("%1 %2 %3 reg %4: %5").arg(TextoGravidade(a.gravidade), NomeRegra(a.regra), a.arquivo).arg(a.registro).arg(a.erro);
    return s.join('\n');
}

// Os nomes, tamanhos e conteúdos de tudo numa pasta.
QMap<QString, QByteArray> Conteudo(const QString& pasta) {
    QMap<QString, QByteArray> m;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        QFile f(c);
        m[c] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<pasta>");
    }
    return m;
}

}  // namespace

// Um defeito por regra, feito à mão na pasta de janeiro, achado no arquivo, registro e campo.
TEST(Conferencia, CadaDefeitoEAchadoOndeEsta) {
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath("2013-01");
    {
        PastaMes limpa;
        limpa.grava(pasta);
        const ResultadoConferencia r = ConferePastas({pasta});
        ASSERT_EQ(r.erros + r.avisos, 0) << Achados(r).toStdString();
        EXPECT_EQ(r.referencias, QStringList{"2013/01"});
        EXPECT_EQ(r.arquivos, 3);
    }
    using Linhas = QMap<QString, QList<QByteArray>>;
    // Um defeito muda os dados (antes de montar as linhas) ou as linhas já montadas.
    struct Caso {
        const char* defeito;
        std::function<void(PastaMes&)> dados;
        std::function<void(Linhas&)> linhas;
        Esperado esperado;
    } casos[] = {
        {"linha com um caractere a menos", {}, [](Linhas& l) { l["Empenho.txt"][2].remove(300, 1); },
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 3, 0, "LINHA COM 499 CARACTERES; O REGISTRO DE EMPENHO.TXT TEM 500"}},
        {"número de registro pulado", {}, [](Linhas& l) { l["Empenho.txt"][2].replace(490, 10, Dir("4", 10)); },
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 3, 29, "REGISTRO NÚMERO 4 DEPOIS DO 2: FALTA O 3"}},
        {"registro final com um a mais", {}, [](Linhas& l) { l["LiqEmp.txt"][2] = "9" + Dir("4", 10); },
         {Regra::Moldura, Gravidade::Erro, "LiqEmp.txt", 3, 0, "O REGISTRO FINAL DIZ 4 REGISTROS; O ARQUIVO TEM 3"}},
        {"letra num campo numérico", [](PastaMes& p) { p.liquidacao.detalhes[0][3] = Dir("1O1", 10); }, {},
         {Regra::Campos, Gravidade::Erro, "LiqEmp.txt", 2, 3, "CARACTERE QUE NÃO É DÍGITO EM CAMPO NUMÉRICO N(10)"}},
        {"31/02", [](PastaMes& p) { p.liquidacao.detalhes[0][5] = "31022013"; }, {},
         {Regra::Campos, Gravidade::Erro, "LiqEmp.txt", 2, 5, "DATA INEXISTENTE"}},
        {"pagamento de um empenho que não está em pasta nenhuma", [](PastaMes& p) { p.pagamento.detalhes[0][4] = Dir("999", 10); }, {},
         {Regra::Referencias, Gravidade::Erro, "PagEmp2.txt", 2, 4, "EMPENHO 999 NÃO ESTÁ EM EMPENHO.TXT DE NENHUMA DAS PASTAS"}},
        {"pagamento acima da liquidação", [](PastaMes& p) { p.pagamento.detalhes[0][7] = Valor(70000); }, {},
         {Regra::Somas, Gravidade::Erro, "PagEmp2.txt", 2, 7, "EMPENHO 101: PAGO 700,00 MAIOR QUE O LIQUIDADO 600,00"}},
        {"arquivo de outra unidade gestora", [](PastaMes& p) { p.liquidacao.unidade = "1102"; }, {},
         {Regra::Moldura, Gravidade::Erro, "LiqEmp.txt", 1, 7, "ARQUIVO DA UNIDADE GESTORA 1102; OS DEMAIS ARQUIVOS DA PASTA SÃO DA 1101"}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.defeito);
        const QString p = tmp.filePath(QString::number(++n));
        PastaMes mes;
        if (c.dados) c.dados(mes);
        Linhas linhas;
        for (const ArquivoTeste* a : {&mes.empenho, &mes.liquidacao, &mes.pagamento}) linhas[a->nome] = a->linhas();
        if (c.linhas) c.linhas(linhas);
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it) Grava(p, it.key(), Junta(it.value()));
        const ResultadoConferencia r = ConferePastas({p});
        EXPECT_TRUE(Tem(r, c.esperado));
        EXPECT_GT(r.erros, 0);
    }
}

// Uma referência que não está nas pastas é erro só quando todos os meses em que o dono poderia
// estar foram dados; senão é aviso ("não encontrado nas pastas dadas"). Um pagamento de restos a
// pagar (tipo 2) não é de um empenho do exercício e não é procurado.
TEST(Conferencia, ReferenciaEErroSoComOsMesesDoDonoDados) {
    QTemporaryDir tmp;
    const auto pastaDoMes = [&](const QByteArray& mes, const QString& nome, qint64 primeiro, qint64 segundo,
                                const std::function<void(PastaMes&)>& muda = {}) {
        PastaMes p(mes, primeiro, segundo);
        if (muda) muda(p);
        const QString caminho = tmp.filePath(nome);
        p.grava(caminho);
        return caminho;
    };
    const auto pagaOutro = [](qint64 empenho, const QByteArray& tipo = "1") {
        return [=](PastaMes& p) {
            p.pagamento.detalhes << std::map<int, QByteArray>{{4, Dir(QByteArray::number(empenho), 10)}, {7, Valor(100)}, {15, tipo}};
        };
    };
    const QString jan = pastaDoMes("01", "jan", 101, 102);
    const QString fev = pastaDoMes("02", "fev", 201, 202);
    const QString mar999 = pastaDoMes("03", "mar999", 301, 302, pagaOutro(999));
    const QString mar201 = pastaDoMes("03", "mar201", 301, 302, pagaOutro(201));
    const QString marRestos = pastaDoMes("03", "marRestos", 301, 302, pagaOutro(20120007, "2"));
    const QString jan201 = pastaDoMes("01", "jan201", 101, 102, pagaOutro(201));

    struct Caso {
        const char* descricao;
        QStringList pastas;
        int erros;
        int avisos;
    } casos[] = {
        {"março sozinho: o empenho pode estar em janeiro ou fevereiro", {mar999}, 0, 1},
        {"janeiro e março: falta fevereiro", {jan, mar999}, 0, 1},
        {"janeiro, fevereiro e março: não está em mês nenhum", {jan, fev, mar999}, 1, 0},
        {"empenho de fevereiro pago em março", {jan, fev, mar201}, 0, 0},
        {"empenho de fevereiro pago em janeiro: depois do pagamento não vale", {jan201, fev}, 1, 0},
        {"restos a pagar", {marRestos}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const ResultadoConferencia r = ConferePastas(c.pastas);
        int erros = 0, avisos = 0;
        for (const Achado& a : r.achados) {
            if (a.regra != Regra::Referencias) continue;
            (a.gravidade == Gravidade::Erro ? erros : avisos)++;
            EXPECT_EQ(a.arquivo, "PagEmp2.txt");
            EXPECT_EQ(a.registro, 3);
            EXPECT_EQ(a.campo, 4);
        }
        EXPECT_EQ(erros, c.erros) << Achados(r).toStdString();
        EXPECT_EQ(avisos, c.avisos) << Achados(r).toStdString();
    }
}

// O empenhado soma os reforços e desconta as anulações de MOVEMP, lidos como os leiautes os
// escrevem (o valor sem sinal e o tipo A ou D).
TEST(Conferencia, LiquidadoContraEmpenhadoComReforcosEAnulacoes) {
    QTemporaryDir tmp;
    for (const auto& [liquidado, erro] : {std::pair{qint64(90000), false}, std::pair{qint64(90001), true}}) {
        SCOPED_TRACE(liquidado);
        const QString pasta = tmp.filePath(QString::number(liquidado));
        PastaMes p;
        p.liquidacao.detalhes[0][6] = Valor(liquidado);
        ArquivoTeste mov{"MovEmp.txt"};
        mov.detalhes = {{{4, Dir("101", 10)}, {7, "A"}, {9, Valor(20000)}}, {{4, Dir("101", 10)}, {7, "D"}, {9, Valor(30000)}}};
        p.grava(pasta);
        Grava(pasta, mov.nome, Junta(mov.linhas()));
        const ResultadoConferencia r = ConferePastas({pasta});
        if (erro)
            EXPECT_TRUE(Tem(r, {Regra::Somas, Gravidade::Erro, "LiqEmp.txt", 2, 6,
                                "EMPENHO 101: LIQUIDADO 900,01 MAIOR QUE O EMPENHADO 900,00 (EMPENHO 1000,00, REFORÇOS 200,00, "
                                "ANULAÇÕES 300,00)"}));
        else
            EXPECT_EQ(r.erros, 0) << Achados(r).toStdString();
    }
}

// Arquivos que este programa não escreveria: cada um vira achados, nada cai e nada é gravado
// na pasta conferida.
TEST(Conferencia, EntradasRuinsViramAchadosSemGravarNada) {
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath("ruim");
    PastaMes base;
    const QByteArray empenho = Junta(base.empenho.linhas());
    QByteArray binario;
    for (quint32 i = 0; i < 300000; ++i) binario += char((i * 7919u) % 256u);
    struct Caso {
        const char* descricao;
        const char* nome;
        QByteArray bytes;
        Esperado esperado;
    } casos[] = {
        {"fim de linha só LF", "Empenho.txt", QByteArray(empenho).replace("\r\n", "\n"),
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 1, 0, "LINHA TERMINADA SÓ POR LF"}},
        {"fim de linha só CR", "Empenho.txt", QByteArray(empenho).replace("\r\n", "\r"),
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 2, 0, "LINHA TERMINADA SÓ POR CR"}},
        {"texto em UTF-8", "Empenho.txt", QByteArray(empenho).replace("PREFEITURA MUNICIPAL DE TESTE ", "PREFEITURA MUNICIPAL DE TÉSTE"),
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 1, 0, "TEXTO EM UTF-8"}},
        {"última linha cortada", "Empenho.txt", empenho.left(empenho.size() - 700),
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 2, 0, "ARQUIVO SEM O REGISTRO FINAL"}},
        {"arquivo vazio", "Empenho.txt", QByteArray(), {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 0, 0, "ARQUIVO VAZIO"}},
        {"binário com nome .txt", "Empenho.txt", binario,
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 1, 1, "A PRIMEIRA LINHA NÃO É UM CABEÇALHO"}},
        {"linha sem quebra maior que o bloco de leitura", "Empenho.txt", QByteArray(3 << 20, 'A'),
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 1, 0, "LINHA COM 3145728 CARACTERES SEM QUEBRA"}},
        {"tabulação num campo", "Empenho.txt", QByteArray(empenho).replace(empenho.indexOf("\r\n") + 2 + 200, 1, "\t"),
         {Regra::Moldura, Gravidade::Erro, "Empenho.txt", 2, 13, "CARACTERE DE CONTROLE (CÓDIGO 9) NA POSIÇÃO 201"}},
        {"nome desconhecido", "Extrato.txt", empenho,
         {Regra::Moldura, Gravidade::Aviso, "Extrato.txt", 0, 0, "ARQUIVO DESCONHECIDO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        QDir(pasta).removeRecursively();
        Grava(pasta, QString::fromLatin1(c.nome), c.bytes);
        const QMap<QString, QByteArray> antes = Conteudo(tmp.path());
        const ResultadoConferencia r = ConferePastas({pasta});
        EXPECT_TRUE(Tem(r, c.esperado));
        EXPECT_EQ(Conteudo(tmp.path()), antes);
        // A mesma pasta dá os mesmos achados, na mesma ordem.
        EXPECT_EQ(Achados(ConferePastas({pasta})), Achados(r));
    }
}

// Pastas que não podem ser lidas (inexistente, um arquivo no lugar da pasta) são achados e a
// conferência das demais continua.
TEST(Conferencia, PastaIlegivelNaoParaAsOutras) {
    QTemporaryDir tmp;
    const QString boa = tmp.filePath("boa");
    PastaMes().grava(boa);
    Grava(tmp.path(), "arquivo", "x");
    const ResultadoConferencia r = ConferePastas({tmp.filePath("nao-existe"), boa, tmp.filePath("arquivo")});
    EXPECT_EQ(r.pastasIlegiveis, (QStringList{tmp.filePath("nao-existe"), tmp.filePath("arquivo")}));
    EXPECT_EQ(r.arquivos, 3);
    EXPECT_EQ(r.erros, 2) << Achados(r).toStdString();
    EXPECT_TRUE(r.achados[0].erro.contains("NÃO EXISTE"));
    EXPECT_TRUE(r.achados[1].erro.contains("NÃO É UMA PASTA"));
}
