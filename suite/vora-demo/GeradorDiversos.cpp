// Compras, contratos, convênios, obras, patrimônio, frota e almoxarifado.
#include "GeradorDemo.h"

#include "ModeloDemo.h"

#include "funcoes/Erro.h"

#include <QSqlError>
#include <QSqlQuery>

// ------------------------------------------------------------------------------------------
// Licitações

void GeradorDemo::geraLicitacoes()
{
    // Each table is declared with its column list through define before any row goes into it, and
    // the values passed to insere line up with that list by position, so CADEST rows carry exactly
    // three values.
    define(QStringLiteral("CADEST"), {"CADPRO", "DISC1", "UNID1"});
    // The material codes here are what CADPRO rows cite through Item.material, and geraFrota
    // reuses the COMB codes and EXP-001 in its requisition items, so renaming a code here breaks
    // those references.
    static const struct {
        const char* codigo;
        const char* descricao;
        const char* unidade;
    } materiais[] = {
        {"MER-001", "Arroz parboilizado tipo 1, pacote de 1 kg", "KG"},
        {"MER-002", "Feijão carioca tipo 1, pacote de 1 kg", "KG"},
        {"MER-003", "Óleo de soja refinado, garrafa de 900 ml", "UN"},
        {"MER-004", "Açúcar cristal, pacote de 2 kg", "PCT"},
        {"HRT-001", "Banana prata de primeira", "KG"},
        {"HRT-002", "Tomate salada de primeira", "KG"},
        {"COMB-001", "Gasolina comum", "LT"},
        {"COMB-002", "Óleo diesel S10", "LT"},
        {"COMB-003", "Etanol hidratado", "LT"},
        {"OBR-001", "Pavimentação em paralelepípedo, inclusive colchão de areia", "M2"},
        {"OBR-002", "Meio-fio de concreto pré-moldado, assentado", "M"},
        {"EXP-001", "Papel A4 75 g/m², resma com 500 folhas", "RESMA"},
        {"EXP-002", "Toner para impressora laser - preto", "UN"},
        {"INF-001", "Microcomputador desktop - processador de 4 núcleos, 4 GB", "UN"},
        {"INF-002", "Impressora multifuncional laser monocromática", "UN"},
        {"GRF-001", "Impressão de carnês do IPTU - 4 vias", "MIL"},
    };
    // One CADEST row per material, in array order; the description is passed through T and the
    // code and unit through L.
    for (const auto& m : materiais)
        tabela(QStringLiteral("CADEST")).insere({L(m.codigo), T(m.descricao), L(m.unidade)});

    // CADLIC has thirteen columns, matched one for one by the thirteen values built for each
    // process in the loop below.
    define(QStringLiteral("CADLIC"), {"NUMLIC", "PROCLIC", "MODLIC", "DISCR7", "DTPUB", "NROPUBL", "NOMPUBL", "DISCR",
                                      "NUMPRO", "DATAE", "VALOR", "DTADJ", "DTHOM"});
    // CADPRO holds one row per item per bidder, not per material, so a process with two items and
    // two bidders yields four rows; ID is a running number across all processes.
    define(QStringLiteral("CADPRO"), {"ID", "NUMLIC", "CADPRO", "CODIF", "ITEM", "QUAN1", "VAUN1", "SUBEM"});
    define(QStringLiteral("PROLIC"), {"NUMLIC", "CODIF", "NOME", "STATUS"});

    // Quantities may be fractional (4000.5, 12500.5), and preco is the winning price in cents; the
    // other bidders' prices are derived from it in the loop.
    struct Item {
        const char* material;
        double quantidade;
        qint64 preco;  // centavos, do vencedor
    };
    // licitantes and situacao are parallel: situacao[l] is read for every index of licitantes, so
    // both vectors must have the same length. Missing adjudication or homologation dates are left
    // as a default QDate and pass through DataOuNula on insert.
    struct Processo {
        int numlic;
        const char* proclic;
        const char* modlic;
        const char* criterio;
        QDate data, publicacao, adjudicacao, homologacao;
        const char* veiculo;
        const char* objeto;
        QVector<Item> itens;
        QVector<const char*> licitantes;  // o primeiro vence
        QVector<char> situacao;           // STATUS de cada licitante em PROLIC
    };
    // Processes are not in numlic order. The first one uses an explicit date from the previous
    // year while the rest use dia, and the last has no items or bidders, so it yields only a
    // CADLIC row with a zero total.
    const QVector<Processo> processos = {
        {7, "12/2012", "TOM3", "Menor Preco Global", QDate(2012, 11, 10), QDate(2012, 11, 14), QDate(2012, 12, 7),
         QDate(2012, 12, 10), "Diário Oficial do Município nº 1.180",
         "Contratação de empresa para coleta de lixo e limpeza urbana.", {}, {"LIMPEZA"}, {'A'}},
        {1, "2/2013", "PE01", "Menor Preco Unitario", dia(1, 3), dia(1, 8), dia(1, 25), dia(1, 28),
         "Diário Oficial do Município nº 1.204",
         "Registro de preços para aquisição de material de expediente para as secretarias municipais.",
         {{"EXP-001", 1200, 1890}, {"EXP-002", 80, 28900}}, {"PAPELARIA", "GRAFICA"}, {'A', 'A'}},
        {2, "3/2013", "PP01", "Menor Preco Unitario", dia(1, 10), dia(1, 14), dia(1, 29), dia(1, 31),
         "Diário Oficial do Município nº 1.207", "Fornecimento de combustíveis para a frota municipal.",
         {{"COMB-001", 24000, 295}, {"COMB-002", 36000, 245}, {"COMB-003", 5000, 215}}, {"POSTO"}, {'A'}},
        {3, "5/2013", "PP01", "Menor Preco Unitario", dia(2, 5), dia(2, 8), dia(3, 5), dia(3, 8),
         "Diário Oficial do Município nº 1.215",
         "Aquisição de gêneros alimentícios para a merenda escolar - \"São João - Oeste\" e sede.\r\n"
         "Lote 1: não perecíveis. Lote 2: hortifrutigranjeiros.",
         {{"MER-001", 8000, 289}, {"MER-002", 6000, 545}, {"MER-003", 3000, 412}, {"MER-004", 2500, 515},
          {"HRT-001", 4000.5, 198}, {"HRT-002", 3500, 325}},
         {"ALIMENTOS", "HORTIFRUTI", "PAPELARIA"}, {'A', 'A', 'I'}},
        {4, "7/2013", "TOM3", "Menor Preco Global", dia(2, 20), dia(3, 1), dia(3, 25), dia(3, 27),
         "DOE nº 21.100 e DOM nº 1.230",
         "Pavimentação em paralelepípedo das ruas do bairro São João - Oeste, com recursos do convênio 001/2013.",
         {{"OBR-001", 12500.5, 9650}, {"OBR-002", 3200, 6520}}, {"CONSTRUTORA", "PEDRABRANCA"}, {'A', 'A'}},
        // Publicada em março, homologada só em abril.
        {5, "9/2013", "CON7", "Menor Preco Global", dia(3, 4), dia(3, 12), dia(4, 8), dia(4, 10),
         "Diário Oficial do Município nº 1.236", "Impressão dos carnês do IPTU 2013.", {{"GRF-001", 18, 42000}},
         {"GRAFICA", "PAPELARIA"}, {'A', 'A'}},
        // Homologada em março sem adjudicação: só itens e participantes.
        {6, "11/2013", "CCO5", "Tecnica e Preco", dia(2, 25), dia(2, 27), QDate(), dia(3, 21),
         "Diário Oficial do Município nº 1.228", "Aquisição de computadores e impressoras.",
         {{"INF-001", 12, 198000}, {"INF-002", 4, 145000}}, {"INFORMATICA", "GRAFICA"}, {'A', 'I'}},
        {8, "13/2013", "PP01", "Menor Preco Unitario", dia(3, 18), dia(3, 26), QDate(), QDate(),
         "Diário Oficial do Município nº 1.241", "Aquisição de peças para a frota municipal.", {}, {}, {}},
    };
    // Declared outside the process loop so CADPRO.ID keeps growing across processes; the
    // pre-increment makes the first row ID 1.
    int idItem = 0;
    for (const Processo& p : processos) {
        // The total is the sum over items of quantity times price times 1.08, truncated per item
        // to whole cents. For process 1: 1200 × 1890 × 1.08 ≈ 2,449,440 plus 80 × 28900 × 1.08 ≈
        // 2,496,960, about 4,946,400 cents. A process with no items gets zero.
        qint64 valor = 0;
        for (const Item& i : p.itens)
            valor += qint64(i.quantidade * double(i.preco) * 1.08);
        // NUMPRO is (numlic × 3 + 10) zero-padded to four digits, followed by the year of p.data:
        // numlic 7 gives 31 and then "0031/2012". DATAE takes p.data directly because every
        // process has one.
        tabela(QStringLiteral("CADLIC"))
            .insere({p.numlic, L(p.proclic), L(p.modlic), L(p.criterio), DataOuNula(p.publicacao), T(p.veiculo),
                     T("Diário Oficial do Município de Conceição do Coité"), T(p.objeto),
                     QStringLiteral("%1/%2").arg(p.numlic * 3 + 10, 4, 10, QLatin1Char('0')).arg(p.data.year()), p.data,
                     Dinheiro(valor), DataOuNula(p.adjudicacao), DataOuNula(p.homologacao)});
        // Each bidder gets a PROLIC row and then a quote for every item of the process, so PROLIC
        // rows always come before that bidder's CADPRO rows.
        for (int l = 0; l < p.licitantes.size(); ++l) {
            // The bidder key is resolved through m_fornecedor, so the supplier map has to be
            // filled before this generator runs.
            const int codif = m_fornecedor.value(L(p.licitantes[l]));
            // NOME is left null here and is filled afterwards by the UPDATE from DESFOR; STATUS is
            // the one-character situacao of the same index.
            tabela(QStringLiteral("PROLIC")).insere({p.numlic, codif, QVariant(), QString(QChar(p.situacao[l]))});
            int numeroItem = 0;
            for (const Item& i : p.itens) {
                ++numeroItem;
                // O vencedor cota o preço registrado; os outros, mais caro. O terceiro
                // licitante da merenda desiste de um item (preço zero).
                qint64 preco = i.preco + i.preco * l * 7 / 100;
                // Only process 3 has a third bidder, so this zeroes just that bidder's quote for
                // the third item of that process.
                if (l == 2 && numeroItem == 3)
                    preco = 0;
                // In process 3 the first bidder wins items 1 to 4 and the second wins items 5 and
                // 6, because (numeroItem <= 4) == (l == 0) is true for exactly those pairs; the
                // third bidder never wins. In every other process only the first bidder wins, and
                // SUBEM stores the result as 1 or 0.
                const bool vence = (p.numlic == 3) ? ((numeroItem <= 4) == (l == 0)) && l < 2 : l == 0;
                tabela(QStringLiteral("CADPRO"))
                    .insere({++idItem, p.numlic, L(i.material), codif, numeroItem, i.quantidade, Dinheiro(preco),
                             vence ? 1 : 0});
            }
        }
    }
    // PROLIC guarda o nome como cadastrado no processo.
    QSqlQuery nomes(m_db);
    // The UPDATE runs through m_db once every PROLIC row has been inserted, and it copies the
    // DESFOR name of each participant by CODIF. A CODIF with no DESFOR row gets a null name from
    // the subquery. On failure it throws ErroBanco with the driver's error text.
    if (!nomes.exec(QStringLiteral("UPDATE PROLIC P SET P.NOME = (SELECT F.NOME FROM DESFOR F WHERE F.CODIF = P.CODIF)")))
        throw ErroBanco(QStringLiteral("Falha ao gravar os nomes dos participantes: %1").arg(nomes.lastError().text()));
}

// ------------------------------------------------------------------------------------------
// Contratos e convênios

void GeradorDemo::geraContratosConvenios()
{
    // Fourteen columns; NUMOBRA is the only one that may be null by design, when the contract has
    // no obra.
    define(QStringLiteral("CONTRATOS"), {"CODIGO", "EMPRESA", "NPROLI", "OBJETO", "CODIF", "DTASSI", "VIGENI", "VIGENF",
                                         "VEICPUB", "DTPUBL", "VALCON", "TIPOCO", "FLEGAL", "NUMOBRA"});
    // reais is in whole reais and is multiplied by 100 on insert. A null obra pointer becomes a
    // null NUMOBRA.
    struct Contrato {
        const char* codigo;
        int empresa;
        const char* nproli;
        const char* objeto;
        const char* fornecedor;
        QDate assinatura, inicio, fim, publicacao;
        qint64 reais;
        const char* tipo;
        const char* legal;
        const char* obra;
    };
    // The nproli values match PROCLIC numbers in CADLIC, and the empty one becomes null through
    // TextoOuNulo. The pavement contract points at obra "001/2013", which geraObras inserts into
    // CADOBRA.
    const Contrato contratos[] = {
        {"CT 012/2012", 1, "12/2012", "Coleta de lixo, varrição e limpeza urbana da sede e distritos", "LIMPEZA",
         QDate(2012, 12, 15), dia(1, 2), dia(12, 31), QDate(2012, 12, 18), 936000, "2", "Lei 8.666/1993, art. 23",
         nullptr},
        {"CT 003/2013", 1, "3/2013", "Fornecimento de combustíveis para a frota municipal", "POSTO", dia(2, 1),
         dia(2, 4), dia(12, 31), dia(2, 6), 180000, "8", "Lei 10.520/2002", nullptr},
        {"CT 010/2013", 1, "5/2013", "Fornecimento de gêneros alimentícios para a merenda escolar", "ALIMENTOS",
         dia(3, 11), dia(3, 11), dia(12, 20), dia(3, 13), 384000, "3", "Lei 10.520/2002 e Lei 11.947/2009",
         nullptr},
        // Sem data de publicação.
        {"CT 015/2013", 1, "7/2013", "Pavimentação em paralelepípedo das ruas do bairro São João - Oeste",
         "CONSTRUTORA", dia(3, 28), dia(3, 28), dia(9, 28), QDate(), 1420000, "1", "Lei 8.666/1993, art. 22, II",
         "001/2013"},
        {"CT 007/2013", 3, "", "Prestação de serviços médicos especializados - cardiologia e ortopedia", "CLINICA",
         QDate(2013, 2, 27), dia(3, 1), QDate(2014, 2, 28), dia(3, 4), 210000, "5", "Lei 8.666/1993, art. 25",
         nullptr},
    };
    // The fornecedor key is looked up in m_fornecedor like the licitação bidders, and the amount
    // is converted from reais to cents before Dinheiro.
    for (const Contrato& c : contratos)
        tabela(QStringLiteral("CONTRATOS"))
            .insere({L(c.codigo), c.empresa, TextoOuNulo(L(c.nproli)), T(c.objeto), m_fornecedor.value(L(c.fornecedor)),
                     c.assinatura, c.inicio, c.fim, T("Diário Oficial do Município"), DataOuNula(c.publicacao),
                     Dinheiro(c.reais * 100), L(c.tipo), T(c.legal), c.obra ? QVariant(L(c.obra)) : QVariant()});

    // Amendment rows cite their contract by its code string, and IDs are numbered by hand, so a
    // new amendment needs the next free ID.
    define(QStringLiteral("CONTRATOSADITAMENTO"),
           {"ID", "CONTRATO", "TERMO", "DESCRICAO", "DTLAN", "DATAENCERRAMENTO", "VALOR"});
    // Unlike the contract rows, this amount is already in cents: 23,400,000 cents is 234,000.00,
    // which is 25% of the 936,000 of CT 012/2012, as the description says.
    tabela(QStringLiteral("CONTRATOSADITAMENTO"))
        .insere({1, QStringLiteral("CT 012/2012"), T("1º TERMO ADITIVO"),
                 T("Acréscimo de 25% no valor - inclusão do distrito São João - Oeste"), dia(3, 1), dia(12, 31),
                 Dinheiro(23400000)});
    tabela(QStringLiteral("CONTRATOSADITAMENTO"))
        .insere({2, QStringLiteral("CT 003/2013"), T("1º TERMO ADITIVO"), T("Acréscimo de quantitativos de diesel"),
                 dia(3, 20), dia(12, 31), Dinheiro(4500000)});
    tabela(QStringLiteral("CONTRATOSADITAMENTO"))
        .insere({3, QStringLiteral("CT 012/2012"), T("2º TERMO ADITIVO"), T("Reequilíbrio econômico-financeiro"),
                 dia(7, 1), dia(12, 31), Dinheiro(1800000)});

    // The VINGRUPO and VINCODIGO pairs filled here are the same pairs that the execution generator
    // passes to empenha for transport and pavement commitments.
    define(QStringLiteral("CADCONV"), {"CONVENIO", "NUMCONV", "EMPRESA", "ESPECIF", "DATA", "DTVENC", "LEGISLACAONUM",
                                       "VALOR", "DTPUB", "CODIF", "NOME", "VINGRUPO", "VINCODIGO"});
    // reais is in whole reais, as in Contrato, and papel is stored as is in the column that
    // follows NOME.
    struct Convenio {
        const char* numero;
        const char* especif;
        QDate data, vencimento, publicacao;
        const char* lei;
        qint64 reais;
        const char* parceiro;
        const char* papel;
        int vingrupo, vincodigo;
    };
    const Convenio convenios[] = {
        {"004/2012", "Transporte escolar dos alunos da zona rural.", QDate(2012, 8, 10), QDate(2013, 8, 10),
         QDate(2012, 8, 15), "Lei Municipal nº 498/2012", 320000, "SEC", "CONCEDENTE", 1, 4},
        {"001/2013",
         "Execução de pavimentação em paralelepípedo no bairro São João - Oeste.\r\nContrapartida municipal de "
         "10% do valor total.",
         dia(3, 15), QDate(2014, 3, 15), dia(3, 18), "Lei Municipal nº 528/2013", 1500000, "SEDUR", "CONCEDENTE", 2,
         24},
        // Sem data de publicação.
        {"002/2013", "Subvenção social para o atendimento educacional especializado.", dia(3, 5), dia(12, 31), QDate(),
         "Lei Municipal nº 529/2013", 240000, "APAE", "CONVENENTE", 3, 1},
    };
    // CONVENIO and NUMCONV both receive the agreement number, EMPRESA is fixed at 1, and a missing
    // publication date becomes null through DataOuNula.
    for (const Convenio& c : convenios)
        tabela(QStringLiteral("CADCONV"))
            .insere({L(c.numero), L(c.numero), 1, T(c.especif), c.data, c.vencimento, T(c.lei), Dinheiro(c.reais * 100),
                     DataOuNula(c.publicacao), m_fornecedor.value(L(c.parceiro)), L(c.papel), c.vingrupo, c.vincodigo});
    define(QStringLiteral("CADCONVADITAMENTO"),
           {"ID", "CONVENIO", "TERMO", "DESCRICAO", "DTLAN", "DATAENCERRAMENTO", "VALOR"});
    // 8,000,000 cents is 80,000.00, which is 25% of the 320,000 of agreement 004/2012.
    tabela(QStringLiteral("CADCONVADITAMENTO"))
        .insere({1, QStringLiteral("004/2012"), T("1º TERMO ADITIVO"),
                 T("Prorrogação da vigência até 31/12/2013 e acréscimo de 25% no valor"), dia(3, 22), dia(12, 31),
                 Dinheiro(8000000)});
}

// ------------------------------------------------------------------------------------------
// Obras

void GeradorDemo::geraObras()
{
    define(QStringLiteral("CADFISCAL"), {"CODIGO", "NOME", "CREA", "CPF"});
    // Each CPF is kept as a nine-digit base and, on insert, is completed by Demo::CompletaCpf and
    // then formatted by Demo::FormataCpf.
    const struct {
        const char* codigo;
        const char* nome;
        const char* crea;
        const char* cpf;
    } fiscais[] = {
        {"F001", "Roberto Cardoso Lima", "051234567-8", "615283947"},
        {"F002", "Juliana Andrade Mascarenhas", "051987654-3", "728394156"},
        {"F003", "Paulo Sérgio Ramos", "050112233-4", "839415627"},
    };
    for (const auto& f : fiscais)
        tabela(QStringLiteral("CADFISCAL"))
            .insere({L(f.codigo), T(f.nome), L(f.crea), Demo::FormataCpf(Demo::CompletaCpf(L(f.cpf)))});

    // Twenty columns; the two obras below fill them in this order, leaving DATAREC null.
    define(QStringLiteral("CADOBRA"),
           {"NUMERO", "EMPRESA", "DATA", "DESCRICAO", "PRAZO", "DATACON", "DATAREC", "DATAINI", "SITUACAO", "VALOR",
            "NUMLIC", "JUSTIFICATIVA", "CONTRATO", "LOCALIZACAO", "CEP", "BAIRRO", "FUNCAO", "TIPO", "UNIDADE", "QUANT"});
    // This obra ties the others together: NUMLIC "7/2013" is the PROCLIC of process 4, 142,000,000
    // cents equals the 1,420,000 of contract CT 015/2013, and QUANT 12500.5 equals the OBR-001
    // quantity of that process.
    tabela(QStringLiteral("CADOBRA"))
        .insere({QStringLiteral("001/2013"), 1, dia(3, 20),
                 T("Pavimentação em paralelepípedo das ruas do bairro São João - Oeste\r\nTrecho 1: Rua A até a Rua F"),
                 180, dia(3, 28), QVariant(), dia(4, 1), QStringLiteral(" 1"), Dinheiro(142000000),
                 QStringLiteral("7/2013"),
                 T("Ruas sem pavimentação, com alagamentos no período chuvoso.\r\nDemanda do orçamento participativo."),
                 QStringLiteral("S"), T("Bairro São João - Oeste, ruas A a F"), QStringLiteral("48730-000"),
                 T("São João - Oeste"), QStringLiteral("15.451"), T("27 - Pavimentação"), QStringLiteral("02.05"),
                 12500.5});
    // The second obra has no licitação (an empty QString for NUMLIC) and a quantity of 1.0.
    tabela(QStringLiteral("CADOBRA"))
        .insere({QStringLiteral("002/2013"), 1, dia(4, 15), T("Construção da praça do bairro São João - Oeste"), 120,
                 dia(5, 2), QVariant(), dia(5, 6), QStringLiteral("1"), Dinheiro(25000000), QString(), T("Lazer"),
                 QStringLiteral("N"), T("Bairro São João - Oeste"), QStringLiteral("48730-000"), T("São João - Oeste"),
                 QStringLiteral("15.451"), T("32 - Edificações"), QStringLiteral("02.05"), 1.0});

    // Obra 001/2013 has two inspectors, one with an end date and one still open (null DTFIM).
    define(QStringLiteral("CADOBRAFISCAL"), {"NUMOBRA", "NUMFISCAL", "DTINI", "DTFIM"});
    tabela(QStringLiteral("CADOBRAFISCAL")).insere({QStringLiteral("001/2013"), QStringLiteral("F001"), dia(4, 1), dia(9, 30)});
    tabela(QStringLiteral("CADOBRAFISCAL")).insere({QStringLiteral("001/2013"), QStringLiteral("F002"), dia(4, 1), QVariant()});
    tabela(QStringLiteral("CADOBRAFISCAL")).insere({QStringLiteral("002/2013"), QStringLiteral("F003"), dia(5, 6), QVariant()});

    define(QStringLiteral("CADOBRAMEDICAO"), {"NUMOBRA", "NUMMED", "DTINI", "DTFIM", "DTMED", "VALOR", "NOTA", "DTNOTA",
                                              "NUMFISCAL1", "NUMFISCAL2", "CPF", "NOME"});
    // Built from the same nine-digit base as inspector F001, so the measurement CPF matches that
    // inspector's CADFISCAL row.
    const QString cpfFiscal = Demo::FormataCpf(Demo::CompletaCpf(QStringLiteral("615283947")));
    // The first measurement of 8,500,000 cents with note "221" matches the mobilisation
    // liquidation of the pavement commitment in geraCasosDeMarco, which uses the same amount and
    // note number.
    tabela(QStringLiteral("CADOBRAMEDICAO"))
        .insere({QStringLiteral("001/2013"), QStringLiteral("1"), dia(3, 28), dia(3, 29), dia(3, 29), Dinheiro(8500000),
                 QStringLiteral("221"), dia(3, 29), QStringLiteral("F001"), QStringLiteral("F002"), cpfFiscal,
                 T("Roberto Cardoso Lima")});
    tabela(QStringLiteral("CADOBRAMEDICAO"))
        .insere({QStringLiteral("001/2013"), QStringLiteral("2"), dia(4, 1), dia(4, 30), dia(4, 30), Dinheiro(31240000),
                 QStringLiteral("248"), dia(5, 3), QStringLiteral("F001"), QStringLiteral("F002"), cpfFiscal,
                 T("Roberto Cardoso Lima")});
}

// ------------------------------------------------------------------------------------------
// Patrimônio

void GeradorDemo::geraPatrimonio()
{
    define(QStringLiteral("PT_CADPATD"),
           {"CODIGO_DES", "NOME_DES", "PODER_DES", "ORGAO_DES", "UNIDADE_DES", "EMPRESA_DES"});
    // codlo is six digits that the loop splits into three two-digit codes for power, organ and
    // unit.
    const struct {
        int codigo;
        const char* nome;
        const char* codlo;
        int empresa;
    } destinos[] = {
        {1, "Secretaria de Administração e Finanças", "020201", 1},
        {2, "Secretaria de Educação", "020301", 1},
        {3, "Câmara Municipal", "010101", 2},
        {4, "Fundo Municipal de Saúde", "020401", 3},
        {5, "Secretaria de Obras e Infraestrutura", "020501", 1},
    };
    for (const auto& d : destinos) {
        // For example "020301" gives PODER "02", ORGAO "03" and UNIDADE "01" through left(2),
        // mid(2, 2) and mid(4, 2).
        const QString codlo = L(d.codlo);
        tabela(QStringLiteral("PT_CADPATD"))
            .insere({d.codigo, T(d.nome), codlo.left(2), codlo.mid(2, 2), codlo.mid(4, 2), d.empresa});
    }
    // Each setor points at a destino code from the table above through CODIGO_DES_SET.
    define(QStringLiteral("PT_CADPATS"), {"CODIGO_SET", "NOME_SET", "RESPONSA_SET", "CODIGO_DES_SET"});
    const struct {
        int codigo;
        const char* nome;
        const char* responsavel;
        int destino;
    } setores[] = {
        {1, "Setor de Patrimônio", "Carlos Eduardo Souza Lima", 1},
        {2, "Escola Municipal São João - Oeste", "Ana Lúcia Mota", 2},
        {3, "Plenário", "José Raimundo Bastos", 3},
        {4, "UBS Centro", "Ana Cláudia Mota de Oliveira", 4},
        {5, "Garagem Municipal", "Paulo Sérgio Ramos", 5},
    };
    for (const auto& s : setores)
        tabela(QStringLiteral("PT_CADPATS")).insere({s.codigo, T(s.nome), T(s.responsavel), s.destino});

    define(QStringLiteral("PT_CADPAT"), {"CODIGO_PAT", "DATAE_PAT", "CODIGO_TIP_PAT", "DISCR_PAT", "NEMPG_PAT",
                                         "CODIGO_SET_ATU_PAT", "CODIGO_CPL_PAT"});
    define(QStringLiteral("PT_MOVBEM"), {"ID", "CODIGO_PAT_MOV", "TIPO_MOV", "DATA_MOV", "VALOR_MOV"});
    // valor is in cents and becomes the incorporation movement. empenhoDoMes marks the assets that
    // cite the equipment commitment number.
    const struct {
        const char* codigo;
        QDate data;
        int tipo;
        const char* descricao;
        bool empenhoDoMes;
        int setor;
        const char* conta;
        qint64 valor;
    } bens[] = {
        {"000101", QDate(2010, 5, 10), 1, "Mesa de escritório em MDF", false, 1, "142110100", 85000},
        {"000245", QDate(2012, 11, 20), 2, "Ônibus escolar Mercedes-Benz OF-1519", false, 5, "142110200", 32000000},
        {"000301", dia(1, 15), 1, "Armário de aço com 2 portas", false, 1, "142110100", 68000},
        {"000302", dia(2, 22), 3, "Notebook para a tesouraria", false, 1, "142110100", 289000},
        {"000310", dia(3, 8), 3, "Microcomputador desktop - Secretaria de Administração", true, 1, "142110100",
         198000},
        {"000311", dia(3, 8), 3, "Microcomputador desktop - Setor de Tributos", true, 1, "142110100", 198000},
        {"000312", dia(3, 15), 1, "Conjunto escolar (mesa e cadeira) - Escola São João - Oeste", false, 2, "142110100",
         100000},
        {"000313", dia(3, 28), 4, "Impressora multifuncional laser", true, 5, "142110100", 145000},
        {"000314", dia(3, 12), 1, "Cadeira de rodas para a UBS Centro", false, 4, "142110100", 79000},
        {"000315", dia(3, 20), 1, "Poltrona giratória do plenário", false, 3, "142110100", 45000},
        {"000246", dia(3, 18), 2, "Caminhonete Toyota Hilux cabine dupla 4x4", false, 5, "142110200", 14500000},
        {"000320", dia(4, 5), 3, "Projetor multimídia", false, 2, "142110100", 210000},
    };
    // Movement IDs run on across the incorporation rows and the two extra movements after the
    // loop.
    int idMov = 0;
    for (const auto& b : bens) {
        // NEMPG_PAT takes m_nempgEquipamentos, which geraCasosDeMarco sets from its equipment
        // commitment, so the link only holds if that generator has already run; other assets get
        // null.
        tabela(QStringLiteral("PT_CADPAT"))
            .insere({L(b.codigo), b.data, b.tipo, T(b.descricao),
                     b.empenhoDoMes ? QVariant(m_nempgEquipamentos) : QVariant(), b.setor, L(b.conta)});
        // Every asset gets one incorporation movement of type "I", with its acquisition date and
        // value.
        tabela(QStringLiteral("PT_MOVBEM"))
            .insere({++idMov, L(b.codigo), QStringLiteral("I"), b.data, Dinheiro(b.valor)});
    }
    // Reavaliação para menos de um bem de março e a baixa de um bem antigo.
    tabela(QStringLiteral("PT_MOVBEM")).insere({++idMov, QStringLiteral("000312"), QStringLiteral("R"), dia(3, 30), Dinheiro(-20000)});
    // The write-off is the negative of the full 85,000 cents that asset 000101 was incorporated
    // with, so its net movement is zero.
    tabela(QStringLiteral("PT_MOVBEM")).insere({++idMov, QStringLiteral("000101"), QStringLiteral("B"), dia(2, 10), Dinheiro(-85000)});
}

// ------------------------------------------------------------------------------------------
// Frota e almoxarifado

void GeradorDemo::geraFrota()
{
    // DESTINO codes 1 to 3 are what Veiculo.destino uses; the same number also goes into CODCCUSTO
    // of each fuel requisition item, matching CENTROCUSTO below.
    define(QStringLiteral("DESTINO"), {"COD", "NOME"});
    tabela(QStringLiteral("DESTINO")).insere({1, T("Gabinete do Prefeito")});
    tabela(QStringLiteral("DESTINO")).insere({2, T("Transporte Escolar - Educação")});
    tabela(QStringLiteral("DESTINO")).insere({3, T("Secretaria de Obras e Infraestrutura")});
    define(QStringLiteral("CENTROCUSTO"), {"CODCCUSTO", "NOME"});
    tabela(QStringLiteral("CENTROCUSTO")).insere({1, T("Administração Geral")});
    tabela(QStringLiteral("CENTROCUSTO")).insere({2, T("Educação")});
    tabela(QStringLiteral("CENTROCUSTO")).insere({3, T("Obras e Infraestrutura")});

    define(QStringLiteral("VEICULO"), {"PLACA", "MODELO", "COMBUSTIVEL", "RENAVAM", "CHASSI", "ANO", "AQUISICAO",
                                       "CODIGO_TIPO_VEI", "CODIGO_MARCA_VEI", "CODIGO_BEM_PAR", "DESTINO"});
    // material and preco are not VEICULO columns; they only price the weekly fuel requisitions.
    struct Veiculo {
        const char* placa;
        const char* modelo;
        const char* combustivel;
        const char* renavam;
        const char* chassi;
        int ano;
        QDate aquisicao;
        int tipo, marca;
        const char* bem;
        int destino;
        const char* material;  // combustível da requisição
        qint64 preco;          // centavos por litro
    };
    // The bem codes "000245" and "000246" match assets inserted by geraPatrimonio; vehicles
    // without an asset get a null CODIGO_BEM_PAR.
    const Veiculo veiculos[] = {
        {"JKL-1234", "Fiat Uno Mille Economy", "G", "00123456789", "9BD15802AA6123456", 2010, QDate(2010, 3, 15), 1,
         12, nullptr, 1, "COMB-001", 295},
        {"NTX-5678", "VW Gol 1.0 Total Flex", "F", "00234567890", "9BWAA05U0BP012345", 2011, QDate(2011, 6, 20), 1, 15,
         nullptr, 1, "COMB-003", 215},
        {"JQR-9012", "Mercedes-Benz OF-1519 Ônibus Escolar", "D", "00345678901", "9BM384088CB123456", 2012,
         QDate(2012, 11, 20), 4, 20, "000245", 2, "COMB-002", 245},
        {"OUP-3456", "Toyota Hilux CD 4x4", "D", "00456789012", "8AJFZ29G3D6012345", 2013, dia(3, 18), 2, 22, "000246",
         3, "COMB-002", 245},
        {"NYZ-7788", "Honda CG 125 Fan", "X", "00567890123", "9C2JC4110DR012345", 2013, dia(1, 10), 3, 30, nullptr, 3,
         "COMB-001", 295},
    };
    for (const Veiculo& v : veiculos)
        tabela(QStringLiteral("VEICULO"))
            .insere({L(v.placa), T(v.modelo), L(v.combustivel), L(v.renavam), L(v.chassi), v.ano, v.aquisicao, v.tipo,
                     v.marca, v.bem ? QVariant(L(v.bem)) : QVariant(), v.destino});

    define(QStringLiteral("REQUI"), {"REQUI", "DTPAG", "CODCCUSTO"});
    define(QStringLiteral("ICADREQ"), {"ID", "REQUI", "CADPRO", "PLACA", "QUAN2", "VATO2", "CODCCUSTO"});
    int requi = 0;
    int item = 0;
    // Twelve months of four weekly requisitions give 48 REQUI rows, numbered from 1.
    for (int mes = 1; mes <= 12; ++mes) {
        for (int semana = 0; semana < 4; ++semana) {
            // Days 3, 10, 17 and 24 exist in every month, so the date is valid for all twelve
            // months.
            const QDate data = dia(mes, 3 + 7 * semana);
            ++requi;
            tabela(QStringLiteral("REQUI")).insere({requi, data, 1});
            for (const Veiculo& v : veiculos) {
                // A vehicle appears only from its acquisition date on: a vehicle acquired on day
                // 18 of a month is first fuelled on day 24 of that month.
                if (v.aquisicao > data)
                    continue;
                // The draw is scaled by a tenth, so the range 200 to 600 becomes 20.0 to 60.0
                // litres.
                const double litros = double(m_rnd.entre(200, 600)) / 10.0;
                // Adding 0.5 before truncation rounds to the nearest cent: 25.5 litres at 215
                // cents is 5482.5, which becomes 5483.
                const qint64 valor = qint64(litros * double(v.preco) + 0.5);
                tabela(QStringLiteral("ICADREQ"))
                    .insere({++item, requi, L(v.material), L(v.placa), litros, Dinheiro(valor), v.destino});
            }
            // The second requisition of each month also carries 10 units of EXP-001 at 18,900
            // cents, ten times the winning 1890 price, with a null PLACA.
            if (semana == 1)  // material de expediente: requisição sem veículo
                tabela(QStringLiteral("ICADREQ"))
                    .insere({++item, requi, QStringLiteral("EXP-001"), QVariant(), 10.0, Dinheiro(18900), 1});
        }
    }
}
