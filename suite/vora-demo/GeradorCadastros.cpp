// Cadastros do município: entidades, estrutura do orçamento, plano de contas, contas
// correntes, fornecedores, fichas da despesa e da receita, alterações e planejamento.
#include "GeradorDemo.h"

#include "ModeloDemo.h"

#include "funcoes/Funcoes.h"

namespace {

// A blank character becomes a null value. Any other character becomes a one-character string, so
// the D_C of an account with ' ' is stored as NULL.
QVariant Letra(QChar c) { return c == u' ' ? QVariant() : QVariant(QString(c)); }

}  // namespace

// ------------------------------------------------------------------------------------------
// Entidades e cliente

void GeradorDemo::geraEntidades()
{
    // In every generator here, define lists a table's columns first, and each insere then passes
    // its values in that same column order.
    define(QStringLiteral("TABEMPRESA"),
           {"EMPRESA", "NOME", "CODAUDESP", "TIPO", "CNPJ", "NOME_AUTORID", "CPF_AUTORID"});
    // A codaudesp of zero is stored as null. The authority name and CPF go through TextoOuNulo.
    for (const Demo::Entidade& e : Demo::Entidades())
        tabela(QStringLiteral("TABEMPRESA"))
            .insere({e.empresa, e.nome, e.codaudesp ? QVariant(e.codaudesp) : QVariant(), e.tipo, e.cnpj,
                     TextoOuNulo(e.autoridade), TextoOuNulo(e.cpfAutoridade)});

    define(QStringLiteral("CADCLI"), {"CODCLI", "MEXER", "CLNT1", "ENDERE", "CIDADE", "UF", "CEP", "CGC"});
    // A single client row, code 1. MEXER holds ANO_TEXTO and CGC repeats the CNPJ of entity 1.
    tabela(QStringLiteral("CADCLI"))
        .insere({1, QString::fromLatin1(Demo::ANO_TEXTO), T("Prefeitura Municipal de Conceição do Coité"),
                 T("Praça Dr. José Gonçalves, 15 - Centro"), T("Conceição do Coité"), QStringLiteral("BA"),
                 QStringLiteral("48730-000"), Demo::EntidadeDe(1).cnpj});
}

// ------------------------------------------------------------------------------------------
// Estrutura do orçamento

void GeradorDemo::geraEstrutura()
{
    define(QStringLiteral("TABPODER"), {"PODER", "NOME"});
    tabela(QStringLiteral("TABPODER")).insere({QStringLiteral("01"), T("Poder Legislativo")});
    tabela(QStringLiteral("TABPODER")).insere({QStringLiteral("02"), T("Poder Executivo")});

    // Every organ belongs to a power code inserted just above.
    define(QStringLiteral("TABORGAO"), {"PODER", "ORGAO", "NOME"});
    static const struct {
        const char* poder;
        const char* orgao;
        const char* nome;
    } orgaos[] = {
        {"01", "01", "Câmara Municipal de Conceição do Coité"},
        {"02", "01", "Gabinete do Prefeito"},
        {"02", "02", "Secretaria Municipal de Administração e Finanças"},
        {"02", "03", "Secretaria Municipal de Educação"},
        {"02", "04", "Secretaria Municipal de Saúde"},
        {"02", "05", "Secretaria Municipal de Obras e Infraestrutura"},
        {"02", "06", "Secretaria de Assistência Social - São João - Oeste"},
    };
    for (const auto& o : orgaos)
        tabela(QStringLiteral("TABORGAO")).insere({QString::fromLatin1(o.poder), QString::fromLatin1(o.orgao), T(o.nome)});

    // CODLO is the six-character key of a unit. PODER, ORGAO and UNIDADE are cut from it below.
    define(QStringLiteral("TABUNIDADE"), {"CODLO", "PODER", "ORGAO", "UNIDADE", "NOME", "DT_INSERIR"});
    static const struct {
        const char* codlo;
        const char* nome;
        int mesInsercao;
    } unidades[] = {
        {"010101", "Câmara Municipal", 1},
        {"020101", "Gabinete do Prefeito", 1},
        {"020201", "Secretaria Municipal de Administração e Finanças", 1},
        {"020202", "Encargos Gerais do Município", 1},
        {"020301", "Secretaria Municipal de Educação", 1},
        {"020302", "Fundo de Manutenção da Educação Básica - FUNDEB", 1},
        {"020401", "Fundo Municipal de Saúde", 1},
        {"020501", "Secretaria Municipal de Obras e Infraestrutura", 1},
        {"020601", "Centro de Referência de Assistência Social - CRAS", 3},
    };
    for (const auto& u : unidades) {
        const QString codlo = QString::fromLatin1(u.codlo);
        // The key is split into two-character pieces, so "020601" gives "02", "06" and "01".
        // DT_INSERIR is day 1 of mesInsercao, so only the unit listed with 3 is created after
        // month 1.
        tabela(QStringLiteral("TABUNIDADE"))
            .insere({codlo, codlo.left(2), codlo.mid(2, 2), codlo.mid(4, 2), T(u.nome), dia(u.mesInsercao, 1)});
    }

    define(QStringLiteral("TABPROGRAMA"), {"PROGRAMA", "NOME", "OBJETIVO", "DT_INSERIR"});
    static const struct {
        const char* programa;
        const char* nome;
        const char* objetivo;
    } programas[] = {
        {"0001", "Processo Legislativo", "Assegurar o funcionamento do Poder Legislativo municipal, a fiscalização do "
                                         "Executivo e a representação da população de Conceição do Coité."},
        {"0002", "Gestão Administrativa", "Manter a estrutura administrativa da Prefeitura, modernizar a gestão e "
                                          "valorizar os servidores públicos municipais."},
        {"0003", "Educação Básica de Qualidade",
         "Garantir o acesso e a permanência dos alunos na educação infantil e no ensino fundamental, com\r\n"
         "merenda escolar, transporte e valorização do magistério."},
        {"0004", "Saúde para Todos", "Ampliar a cobertura da atenção básica à saúde, com equipes de saúde da família "
                                     "e assistência farmacêutica."},
        {"0005", "Infraestrutura Urbana", "Pavimentar vias, manter a limpeza pública e a iluminação das ruas da sede e "
                                          "dos distritos."},
        {"0006", "Assistência Social", "Proteger as famílias em situação de vulnerabilidade social do município."},
        {"0007", "Encargos Especiais", "Honrar os compromissos da dívida pública contratual do município."},
        {"0008", "Praças e Espaços de Convivência",
         "Construir e revitalizar praças e espaços públicos de lazer, como a praça do bairro São João - Oeste."},
    };
    // Every program, the last one included, is stored with DT_INSERIR dia(1, 1).
    for (const auto& p : programas)
        tabela(QStringLiteral("TABPROGRAMA"))
            .insere({QString::fromLatin1(p.programa), T(p.nome), T(p.objetivo), dia(1, 1)});

    define(QStringLiteral("TABPROJATIV"), {"PROJATIV", "NOME", "TIPO", "INDICADOR", "UNIDADE", "DT_INSERIR"});
    static const struct {
        const char* projativ;
        const char* nome;
        const char* tipo;
        const char* indicador;
        const char* unidade;
    } acoes[] = {
        {"0001", "Amortização da Dívida Contratual", "4", "Parcelas pagas", "UN"},
        {"0901", "Contribuição ao PASEP", "3", "Contribuições recolhidas", "UN"},
        {"1001", "Construção e Ampliação de Escolas", "1", "Salas de aula construídas", "UN"},
        {"1002", "Pavimentação de Vias Urbanas", "1", "Área pavimentada", "M2"},
        {"1003", "Construção da Praça São João - Oeste", "1", "Praça construída", "UN"},
        {"2001", "Manutenção da Câmara Municipal", "2", "Sessões realizadas", "UN"},
        {"2002", "Manutenção do Gabinete do Prefeito", "2", "Gabinete mantido", "UN"},
        {"2003", "Manutenção da Secretaria de Administração", "2", "Secretaria mantida", "UN"},
        {"2010", "Manutenção do Ensino Fundamental", "2", "Alunos atendidos", "ALUNO"},
        {"2011", "Remuneração do Magistério - FUNDEB 60%", "2", "Professores remunerados", "UN"},
        {"2040", "Atenção Básica à Saúde", "2", "Famílias acompanhadas", "UN"},
        {"2041", "Manutenção da Farmácia Básica", "2", "Receitas atendidas", "UN"},
        {"2050", "Manutenção da Limpeza Pública", "2", "Toneladas coletadas", "T"},
        {"2051", "Manutenção da Iluminação Pública", "2", "Pontos de luz mantidos", "UN"},
        {"2060", "Proteção Social Básica - CRAS", "2", "Famílias atendidas", "UN"},
    };
    // TIPO is stored as the one-character code given in the table.
    for (const auto& a : acoes)
        tabela(QStringLiteral("TABPROJATIV"))
            .insere({QString::fromLatin1(a.projativ), T(a.nome), QString::fromLatin1(a.tipo), T(a.indicador),
                     QString::fromLatin1(a.unidade), dia(1, 1)});
}

void GeradorDemo::geraFontesNaturezas()
{
    define(QStringLiteral("FONCODIGO"), {"FONCODIGO", "FONCODIGODESC", "TIPO", "FONCODIGOTCE"});
    // Only source "0001" gets TIPO "L". Every other source gets "V", and a source's tce text goes
    // through TextoOuNulo.
    for (const Demo::Fonte& f : Demo::Fontes())
        tabela(QStringLiteral("FONCODIGO"))
            .insere({f.codigo, f.descricao, f.codigo == QLatin1String("0001") ? QStringLiteral("L") : QStringLiteral("V"),
                     TextoOuNulo(f.tce)});

    define(QStringLiteral("TABCATEC"), {"CATEC", "NOME", "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "DESDOBRO"});
    // The five parts CATEGORIA to DESDOBRO come from ParteNatureza with indexes 0 to 4 of the same
    // catec.
    for (const Demo::Natureza& n : Demo::Naturezas())
        tabela(QStringLiteral("TABCATEC"))
            .insere({n.catec, n.nome, Demo::ParteNatureza(n.catec, 0), Demo::ParteNatureza(n.catec, 1),
                     Demo::ParteNatureza(n.catec, 2), Demo::ParteNatureza(n.catec, 3), Demo::ParteNatureza(n.catec, 4)});
}

// ------------------------------------------------------------------------------------------
// Plano de contas

void GeradorDemo::geraPlanoContas()
{
    define(QStringLiteral("CONPLA_TCE"), {"BALCO", "TITCO", "TIPO", "GRUPO", "D_C", "N1", "N2", "N3", "N4", "N5", "N6",
                                          "N7", "CODIGO_TCE", "SEQ_TCE", "USUARIO"});
    for (const Demo::ContaTce& c : Demo::PlanoTce()) {
        // The superior accounts of each account fill N1 to N7 in the order ContasSuperiores
        // returns them.
        const QStringList sup = Demo::ContasSuperiores(c.balco);
        QVariantList v = {c.balco, c.titulo, QString(c.tipo), QString(c.grupo), Letra(c.dc)};
        // Exactly seven N values are always appended. With three superiors, N1 to N3 are filled
        // and N4 to N7 are null, and any superior past the seventh is dropped.
        for (int i = 0; i < 7; ++i)
            v << (i < sup.size() ? QVariant(sup.at(i)) : QVariant());
        // The related code and sequence are null when TextoOuNulo finds no text. USUARIO is always
        // "DEMO".
        v << TextoOuNulo(Demo::CodigoTceRelacionado(c.balco)) << TextoOuNulo(Demo::SequenciaTceRelacionada(c.balco))
          << QStringLiteral("DEMO");
        tabela(QStringLiteral("CONPLA_TCE")).insere(v);
    }

    // O plano da suíte (seis dígitos), geral e por entidade.
    struct ContaVora {
        const char* balco;
        const char* titulo;
        char dc;
        const char* tce;
    };
    // Each suite account carries its D/C letter and the BALCO_TCE it maps to. The DESCON hash
    // below repeats these pairs for the 111 accounts.
    static const ContaVora contas[] = {
        {"111101", "Caixa", 'D', "111110100"},
        {"111201", "Banco do Brasil - Movimento", 'D', "111120100"},
        {"111202", "Banco do Brasil - Educação", 'D', "111120100"},
        {"111203", "Caixa Econômica Federal", 'D', "111120200"},
        {"111301", "Banco do Brasil - FUNDEB", 'D', "111130100"},
        {"111302", "Bancos - Recursos Vinculados", 'D', "111130200"},
        {"111303", "Banco do Brasil - Convênios", 'D', "111130300"},
        {"211101", "INSS a Recolher", 'C', "211110100"},
        {"211104", "Cauções", 'C', "211110400"},
        {"321101", "Restos a Pagar Processados", 'C', "212110100"},
        {"322101", "Consignações - INSS", 'C', "211110100"},
        {"323701", "Depósitos Diversos - Cauções", 'C', "211110400"},
    };
    // CONPLA holds one row per account, always with TIPO "A". CONPLA_VORA holds one copy per
    // entity below.
    define(QStringLiteral("CONPLA"), {"BALCO", "TITCO", "TIPO", "D_C", "BALCO_TCE"});
    define(QStringLiteral("CONPLA_VORA"), {"EMPRESA", "BALCO", "TITCO", "D_C", "DT_INSERIR"});
    for (const ContaVora& c : contas)
        tabela(QStringLiteral("CONPLA"))
            .insere({QString::fromLatin1(c.balco), T(c.titulo), QStringLiteral("A"), QString(QChar(c.dc)),
                     QString::fromLatin1(c.tce)});
    // Twelve accounts for each of entities 1 to 3 give 36 CONPLA_VORA rows.
    for (int empresa = 1; empresa <= 3; ++empresa) {
        int i = 0;
        for (const ContaVora& c : contas) {
            // Datas variadas: a maioria desde janeiro, algumas de dezembro do ano anterior
            // (a correção de janeiro as traz para 01/01) e outras incluídas em março.
            QDate data = dia(1, 1);
            // The December rule is checked first. Positions 3 and 8 (111203 and 211104) get month
            // 12 of the previous year, on day 10 + empresa, which is day 12 for entity 2. Position
            // 6 (111303) gets month 3 of the year, on day 4 + empresa. Every other position gets
            // dia(1, 1).
            if (i % 5 == 3)
                data = QDate(Demo::ANO - 1, 12, 10 + empresa);
            else if (i % 7 == 6)
                data = dia(3, 4 + empresa);
            tabela(QStringLiteral("CONPLA_VORA"))
                .insere({empresa, QString::fromLatin1(c.balco), T(c.titulo), QString(QChar(c.dc)), data});
            // i is the account's position in contas and restarts for each entity, so the same
            // accounts get the odd dates in every entity, only on different days.
            ++i;
        }
    }
}

// ------------------------------------------------------------------------------------------
// Bancos e contas correntes

void GeradorDemo::geraTesouraria()
{
    // Bank codes are three-character text. "000" stands for cash held outside any bank.
    define(QStringLiteral("BANCOS"), {"BANCO", "NOME"});
    tabela(QStringLiteral("BANCOS")).insere({QStringLiteral("000"), T("Caixa (sem banco)")});
    tabela(QStringLiteral("BANCOS")).insere({QStringLiteral("001"), T("Banco do Brasil S.A.")});
    tabela(QStringLiteral("BANCOS")).insere({QStringLiteral("104"), T("Caixa Econômica Federal")});
    tabela(QStringLiteral("BANCOS")).insere({QStringLiteral("237"), T("Banco Bradesco S.A.")});

    define(QStringLiteral("DESCON"), {"CONTA", "EMPRESA", "BANCO", "AGENCIA", "RECUR", "NOME_COMPLETO", "BALCO",
                                      "BALCO_TCE", "FONCODIGO", "DT_INSERIR"});
    struct Def {
        const char* conta;
        int empresa;
        const char* banco;
        const char* agencia;
        const char* recur;
        const char* nome;
        const char* balco;
        const char* fonte;
        QDate insercao;
    };
    const Def defs[] = {
        {"0001", 1, "000", nullptr, "CAIXA GERAL", "Caixa Geral da Prefeitura", "111101", "0001", dia(1, 1)},
        {"12345-6", 1, "001", "1234-5", "BB FPM/MOVIMENTO", "Banco do Brasil - FPM e Movimento Geral", "111201",
         "0001", dia(1, 1)},
        {"23456-7", 1, "001", "1234-5", "BB EDUCACAO 25%", "Banco do Brasil - Educação 25%", "111202", "0002",
         dia(1, 1)},
        {"7890-1", 1, "104", "0765", "CEF ARRECADACAO", "Caixa Econômica - Arrecadação Própria", "111203", "0001",
         dia(1, 1)},
        {"34567-8", 1, "001", "1234-5", "BB FUNDEB", "Banco do Brasil - FUNDEB 60%", "111301", "0019", dia(1, 1)},
        // Conta aberta em março para o convênio: a conta contábil ainda sem relacionamento.
        {"45678-9", 1, "001", "1234-5", "BB CONV PAVIM", "Banco do Brasil - Convênio Pavimentação São João - Oeste",
         "111303", "0024", dia(3, 20)},
        // Conta aberta em março sem a agência informada.
        {"56789-0", 1, "001", nullptr, "BB SAL-EDUCACAO", "Banco do Brasil - Salário-Educação", "111301", "0002",
         dia(3, 5)},
        {"0002", 2, "000", nullptr, "CAIXA CAMARA", "Caixa da Câmara Municipal", "111101", "0001", dia(1, 1)},
        {"98765-4", 2, "001", "1234-5", "BB CAMARA", "Banco do Brasil - Câmara Municipal", "111201", "0001", dia(1, 1)},
        {"11224-1", 3, "001", "1234-5", "BB FMS PROPRIOS", "Banco do Brasil - FMS Recursos Próprios", "111201", "0003",
         dia(1, 1)},
        {"11223-3", 3, "001", "1234-5", "BB FMS SUS PAB", "Banco do Brasil - FMS SUS Atenção Básica", "111302", "0014",
         dia(1, 1)},
    };
    for (const Def& d : defs) {
        const QString conta = QString::fromLatin1(d.conta);
        QString balcoTce;
        // A conta do plano do tribunal sai do plano da suíte.
        static const QHash<QString, QString> porBalco = {
            {"111101", "111110100"}, {"111201", "111120100"}, {"111202", "111120100"}, {"111203", "111120200"},
            {"111301", "111130100"}, {"111302", "111130200"}, {"111303", "111130300"},
        };
        balcoTce = porBalco.value(QString::fromLatin1(d.balco));
        if (conta == QLatin1String("11223-3"))
            balcoTce = QStringLiteral("111130200");
        else if (conta == QLatin1String("56789-0"))
            balcoTce = QStringLiteral("111130100");
        // A null agencia pointer is stored as a null AGENCIA. The DT_INSERIR of each account is
        // the insercao given in its row.
        tabela(QStringLiteral("DESCON"))
            .insere({conta, d.empresa, QString::fromLatin1(d.banco),
                     d.agencia ? QVariant(QString::fromLatin1(d.agencia)) : QVariant(), QString::fromLatin1(d.recur),
                     T(d.nome), QString::fromLatin1(d.balco), balcoTce, QString::fromLatin1(d.fonte), d.insercao});
        // Account, entity, bank and the resolved BALCO_TCE are also kept in m_contas, in table
        // order.
        m_contas.push_back({conta, d.empresa, QString::fromLatin1(d.banco), balcoTce});
    }
}

// ------------------------------------------------------------------------------------------
// Fornecedores

void GeradorDemo::geraFornecedores()
{
    define(QStringLiteral("DESFOR"), {"CODIF", "NOME", "INSMF", "ENDERECO", "CIDADE"});
    struct Def {
        const char* chave;
        const char* nome;
        const char* documento;  // base (9 dígitos CPF, 12 CNPJ) ou o texto gravado como está
        bool calcula;
        const char* cidade;
    };
    static const Def defs[] = {
        {"FOLHA", "Servidores Municipais - Folha de Pagamento", "138450310001", true, "Conceição do Coité"},
        {"ALIMENTOS", "Comercial de Alimentos São João - Oeste Ltda", "073456120001", true, "Conceição do Coité"},
        {"PAPELARIA", "Papelaria e Livraria Conceição Ltda - ME", "104567230001", true, "Conceição do Coité"},
        {"CONSTRUTORA", "Construtora Irmãos Araújo - Ltda", "052341870001", true, "Feira de Santana"},
        {"POSTO", "Posto de Combustíveis Coité Ltda", "086712340001", true, "Conceição do Coité"},
        {"AUTOPECAS", "Auto Peças Sertão Ltda", "091238760001", true, "Serrinha"},
        {"CLINICA", "Clínica Médica Santa Luzia S/S", "112987650001", true, "Conceição do Coité"},
        {"JOSE", "José Carlos de Jesus Santos", "274815936", true, "Conceição do Coité"},
        {"MARIA", "Maria das Graças Oliveira", "183726459", true, "Valente"},
        {"COELBA", "Companhia de Eletricidade do Estado da Bahia - COELBA", "151394130001", true, "Salvador"},
        {"EMBASA", "Empresa Baiana de Águas e Saneamento S.A. - EMBASA", "135048910001", true, "Salvador"},
        {"MEDICAMENTOS", "Distribuidora de Medicamentos Nordeste Ltda", "127654310001", true, "Feira de Santana"},
        {"INFORMATICA", "Informática e Serviços Bahia Ltda - EPP", "098123450001", true, "Salvador"},
        {"TRANSPORTE", "Transportes Escolares Sisal Ltda", "113579240001", true, "Conceição do Coité"},
        {"INSS", "Instituto Nacional do Seguro Social - INSS", "299790360001", true, "Brasília"},
        {"BANCO", "Banco do Brasil S.A. - Agência Conceição do Coité", "000000000001", true, "Conceição do Coité"},
        {"APAE", "Associação de Pais e Amigos dos Excepcionais - APAE", "142536470001", true, "Conceição do Coité"},
        // CNPJ com dígitos verificadores errados.
        {"HORTIFRUTI", "Comercial Hortifruti Sertanejo Ltda", "12.345.678/0001-00", false, "Retirolândia"},
        // Credor sem CPF/CNPJ cadastrado.
        {"SEM_DOCUMENTO", "Antônio Ferreira da Silva", "", false, "Conceição do Coité"},
        {"SEDUR", "Secretaria de Desenvolvimento Urbano do Estado da Bahia - SEDUR", "136224580001", true,
         "Salvador"},
        {"SEC", "Secretaria da Educação do Estado da Bahia", "138930430001", true, "Salvador"},
        {"GRAFICA", "Gráfica e Editora Sisaleira Ltda", "076543210001", true, "Conceição do Coité"},
        {"PEDRABRANCA", "Construtora Pedra Branca Ltda", "068123990001", true, "Serrinha"},
        {"SERVIDOR", "Carlos Eduardo Souza Lima", "492837165", true, "Conceição do Coité"},
        {"LIMPEZA", "Sisal Limpeza Urbana e Serviços - Ltda", "154321780001", true, "Conceição do Coité"},
    };
    // CODIF numbers the suppliers 1 to 25 in table order. m_fornecedor maps each key to its
    // number, so "FOLHA" maps to 1.
    int codif = 0;
    for (const Def& d : defs) {
        ++codif;
        QString documento = QString::fromLatin1(d.documento);
        // Only rows with calcula set are completed and formatted: a 9-character base is treated as
        // a CPF, and any other length as a CNPJ. Other rows keep their text as it is, and an empty
        // text becomes null through TextoOuNulo.
        if (d.calcula)
            documento = documento.size() == 9 ? Demo::FormataCpf(Demo::CompletaCpf(documento))
                                              : Demo::FormataCnpj(Demo::CompletaCnpj(documento));
        // The number after the fixed street text is codif × 17, so the third supplier gets 51.
        tabela(QStringLiteral("DESFOR"))
            .insere({codif, T(d.nome), TextoOuNulo(documento), T("Rua Principal, ") + QString::number(codif * 17),
                     T(d.cidade)});
        m_fornecedor.insert(QString::fromLatin1(d.chave), codif);
    }
}

// ------------------------------------------------------------------------------------------
// Fichas da despesa e orçamento

void GeradorDemo::geraFichasDespesa()
{
    struct Def {
        int empresa;
        const char* codlo;
        const char* funcao;
        const char* subfuncao;
        const char* programa;
        const char* projativ;
        const char* catec;
        const char* fonte;
        qint64 reais;
        int mesInicio;
        bool folha;
    };
    // Amounts are whole reais. mesInicio and folha are copied into the Ficha for use outside the
    // tables written here.
    static const Def defs[] = {
        {1, "020101", "04", "122", "0002", "2002", "3.1.90.11.00", "0001", 1850000, 1, true},
        {1, "020101", "04", "122", "0002", "2002", "3.1.90.13.00", "0001", 380000, 1, true},
        {1, "020101", "04", "122", "0002", "2002", "3.3.90.14.00", "0001", 60000, 1, false},
        {1, "020101", "04", "122", "0002", "2002", "3.3.90.30.00", "0001", 120000, 1, false},
        {1, "020101", "04", "122", "0002", "2002", "3.3.90.39.00", "0001", 240000, 1, false},
        {1, "020201", "04", "122", "0002", "2003", "3.1.90.11.00", "0001", 2400000, 1, true},
        {1, "020201", "04", "122", "0002", "2003", "3.1.90.13.00", "0001", 500000, 1, true},
        {1, "020201", "04", "122", "0002", "2003", "3.3.90.30.00", "0001", 300000, 1, false},
        {1, "020201", "04", "122", "0002", "2003", "3.3.90.36.00", "0001", 150000, 1, false},
        {1, "020201", "04", "122", "0002", "2003", "3.3.90.39.00", "0001", 650000, 1, false},
        {1, "020201", "04", "122", "0002", "2003", "4.4.90.52.00", "0001", 200000, 1, false},
        {1, "020202", "28", "843", "0007", "0001", "4.6.90.71.00", "0001", 360000, 3, false},
        {1, "020301", "12", "361", "0003", "2010", "3.1.90.11.00", "0002", 3200000, 1, true},
        {1, "020301", "12", "361", "0003", "2010", "3.3.90.30.00", "0002", 900000, 1, false},
        {1, "020301", "12", "361", "0003", "2010", "3.3.90.39.00", "0002", 700000, 1, false},
        {1, "020302", "12", "361", "0003", "2011", "3.1.90.11.00", "0019", 5200000, 1, true},
        {1, "020302", "12", "361", "0003", "2011", "3.1.90.13.00", "0019", 1100000, 1, true},
        {1, "020501", "15", "451", "0005", "1002", "4.4.90.51.00", "0024", 1500000, 3, false},
        {1, "020501", "15", "452", "0005", "2050", "3.3.90.39.00", "0001", 980000, 1, false},
        {1, "020501", "25", "752", "0005", "2051", "3.3.90.39.00", "0042", 420000, 1, false},
        {1, "020601", "08", "244", "0006", "2060", "3.3.90.30.00", "0001", 180000, 1, false},
        {1, "020601", "08", "244", "0006", "2060", "3.3.50.43.00", "0001", 240000, 3, false},
        {2, "010101", "01", "031", "0001", "2001", "3.1.90.11.00", "0001", 1650000, 1, true},
        {2, "010101", "01", "031", "0001", "2001", "3.1.90.13.00", "0001", 350000, 1, true},
        {2, "010101", "01", "031", "0001", "2001", "3.3.90.14.00", "0001", 45000, 1, false},
        {2, "010101", "01", "031", "0001", "2001", "3.3.90.30.00", "0001", 90000, 1, false},
        {2, "010101", "01", "031", "0001", "2001", "3.3.90.39.00", "0001", 280000, 1, false},
        {2, "010101", "01", "031", "0001", "2001", "4.4.90.52.00", "0001", 60000, 1, false},
        {3, "020401", "10", "301", "0004", "2040", "3.1.90.11.00", "0003", 2800000, 1, true},
        {3, "020401", "10", "301", "0004", "2040", "3.3.90.36.00", "0003", 180000, 1, false},
        {3, "020401", "10", "301", "0004", "2040", "3.3.90.30.00", "0014", 450000, 3, false},
        {3, "020401", "10", "301", "0004", "2040", "3.3.90.39.00", "0014", 600000, 3, false},
        {3, "020401", "10", "303", "0004", "2041", "3.3.90.30.00", "0014", 250000, 3, false},
    };
    // The 33 fichas of the table are numbered 1 to 33 in table order.
    int numero = 0;
    for (const Def& d : defs) {
        Ficha f;
        f.ficha = ++numero;
        f.empresa = d.empresa;
        f.codlo = QString::fromLatin1(d.codlo);
        f.poder = f.codlo.left(2);
        f.orgao = f.codlo.mid(2, 2);
        f.unidade = f.codlo.mid(4, 2);
        f.funcao = QString::fromLatin1(d.funcao);
        f.subfuncao = QString::fromLatin1(d.subfuncao);
        f.programa = QString::fromLatin1(d.programa);
        f.projativ = QString::fromLatin1(d.projativ);
        f.catec = QString::fromLatin1(d.catec);
        f.fonte = QString::fromLatin1(d.fonte);
        // Reais become cents, so 1850000 is stored as 185000000.
        f.dotac = d.reais * 100;
        // The account of each ficha comes from its natureza through ContaNatureza.
        f.balco = Demo::ContaNatureza(f.catec);
        f.criacao = dia(1, 1);
        f.mesInicio = d.mesInicio;
        f.folha = d.folha;
        m_fichas.push_back(f);
    }
    // Crédito especial aberto em março (dotação inicial zero): praça do programa incluído no
    // PPA por lei de março.
    {
        // Index 17 is the 18th row, the paving one for unit 020501. Reordering defs changes which
        // row this copies. The copy keeps that row's entity, unit, function and natureza, becomes
        // ficha 34 with zero dotation, and is remembered in m_fichaPraca.
        Ficha f = m_fichas.at(17);
        f.ficha = ++numero;
        f.programa = QStringLiteral("0008");
        f.projativ = QStringLiteral("1003");
        f.fonte = QStringLiteral("0001");
        f.dotac = 0;
        f.criacao = dia(3, 18);
        f.mesInicio = 4;
        m_fichaPraca = f.ficha;
        m_fichas.push_back(f);
    }
    // Fichas extraorçamentárias: restos a pagar, cauções e consignações.
    struct Extra {
        int ficha;
        int empresa;
        const char* codlo;
        const char* balco;
    };
    // Fichas 9001 to 9005 have extra set and fonte "0001", and no function, program, action or
    // natureza.
    static const Extra extras[] = {
        {9001, 1, "020201", "321101"},
        {9002, 1, "020201", "323701"},
        {9003, 1, "020201", "322101"},
        {9004, 2, "010101", "322101"},
        {9005, 3, "020401", "322101"},
    };
    for (const Extra& e : extras) {
        Ficha f;
        f.ficha = e.ficha;
        f.empresa = e.empresa;
        f.codlo = QString::fromLatin1(e.codlo);
        f.poder = f.codlo.left(2);
        f.orgao = f.codlo.mid(2, 2);
        f.unidade = f.codlo.mid(4, 2);
        f.fonte = QStringLiteral("0001");
        f.extra = true;
        f.balco = QString::fromLatin1(e.balco);
        f.criacao = dia(1, 1);
        m_fichas.push_back(f);
    }
    // The index is built after the last push_back, so each ficha number maps to its final
    // position. For example, 34 maps to 33 and 9001 maps to 34.
    for (int i = 0; i < m_fichas.size(); ++i)
        m_indiceFicha.insert(m_fichas[i].ficha, i);

    define(QStringLiteral("DESORC"), {"ID", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "FUNCAO", "SUBFUNCAO",
                                      "PROGRAMA", "PROJATIV", "CATEC", "DOTAC"});
    define(QStringLiteral("DESDIS"),
           {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV",
            "ACAO", "CATEC", "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "DESDOBRO", "FONCODIGO", "DOTAC", "EXTRA",
            "BALCO", "BALCO_TCE", "COD_TCE", "DT_INSERIR"});
    int idOrc = 0;
    for (const Ficha& f : m_fichas) {
        // Extra fichas get null natureza parts and a null BALCO_TCE, and are marked EXTRA "S".
        // ACAO repeats PROJATIV, and COD_TCE is always null.
        const bool orc = !f.extra;
        tabela(QStringLiteral("DESDIS"))
            .insere({f.ficha, f.empresa, f.poder, f.orgao, f.unidade, f.codlo, TextoOuNulo(f.funcao),
                     TextoOuNulo(f.subfuncao), TextoOuNulo(f.programa), TextoOuNulo(f.projativ),
                     TextoOuNulo(f.projativ), TextoOuNulo(f.catec),
                     orc ? QVariant(Demo::ParteNatureza(f.catec, 0)) : QVariant(),
                     orc ? QVariant(Demo::ParteNatureza(f.catec, 1)) : QVariant(),
                     orc ? QVariant(Demo::ParteNatureza(f.catec, 2)) : QVariant(),
                     orc ? QVariant(Demo::ParteNatureza(f.catec, 3)) : QVariant(),
                     orc ? QVariant(Demo::ParteNatureza(f.catec, 4)) : QVariant(), f.fonte, Dinheiro(f.dotac),
                     orc ? QStringLiteral("N") : QStringLiteral("S"), f.balco, orc ? QVariant(f.balco) : QVariant(),
                     QVariant(), f.criacao});
        // Only budget fichas created on dia(1, 1) go into DESORC. This leaves out the extras and
        // ficha 34, so DESORC gets ids 1 to 33.
        if (orc && f.criacao == dia(1, 1))
            tabela(QStringLiteral("DESORC"))
                .insere({++idOrc, f.empresa, f.poder, f.orgao, f.unidade, f.codlo, f.funcao, f.subfuncao, f.programa,
                         f.projativ, f.catec, Dinheiro(f.dotac)});
    }

    // Cronograma de desembolso da prefeitura por unidade e ação (e uma linha sem dotação).
    define(QStringLiteral("CRODES"),
           {"ID", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "PROJATIV", "ANO", "TAG", "VINCODIGO", "VINGRUPO",
            "FONGRUPO", "FONCODIGO", "CATEGORIA", "GRUPO", "VDOTACAO", "VJANEIRO", "VFEVEREIRO", "VMARCO", "VABRIL",
            "VMAIO", "VJUNHO", "VJULHO", "VAGOSTO", "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO", "TOTAL_MES"});
    // Fichas are grouped by "empresa|codlo|projativ|fonte", and their dotations are summed per
    // group. Fichas 1 to 5 share "1|020101|2002|0001" and give one row of 2650000 reais. Fichas
    // with zero dotation, such as 34, are left out.
    QMap<QString, qint64> porAcao;
    QMap<QString, const Ficha*> exemplo;
    for (const Ficha& f : m_fichas)
        if (!f.extra && f.dotac > 0) {
            const QString chave = QString::number(f.empresa) + u'|' + f.codlo + u'|' + f.projativ + u'|' + f.fonte;
            porAcao[chave] += f.dotac;
            // insert replaces, so the last ficha of each group supplies the unit and the natureza.
            // The pointers stay valid because m_fichas is not changed again in this function.
            exemplo.insert(chave, &f);
        }
    int idCro = 0;
    // QMap walks its keys in sorted order, so the CRODES ids follow the sorted keys, not the ficha
    // numbers.
    for (auto it = porAcao.cbegin(); it != porAcao.cend(); ++it) {
        const Ficha& f = *exemplo.value(it.key());
        const qint64 total = it.value();
        QVariantList v = {++idCro, f.empresa, f.poder, f.orgao, f.unidade, f.codlo, f.projativ, Demo::ANO,
                          QStringLiteral("CRONO"), QVariant(), QVariant(), QStringLiteral("1"), f.fonte,
                          Demo::ParteNatureza(f.catec, 0), Demo::ParteNatureza(f.catec, 1), Dinheiro(total)};
        // Months 1 to 11 get the truncated twelfth and month 12 gets the remainder, so the months
        // add up to the total. For 265000000 cents: 22083333 a month, and 22083337 in month 12.
        // TOTAL_MES holds the truncated twelfth.
        const qint64 mensal = total / 12;
        for (int m = 1; m <= 12; ++m)
            v << Dinheiro(m < 12 ? mensal : total - mensal * 11);
        v << Dinheiro(mensal);
        tabela(QStringLiteral("CRODES")).insere(v);
    }
    {
        // The special-credit ficha gets its own row with VDOTACAO zero and literal CATEGORIA and
        // GRUPO "4". Months 4 to 12 hold 1000000 cents each, while months 1 to 3 and TOTAL_MES are
        // null.
        const Ficha& f = fichaDe(m_fichaPraca);  // o crédito especial: sem dotação
        QVariantList v = {++idCro, f.empresa, f.poder, f.orgao, f.unidade, f.codlo, f.projativ, Demo::ANO,
                          QStringLiteral("CRONO"), QVariant(), QVariant(), QStringLiteral("1"), f.fonte,
                          QStringLiteral("4"), QStringLiteral("4"), Dinheiro(0)};
        for (int m = 1; m <= 12; ++m)
            v << (m >= 4 ? Dinheiro(1000000) : QVariant());
        v << QVariant();
        tabela(QStringLiteral("CRODES")).insere(v);
    }
}

// ------------------------------------------------------------------------------------------
// Receita orçada

void GeradorDemo::geraReceitaOrcada()
{
    define(QStringLiteral("RECTAB"), {"CODRE", "NOMRE"});
    for (const Demo::ItemReceita& r : Demo::ItensReceita())
        tabela(QStringLiteral("RECTAB")).insere({r.codre, r.nome});

    struct Def {
        int empresa;
        const char* codre;
        qint64 reais;
        const char* conta;
        int mesInicio;
    };
    static const Def defs[] = {
        {1, "1112.02.00.00", 850000, "7890-1", 1},     {1, "1112.04.31.00", 420000, "12345-6", 1},
        {1, "1113.05.01.00", 980000, "7890-1", 1},     {1, "1122.90.00.00", 160000, "7890-1", 1},
        {1, "1325.01.00.00", 90000, "12345-6", 1},     {1, "1721.01.02.00", 18000000, "12345-6", 1},
        {1, "1721.01.05.00", 45000, "12345-6", 1},     {1, "1722.01.01.00", 9500000, "12345-6", 1},
        {1, "1724.01.00.00", 8200000, "34567-8", 1},   {1, "1990.99.00.00", 60000, "7890-1", 1},
        {3, "1721.33.10.00", 1300000, "11223-3", 3},   {1, "9111.01.00.00", 0, "12345-6", 1},
        {1, "9112.01.00.00", 0, "12345-6", 1},         {2, "9111.01.00.00", 0, "98765-4", 1},
        {3, "9111.01.00.00", 0, "11224-1", 1},
    };
    define(QStringLiteral("RECORC"), {"ID", "EMPRESA", "CODRE", "TOTOR"});
    define(QStringLiteral("RECDIS"),
           {"FICHA", "EMPRESA", "CODRE", "EXTRA", "TOTOR", "BALCO", "BALCO_TCE", "COD_TCE", "EXP_TCE"});
    define(QStringLiteral("PREREC"),
           {"ID", "CODRE", "FICHA", "ANO", "TOTAL", "TOTALCALC", "PJANEIRO", "VJANEIRO", "PFEVEREIRO", "VFEVEREIRO",
            "PMARCO", "VMARCO", "PABRIL", "VABRIL", "PMAIO", "VMAIO", "PJUNHO", "VJUNHO", "PJULHO", "VJULHO",
            "PAGOSTO", "VAGOSTO", "PSETEMBRO", "VSETEMBRO", "POUTUBRO", "VOUTUBRO", "PNOVEMBRO", "VNOVEMBRO",
            "PDEZEMBRO", "VDEZEMBRO"});
    // Revenue fichas are numbered from 101, one per def, so the 15 defs take 101 to 115.
    int ficha = 100;
    int idOrc = 0;
    int idPre = 0;
    for (const Def& d : defs) {
        const QString codre = QString::fromLatin1(d.codre);
        // The item is found by a linear scan of ItensReceita; if a code appears twice, the last
        // match wins.
        const Demo::ItemReceita* item = nullptr;
        for (const Demo::ItemReceita& r : Demo::ItensReceita())
            if (r.codre == codre)
                item = &r;
        const qint64 totor = d.reais * 100;
        ++ficha;
        tabela(QStringLiteral("RECDIS"))
            .insere({ficha, d.empresa, codre, item->extra ? QStringLiteral("S") : QStringLiteral("N"), Dinheiro(totor),
                     QLatin1String("4") + SoNumeros(codre).left(5), TextoOuNulo(item->balcoTce),
                     TextoOuNulo(item->codTce), QStringLiteral("S")});
        // Every def, extra ones included, is recorded in m_fichasReceita with its bank account and
        // first month. Extra items stop here and get no RECORC or PREREC row.
        m_fichasReceita.push_back({ficha, d.empresa, codre, totor, QString::fromLatin1(d.conta), d.mesInicio});
        if (item->extra)
            continue;
        tabela(QStringLiteral("RECORC")).insere({++idOrc, d.empresa, codre, Dinheiro(totor)});
        QVariantList v = {++idPre, codre, ficha, Demo::ANO, Dinheiro(totor), Dinheiro(totor)};
        // meses counts the months from mesInicio to month 12 inclusive, so a start in month 3
        // gives 10. Months before the start get 0 and 0 percent. Each later month gets the
        // truncated share and 100 / meses percent. Month 12 takes the remainder: 85000000 cents
        // from month 1 give 7083333 a month and 7083337 in month 12.
        const int meses = 13 - d.mesInicio;
        const qint64 mensal = totor / meses;
        for (int m = 1; m <= 12; ++m) {
            const qint64 valor = m < d.mesInicio ? 0 : (m < 12 ? mensal : totor - mensal * (meses - 1));
            v << (m < d.mesInicio ? 0.0 : 100.0 / meses) << Dinheiro(valor);
        }
        tabela(QStringLiteral("PREREC")).insere(v);
    }

    // Atualizações da previsão: em março um acréscimo (FPM) e uma redução (ITR).
    define(QStringLiteral("RECALP"), {"ID", "FICHA", "DTLAN", "VALOR", "HISTORICO"});
    // The ficha number is taken through fichaReceita for entity 1 and the given code. The values
    // are in cents as elsewhere here: 150000000 is 1500000 reais, and -1000000 is a reduction of
    // 10000 reais.
    tabela(QStringLiteral("RECALP"))
        .insere({1, fichaReceita(1, QStringLiteral("1721.01.02.00")), dia(3, 12), Dinheiro(150000000),
                 T("Reestimativa do FPM conforme STN")});
    tabela(QStringLiteral("RECALP"))
        .insere({2, fichaReceita(1, QStringLiteral("1721.01.05.00")), dia(3, 12), Dinheiro(-1000000),
                 T("Reestimativa do ITR")});
    tabela(QStringLiteral("RECALP"))
        .insere({3, fichaReceita(1, QStringLiteral("1113.05.01.00")), dia(6, 28), Dinheiro(8000000),
                 T("Reestimativa do ISS - obras de pavimentação")});
}

// ------------------------------------------------------------------------------------------
// Alterações orçamentárias

void GeradorDemo::geraAlteracoes()
{
    // CADDECRETO holds each decree once. DESALD holds the changes per ficha and refers to a decree
    // by its number.
    define(QStringLiteral("CADDECRETO"), {"DECRETO", "DTLAN", "HISTORICO"});
    define(QStringLiteral("DESALD"), {"ID", "FICHA", "IE", "DECRETO", "DTLAN", "VALOR"});
    struct Decreto {
        const char* numero;
        QDate data;
        const char* historico;
    };
    const Decreto decretos[] = {
        {"012/2013", dia(2, 15), "Abre crédito suplementar por anulação de dotações."},
        {"021/2013", dia(3, 8),
         "Abre crédito suplementar no orçamento vigente\r\npara reforço de dotações da Educação e da Assistência Social."},
        {"024/2013", dia(3, 18), "Abre crédito especial para a construção da praça do bairro São João - Oeste, "
                                 "autorizado pela Lei nº 530/2013."},
        {"035/2013", dia(5, 10), "Abre crédito suplementar por excesso de arrecadação."},
    };
    for (const Decreto& d : decretos)
        tabela(QStringLiteral("CADDECRETO")).insere({QString::fromLatin1(d.numero), d.data, T(d.historico)});
    struct Alteracao {
        int ficha;
        const char* ie;
        const char* decreto;
        QDate data;
        qint64 reais;
    };
    // The special credit goes to the ficha built from copy index 17, whose number is read from
    // m_fichaPraca rather than written out.
    const int credEspecial = m_fichaPraca;
    const Alteracao alteracoes[] = {
        {4, "1", "012/2013", dia(2, 15), 20000},
        {3, "1", "012/2013", dia(2, 15), -20000},
        {14, "1", "021/2013", dia(3, 8), 150000},
        {21, "1", "021/2013", dia(3, 8), 30000},
        {5, "1", "021/2013", dia(3, 8), -100000},
        // Duas linhas da mesma ficha, decreto e dia: somadas num registro.
        {5, "1", "021/2013", dia(3, 8), -80000},
        {credEspecial, "2", "024/2013", dia(3, 18), 250000},
        {10, "5", "021/2013", dia(3, 8), 45000},
        {19, "1", "035/2013", dia(5, 10), 120000},
    };
    int id = 0;
    // Each change gets its own id, 1 to 9, the repeated ficha 5 line included. Reais are turned
    // into cents.
    for (const Alteracao& a : alteracoes)
        tabela(QStringLiteral("DESALD"))
            .insere({++id, a.ficha, QString::fromLatin1(a.ie), QString::fromLatin1(a.decreto), a.data,
                     Dinheiro(a.reais * 100)});
}

// ------------------------------------------------------------------------------------------
// Planejamento: PPA 2010-2013 com leis de alteração, e a LDO 2013

void GeradorDemo::geraPlanejamento()
{
    // The CODLEI values 1 to 5 inserted here are the ones the program, action and goal rows and
    // their change rows refer to.
    define(QStringLiteral("PPA_CADASTRO"), {"CODLEI", "MODULO", "TIPO_LANC", "LEI", "DESCRICAO", "ANOINI", "ANOFIM",
                                            "DTINIALT", "DTENVIO", "DTAPROV", "DTPUBL"});
    auto& cad = tabela(QStringLiteral("PPA_CADASTRO"));
    cad.insere({1, QStringLiteral("PPA"), QStringLiteral("NV"), QStringLiteral("450/2009"),
                T("Plano Plurianual 2010-2013"), 2010, 2013, QDate(2010, 1, 1), QDate(2009, 8, 28), QDate(2009, 11, 30),
                QDate(2009, 12, 4)});
    cad.insere({2, QStringLiteral("PPA"), QStringLiteral("AL"), QStringLiteral("512/2012"),
                T("Revisão do PPA para o exercício de 2013"), 2010, 2013, QDate(2012, 12, 20), QDate(2012, 10, 1),
                QDate(2012, 12, 14), QDate(2012, 12, 20)});
    cad.insere({3, QStringLiteral("PPA"), QStringLiteral("AL"), QStringLiteral("530/2013"),
                T("Inclui o programa Praças e Espaços de Convivência"), 2010, 2013, dia(3, 15), dia(2, 20), dia(3, 12),
                dia(3, 15)});
    cad.insere({4, QStringLiteral("PPA"), QStringLiteral("AL"), QStringLiteral("541/2013"),
                T("Exclui o programa de Assistência Social (transferido ao Fundo)"), 2010, 2013, dia(6, 10), dia(5, 2),
                dia(6, 5), dia(6, 10)});
    // A LDO de 2013 sem a data de envio ao Legislativo.
    cad.insere({5, QStringLiteral("LDO"), QStringLiteral("NV"), QStringLiteral("525/2012"),
                T("Lei de Diretrizes Orçamentárias 2013"), 2013, 2013, QDate(2012, 7, 2), QVariant(), QDate(2012, 6, 28),
                QDate(2012, 7, 2)});

    define(QStringLiteral("PPATABPROGRAMAS"), {"PROGRAMA", "NOME", "OBJETIVOS", "PUBLICO_ALVO"});
    define(QStringLiteral("PPA_PROGRAMA"), {"CODPROG", "PROGRAMA", "JUSTIF", "TIPO_LANC", "CODLEI", "PPA", "LDO"});
    static const struct {
        int codprog;
        const char* justif;
        const char* tipoLanc;
        int codlei;
        const char* ldo;
        const char* publico;
    } programas[] = {
        {1, "Garantir a autonomia do Legislativo.", "NV", 0, "S", "Cidadãos"},
        {2, "A máquina administrativa precisa de modernização.", "NV", 0, "S", "Servidores e cidadãos"},
        {3, "Elevar o IDEB do município, hoje abaixo da média estadual.", "NV", 0, "S", "Alunos da rede municipal"},
        {4, "Reduzir a mortalidade infantil e as internações evitáveis.", "NV", 0, "S", "População"},
        {5, "Ruas sem pavimentação nos bairros São João - Oeste e Jardim Sisal.", "NV", 0, "S", "Moradores"},
        {6, "Famílias em vulnerabilidade social.", "NV", 0, "S", "Famílias do CadÚnico"},
        {7, "Dívida contratual com o Banco do Brasil.", "NV", 0, "N", "Município"},
        {8, "Faltam espaços públicos de lazer nos bairros.", "IN", 3, "S", "Moradores"},
    };
    int idAlt = 0;
    for (const auto& p : programas) {
        // The program code is codprog padded with zeros to four digits, so 8 gives "0008", which
        // matches the TABPROGRAMA codes above.
        const QString programa = QStringLiteral("%1").arg(p.codprog, 4, 10, QLatin1Char('0'));
        // A codlei of 0 is stored as null. PPA is always "S", while LDO comes from the table.
        tabela(QStringLiteral("PPA_PROGRAMA"))
            .insere({p.codprog, programa, T(p.justif), QString::fromLatin1(p.tipoLanc),
                     p.codlei ? QVariant(p.codlei) : QVariant(), QStringLiteral("S"), QString::fromLatin1(p.ldo)});
        tabela(QStringLiteral("PPATABPROGRAMAS"))
            .insere({programa, QVariant(), T("Objetivos do programa ") + programa + T(" no PPA 2010-2013."),
                     T(p.publico)});
    }
    define(QStringLiteral("PPA_PROGALT"), {"ID", "CODPROG", "CODLEI", "SITUACAO"});
    // Program 6 is marked EX under law 4, and program 2 is marked AL under law 2.
    tabela(QStringLiteral("PPA_PROGALT")).insere({++idAlt, 6, 4, QStringLiteral("EX")});
    tabela(QStringLiteral("PPA_PROGALT")).insere({++idAlt, 2, 2, QStringLiteral("AL")});

    define(QStringLiteral("PPA_ACOES"), {"CODACAO", "CODPROG", "PROJATIV", "EMPRESA", "PODER", "ORGAO", "UNIDADE",
                                         "ANO1", "ANO2", "ANO3", "ANO4", "TIPO_LANC", "CODLEI"});
    static const struct {
        int codacao;
        int codprog;
        const char* projativ;
        int empresa;
        const char* codlo;
        qint64 ano1;
        const char* tipoLanc;
        int codlei;
    } acoes[] = {
        {101, 1, "2001", 2, "010101", 1850000, "NV", 0},
        {201, 2, "2002", 1, "020101", 2100000, "NV", 0},
        {202, 2, "2003", 1, "020201", 3500000, "NV", 0},
        {301, 3, "2010", 1, "020301", 4100000, "NV", 0},
        {302, 3, "2011", 1, "020302", 5600000, "NV", 0},
        {303, 3, "1001", 1, "020301", 800000, "NV", 0},
        // Segunda ação do mesmo projeto/atividade: só a primeira entra nas metas físicas.
        {304, 3, "2010", 1, "020301", 250000, "IN", 2},
        {401, 4, "2040", 3, "020401", 3600000, "NV", 0},
        {402, 4, "2041", 3, "020401", 240000, "NV", 0},
        {501, 5, "1002", 1, "020501", 1200000, "NV", 0},
        {502, 5, "2050", 1, "020501", 900000, "NV", 0},
        {503, 5, "2051", 1, "020501", 380000, "NV", 0},
        {601, 6, "2060", 1, "020601", 400000, "NV", 0},
        {701, 7, "0001", 1, "020202", 360000, "NV", 0},
        {702, 7, "0901", 1, "020202", 90000, "NV", 0},
        {801, 8, "1003", 1, "020501", 0, "IN", 3},
    };
    for (const auto& a : acoes) {
        const QString codlo = QString::fromLatin1(a.codlo);
        QVariantList v = {a.codacao, a.codprog, QString::fromLatin1(a.projativ), a.empresa, codlo.left(2),
                          codlo.mid(2, 2), codlo.mid(4, 2)};
        // Year n is ano1 in cents raised 5% per year: 1850000 reais gives 185000000, 194250000,
        // 203500000 and 212750000. Action 801 has zero in the first three years and 25000000 × 115
        // / 100 = 28750000 in the fourth.
        for (int ano = 0; ano < 4; ++ano)
            v << Dinheiro((a.codacao == 801 ? (ano == 3 ? 25000000 : 0) : a.ano1 * 100) * (100 + 5 * ano) / 100);
        v << QString::fromLatin1(a.tipoLanc) << (a.codlei ? QVariant(a.codlei) : QVariant());
        tabela(QStringLiteral("PPA_ACOES")).insere(v);
    }
    // Ids restart at 1 for the action changes.
    define(QStringLiteral("PPA_ACAOALT"), {"ID", "CODACAO", "CODLEI", "SITUACAO", "ANO1", "ANO2", "ANO3", "ANO4"});
    idAlt = 0;
    // A revisão de 2012 reforça o ano de 2013 da manutenção do ensino; a lei de março exclui a
    // construção de escolas; a lei de junho reforça a pavimentação (ainda não vigente em março).
    tabela(QStringLiteral("PPA_ACAOALT"))
        .insere({++idAlt, 301, 2, QStringLiteral("AL"), Dinheiro(0), Dinheiro(0), Dinheiro(0), Dinheiro(30000000)});
    // This change row's values are all zero.
    tabela(QStringLiteral("PPA_ACAOALT"))
        .insere({++idAlt, 303, 3, QStringLiteral("EX"), Dinheiro(0), Dinheiro(0), Dinheiro(0), Dinheiro(0)});
    tabela(QStringLiteral("PPA_ACAOALT"))
        .insere({++idAlt, 501, 4, QStringLiteral("AL"), Dinheiro(0), Dinheiro(0), Dinheiro(0), Dinheiro(50000000)});

    define(QStringLiteral("PPA_METAS"), {"CODMETA", "CODPROG", "DESCRICAO", "UNIDADE", "INDICER", "INDICEF", "ANO1",
                                         "ANO2", "ANO3", "ANO4", "TIPO_LANC", "CODLEI"});
    static const struct {
        int codmeta;
        int codprog;
        const char* descricao;
        const char* unidade;
        qint64 indicer;
        qint64 indicef;
        const char* tipoLanc;
        int codlei;
    } metas[] = {
        {1001, 1, "Projetos de lei apreciados no ano", "UN", 120, 150, "NV", 0},
        {2001, 2, "Servidores capacitados", "%", 10, 60, "NV", 0},
        {3001, 3, "IDEB dos anos iniciais do ensino fundamental", "IND", 3, 5, "NV", 0},
        {3002, 3, "Taxa de abandono escolar", "%", 8, 3, "NV", 0},
        {4001, 4, "Cobertura das equipes de saúde da família", "%", 65, 90, "NV", 0},
        {5001, 5, "Ruas pavimentadas - São João - Oeste", "KM", 12, 30, "NV", 0},
        {6001, 6, "Famílias acompanhadas pelo CRAS", "UN", 800, 1500, "NV", 0},
        {7001, 7, "Dívida contratual amortizada", "%", 20, 100, "NV", 0},
        {8001, 8, "Praças construídas ou revitalizadas", "UN", 0, 4, "IN", 3},
    };
    // Goal indices are stored × 100, like amounts. The yearly values move in a straight line from
    // INDICER to INDICEF, with integer division before the × 100.
    for (const auto& m : metas) {
        QVariantList v = {m.codmeta, m.codprog, T(m.descricao), QString::fromLatin1(m.unidade),
                          Dinheiro(m.indicer * 100), Dinheiro(m.indicef * 100)};
        // For 10 to 60 the steps are 22, 35, 47 and 60. For 8 to 3, C++ truncation toward zero
        // gives 7, 6, 5 and 3.
        for (int ano = 0; ano < 4; ++ano)
            v << Dinheiro((m.indicer + (m.indicef - m.indicer) * (ano + 1) / 4) * 100);
        v << QString::fromLatin1(m.tipoLanc) << (m.codlei ? QVariant(m.codlei) : QVariant());
        tabela(QStringLiteral("PPA_METAS")).insere(v);
    }
    define(QStringLiteral("PPA_METAALT"),
           {"ID", "CODMETA", "CODLEI", "SITUACAO", "INDICER", "INDICEF", "ANO1", "ANO2", "ANO3", "ANO4"});
    // A lei de março corrige o índice de referência do IDEB em +2; a lei de junho exclui a meta
    // de abandono escolar (ainda vigente em março).
    tabela(QStringLiteral("PPA_METAALT"))
        .insere({1, 3001, 3, QStringLiteral("AL"), Dinheiro(200), Dinheiro(0), Dinheiro(0), Dinheiro(0), Dinheiro(0),
                 Dinheiro(100)});
    tabela(QStringLiteral("PPA_METAALT"))
        .insere({2, 3002, 4, QStringLiteral("EX"), Dinheiro(0), Dinheiro(0), Dinheiro(0), Dinheiro(0), Dinheiro(0),
                 Dinheiro(0)});
}
