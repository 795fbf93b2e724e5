// Casos de março para os arquivos da execução que o movimento comum não produz: lançamentos
// de abertura e de encerramento no mês (MovConta), pendências do extrato fora do livro e
// cheque antigo não compensado (Concilia), contrato com apóstrofo no código (Empenho), nota
// paga em várias linhas do mesmo dia (NotaFisc), folha global paga sem documento (PagEmp2,
// FolhaPgt), pagamento de ficha extraorçamentária sem conta contábil (PagRetencao) e caução
// devolvida a pessoa física (PagExtraorc).
//
// Roda depois de todas as outras áreas e não sorteia nada: as linhas das demais áreas, e os
// arquivos que elas produzem, ficam como estavam.
#include "GeradorDemo.h"

#include "funcoes/Erro.h"

void GeradorDemo::geraCasosExecucaoDeMarco()
{
    auto codif = [&](const char* chave) { return m_fornecedor.value(QString::fromLatin1(chave)); };
    auto primeiraFicha = [&](int empresa, const char* catec) -> const Ficha& {
        for (const Ficha& f : m_fichas)
            if (f.empresa == empresa && !f.extra && f.catec == QLatin1String(catec))
                return f;
        throw Erro(QStringLiteral("Sem ficha %1 da entidade %2 no gerador.").arg(QLatin1String(catec)).arg(empresa));
    };

    // Abertura (IE 1) e encerramento (IE 40) lançados em março: reclassificação de restos a
    // pagar e o seu estorno no último dia do mês.
    partida(1, QStringLiteral("212210100"), QStringLiteral("212110100"), dia(3, 31), 1, 215000,
            T("Ajuste de saldo de abertura - reclassificação de restos a pagar"));
    partida(1, QStringLiteral("212110100"), QStringLiteral("212210100"), dia(3, 31), 40, 35000,
            T("Estorno parcial do ajuste de saldo de abertura"));

    // Lançamentos do extrato que o livro ainda não tem: tarifa (débito do banco) e rendimento
    // (crédito do banco), conciliados só em abril.
    caixa(QStringLiteral("12345-6"), dia(3, 29), QString(), T("Tarifa de manutenção de conta - março/2013"), 4590, 0, 5,
          QStringLiteral("EXTRATO"));
    caixa(QStringLiteral("12345-6"), dia(3, 29), QString(), T("Rendimento de aplicação automática"), 0, 1234, 5,
          QStringLiteral("EXTRATO"));

    // Cheque de fevereiro que o banco não compensou até o fim de março.
    const Ficha& material = primeiraFicha(1, "3.3.90.30.00");
    const Empenho carnes = empenha(material, codif("GRAFICA"), dia(2, 18), 420000, QStringLiteral("OR"),
                                   T("Impressão dos carnês do IPTU 2013"), QString(), QStringLiteral("6/2013"));
    liquida(carnes, dia(2, 20), carnes.valor, QStringLiteral("000000003391"), QStringLiteral("1"));
    paga({{&carnes, carnes.valor, 1, {}}}, dia(2, 22), contaPagadora(material), cheque(),
         T("Pagamento do empenho nº %1").arg(carnes.nempg), -1);

    // Contrato citado com apóstrofo no código, que não existe no cadastro.
    empenha(material, codif("GRAFICA"), dia(3, 18), 128000, QStringLiteral("OR"), T("Impressão de formulários contínuos"),
            QString(), QStringLiteral("21/2013"), QStringLiteral("CT 07'2013"));

    // Nota de 750,00 paga numa ordem rateada em três linhas do mesmo empenho e dia.
    const Ficha& servicos = primeiraFicha(1, "3.3.90.39.00");
    const Empenho exames = empenha(servicos, codif("CLINICA"), dia(3, 19), 75000, QStringLiteral("OR"),
                                   T("Exames admissionais dos aprovados no concurso"), QString(), QStringLiteral("22/2013"));
    liquida(exames, dia(3, 21), exames.valor, QStringLiteral("000000004455"), QStringLiteral("1"));
    paga({{&exames, 25000, 1, {}}, {&exames, 30000, 1, {}}, {&exames, 20000, 1, {}}}, dia(3, 27),
         contaPagadora(servicos), cheque(), T("Pagamento do empenho nº %1").arg(exames.nempg), 3);

    // Folha complementar global, paga (subempenho 2) por crédito em conta sem documento.
    const Ficha& folha = primeiraFicha(1, "3.1.90.11.00");
    const Empenho plantoes = empenha(folha, codif("FOLHA"), dia(3, 25), 1200000, QStringLiteral("GL"),
                                     T("Folha complementar de março/2013 - plantões\r\nda Secretaria de Administração"));
    liquida(plantoes, dia(3, 26), 1200000, QStringLiteral("000000000000"), QString());
    paga({{&plantoes, 1200000, 2, {}}}, dia(3, 28), contaPagadora(folha), QString(),
         T("Pagamento do empenho nº %1").arg(plantoes.nempg), 1);

    // Ficha extraorçamentária sem conta contábil: o pagamento vai para PagRetencao.
    Ficha semConta;
    semConta.ficha = 9006;
    semConta.empresa = 1;
    semConta.codlo = QStringLiteral("020201");
    semConta.poder = QStringLiteral("02");
    semConta.orgao = QStringLiteral("02");
    semConta.unidade = QStringLiteral("01");
    semConta.fonte = QStringLiteral("0001");
    semConta.extra = true;
    semConta.criacao = dia(3, 1);
    tabela(QStringLiteral("DESDIS"))
        .insere({semConta.ficha, semConta.empresa, semConta.poder, semConta.orgao, semConta.unidade, semConta.codlo,
                 QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                 QVariant(), QVariant(), QVariant(), semConta.fonte, QVariant(), QStringLiteral("S"), QVariant(),
                 QVariant(), QVariant(), semConta.criacao});
    const Empenho deposito = empenha(semConta, codif("SERVIDOR"), dia(3, 12), 38000, QStringLiteral("OR"),
                                     T("Devolução de depósito em garantia"));
    paga({{&deposito, deposito.valor, 1, {}}}, dia(3, 14), contaPagadora(semConta), QString(),
         T("Pagamento do empenho nº %1").arg(deposito.nempg), 2);

    // Caução (3237) devolvida a pessoa física, por cheque.
    const Empenho caucao = empenha(fichaDe(9002), codif("JOSE"), dia(3, 21), 64000, QStringLiteral("OR"),
                                   T("Devolução de caução - convite 2/2012"));
    paga({{&caucao, caucao.valor, 1, {}}}, dia(3, 25), contaPagadora(*caucao.ficha), cheque(),
         T("Pagamento do empenho nº %1").arg(caucao.nempg), 4);
}
