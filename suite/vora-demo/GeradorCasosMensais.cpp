// Casos de março para os arquivos das licitações, das alterações orçamentárias e da receita:
// cada código das tabelas de modalidade, critério e tipo de alteração aparece ao menos uma vez,
// com as datas nas bordas do mês, textos que a limpeza corta, fornecedores com CPF e sem
// documento (registrados no log) e uma arrecadação de soma negativa.
#include "GeradorDemo.h"

#include "ModeloDemo.h"

#include "funcoes/Erro.h"

void GeradorDemo::geraCasosMensais()
{
    // ---- Licitações homologadas em março, uma por modalidade que ainda não aparece.
    struct Processo {
        int numlic;
        const char* proclic;
        const char* modlic;
        const char* criterio;  // fora da tabela: acentuado, em minúsculas ou desconhecido
        QDate data, publicacao, adjudicacao, homologacao;
        const char* veiculo;
        const char* objeto;
        const char* numpro;    // nullptr: sem processo administrativo
        qint64 valor;          // centavos
    };
    const QString objetoLongo =
        T("Contratação de empresa especializada para prestação de serviços de manutenção preventiva e corretiva "
          "dos veículos da frota municipal, com fornecimento de peças genuínas ou originais, conforme o termo de "
          "referência \"Anexo I\" - lotes 1 a 4 - incluindo veículos leves, pesados, máquinas e motocicletas, "
          "pelo período de doze meses, prorrogável na forma da lei, para as secretarias de Educação, Saúde, "
          "Infraestrutura e Administração.");
    const Processo processos[] = {
        {20, "15/2013", "CCO2", "Melhor Tecnica", dia(2, 4), dia(2, 6), dia(2, 28), dia(3, 1),
         "Mural da Prefeitura", "Contratação de consultoria para o plano diretor.", "0070/2013", 8500000},
        {21, "16/2013", "CON4", "Tecnica e Preco", dia(2, 11), dia(2, 13), dia(3, 29), dia(3, 31),
         "Diário Oficial da União - Seção 3", "Projeto executivo do mercado municipal.", "0073/2013", 12000000},
        {22, "17/2013", "TOM6", "Menor Preço Global", dia(2, 18), dia(2, 20), dia(3, 12), dia(3, 14),
         "Diário Oficial do Município nº 1.220", nullptr, nullptr, 45000000},
        {23, "18/2013", "CON7", "menor preco global", dia(2, 19), dia(2, 21), dia(3, 13), dia(3, 15),
         "Diário Oficial do Município nº 1.221", "Reforma da escola 'Rui Barbosa'.", "0079/2013", 6200000},
        {24, "19/2013", "PE01", "Menor Preco Unitario", dia(3, 1), dia(3, 4), dia(3, 19), dia(3, 20),
         "Portal de compras", "Aquisição de medicamentos da farmácia básica.", "0082/2013", 9800000},
        {25, "20/2013", "CCO5", "Menor Preco Global", dia(3, 2), dia(3, 31), dia(3, 30), dia(3, 31),
         "Diário Oficial do Município nº 1.245", "Serviços de transporte escolar - zona rural.", "0085/2013",
         31000000},
        // Modalidade que a tabela do tribunal não conhece, sem data de publicação.
        {26, "21/2013", "RDC1", "Menor Preco Global", dia(3, 5), QDate(), dia(3, 22), dia(3, 25), "", nullptr,
         "0088/2013", 1500000},
        // Homologada em 1º de abril: fica para o mês seguinte.
        {27, "22/2013", "PP01", "Menor Preco Unitario", dia(3, 8), dia(3, 11), dia(3, 28), dia(4, 1),
         "Diário Oficial do Município nº 1.240", "Aquisição de pneus.", "0091/2013", 2400000},
    };
    for (const Processo& p : processos)
        tabela(QStringLiteral("CADLIC"))
            .insere({p.numlic, L(p.proclic), L(p.modlic), T(p.criterio), DataOuNula(p.publicacao),
                     TextoOuNulo(T(p.veiculo)), TextoOuNulo(T(p.veiculo)), p.objeto ? T(p.objeto) : objetoLongo,
                     p.numpro ? QVariant(L(p.numpro)) : QVariant(), p.data, Dinheiro(p.valor),
                     DataOuNula(p.adjudicacao), DataOuNula(p.homologacao)});

    // Pessoas físicas: um convidado com CPF e um participante sem documento, que só PARTLIC
    // registra no log.
    int id = 1000;
    const int jose = m_fornecedor.value(QStringLiteral("JOSE"));
    const int semDocumento = m_fornecedor.value(QStringLiteral("SEM_DOCUMENTO"));
    const int autopecas = m_fornecedor.value(QStringLiteral("AUTOPECAS"));
    if (!jose || !semDocumento || !autopecas)
        throw Erro(QStringLiteral("Fornecedores dos casos de licitação inexistentes no gerador."));
    tabela(QStringLiteral("PROLIC")).insere({20, jose, T("José Carlos de Jesus Santos"), QStringLiteral("A")});
    tabela(QStringLiteral("PROLIC")).insere({20, semDocumento, T("Antônio Ferreira da Silva"), QVariant()});
    tabela(QStringLiteral("CADPRO")).insere({++id, 20, L("EXP-001"), jose, 1, 1.0, Dinheiro(8500000), 1});
    tabela(QStringLiteral("PROLIC")).insere({22, autopecas, T("Auto Peças Sertão Ltda"), QStringLiteral("A")});
    tabela(QStringLiteral("CADPRO")).insere({++id, 22, L("COMB-002"), autopecas, 1, 10.5, Dinheiro(1250), QVariant()});

    // ---- Alterações orçamentárias de março: um decreto no último dia do mês, cada tipo.
    tabela(QStringLiteral("CADDECRETO"))
        .insere({QStringLiteral("041/2013"), dia(3, 31),
                 T("Abre créditos adicionais \"suplementares\" e especiais - remanejamentos,\r\ntransposições e "
                   "transferências entre órgãos - conforme a Lei Orçamentária nº 528/2012, art. 5º.")});
    const Ficha* comDotacao = nullptr;
    const Ficha* cosip = nullptr;
    const Ficha* camara = nullptr;
    for (const Ficha& f : m_fichas) {
        if (f.extra)
            continue;
        if (f.empresa == 1 && f.dotac > 0 && f.fonte == QLatin1String("0001") && !comDotacao)
            comDotacao = &f;
        if (f.empresa == 1 && f.fonte == QLatin1String("0042") && !cosip)
            cosip = &f;
        if (f.empresa == 2 && !camara)
            camara = &f;
    }
    if (!comDotacao || !cosip || !camara || !m_fichaPraca)
        throw Erro(QStringLiteral("Fichas dos casos de alteração inexistentes no gerador."));
    struct Alteracao {
        int ficha;
        const char* ie;
        QDate data;
        qint64 reais;
    };
    const Alteracao alteracoes[] = {
        {m_fichaPraca, "1", dia(3, 31), 40000},       // 4: suplementa ficha sem dotação
        {comDotacao->ficha, "2", dia(3, 31), 15000},  // 9
        {comDotacao->ficha, "3", dia(3, 31), 12000},  // 12
        {m_fichaPraca, "3", dia(3, 31), 8000},        // 10
        {comDotacao->ficha, "4", dia(3, 31), 5000},   // 15
        {m_fichaPraca, "4", dia(3, 31), 3000},        // 13
        {cosip->ficha, "8", dia(3, 31), 22000},       // 20, fonte sem código do tribunal
        {cosip->ficha, "9", dia(3, 31), -22000},      // 19
        {comDotacao->ficha, "7", dia(3, 31), 1000},   // fora da tabela: tipo em branco
        {camara->ficha, "1", dia(3, 31), 9000},       // outra unidade gestora: não sai
    };
    int idAlteracao = 100;
    for (const Alteracao& a : alteracoes)
        tabela(QStringLiteral("DESALD"))
            .insere({++idAlteracao, a.ficha, L(a.ie), QStringLiteral("041/2013"), a.data, Dinheiro(a.reais * 100)});

    // ---- Receita: devolução de ISS num dia sem recolhimento, soma negativa no dia.
    const int iss = fichaReceita(1, QStringLiteral("1113.05.01.00"));
    QString contaIss;
    for (const FichaReceita& r : m_fichasReceita)
        if (r.ficha == iss)
            contaIss = r.conta;
    arrecada(iss, contaIss, dia(3, 1), -8000, 0, 0, T("Restituição de ISS pago em duplicidade"));
}
