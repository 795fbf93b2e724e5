/*
 * Builds the fixed data of the demonstration municipality and the tribunal tables derived from it.
 * The fixed data are function-local statics built once on first call, while the tables and annexes
 * return a fresh PacoteDados on each call. The accounting plan merges its own definitions with one
 * account per budgetary revenue item, and the elenco adds a few accounts on top. The SEQ written
 * by TabelaPlanoContas and the value from SequenciaTce therefore come from positions in the same
 * sorted elenco. The expense table is derived from Naturezas, and each annex lists its fields and
 * row values in the same positional order.
 */
#include "ModeloDemo.h"

#include "funcoes/Funcoes.h"

#include <QHash>
#include <algorithm>

namespace Demo {

namespace {

// Decodes the accented UTF-8 literals used for titles and names throughout this file.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Dígito verificador do CPF e do CNPJ: 11 menos (soma ponderada módulo 11), 0 para 10 e 11.
QChar DigitoVerificador(const QString& digitos, const QVector<int>& pesos)
{
    // Reads only the first pesos.size() characters of digitos, so the caller must pass at least
    // that many. A non-digit character has digitValue -1 and adds a negative term to the sum.
    int soma = 0;
    for (int i = 0; i < pesos.size(); ++i)
        soma += digitos.at(i).digitValue() * pesos.at(i);
    // Worked: a sum of 100 gives 100 % 11 = 1 and 11 - 1 = 10, which the next test turns into 0. A
    // sum of 13 gives 13 % 11 = 2 and the digit 9.
    int dv = 11 - soma % 11;
    if (dv >= 10)
        dv = 0;
    return QChar(u'0' + dv);
}

}  // namespace

QString CompletaCpf(const QString& noveDigitos)
{
    QString d = noveDigitos;
    // The first check digit is weighted over the nine base digits (10 down to 2). The second is
    // weighted over those nine plus the first check digit (11 down to 2), so the two calls must
    // run in this order.
    d += DigitoVerificador(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    d += DigitoVerificador(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d;
}

QString CompletaCnpj(const QString& dozeDigitos)
{
    QString d = dozeDigitos;
    // Same scheme over the twelve-digit base, with weights running 5 to 2 and then 9 to 2. The
    // second digit again includes the first one, which adds the leading weight 6.
    d += DigitoVerificador(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    d += DigitoVerificador(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d;
}

QString FormataCpf(const QString& d)
{
    // Expects the eleven digits from CompletaCpf and gives ddd.ddd.ddd-dd. A shorter string still
    // gets every separator, with short or empty pieces between them.
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString FormataCnpj(const QString& d)
{
    // Takes pieces at fixed offsets, so characters after the fourteenth are dropped and a short
    // input keeps all separators.
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

// ------------------------------------------------------------------------------------------
// Entidades

const QVector<Entidade>& Entidades()
{
    // Built once on first call, which is when the CNPJ and CPF check digits are computed and
    // formatted from their bases. Entity 4 has codaudesp 0 and empty authority fields.
    static const QVector<Entidade> entidades = {
        {1, T("Prefeitura Municipal de Conceição do Coité"), 1101, 1, FormataCnpj(CompletaCnpj("138450310001")),
         T("José Antônio de Araújo Filho"), FormataCpf(CompletaCpf("381592746"))},
        {2, T("Câmara Municipal de Conceição do Coité"), 1102, 2, FormataCnpj(CompletaCnpj("163420870001")),
         T("Maria Conceição Brandão Souza"), FormataCpf(CompletaCpf("527318604"))},
        {3, T("Fundo Municipal de Saúde - FMS São João - Oeste"), 1103, 3, FormataCnpj(CompletaCnpj("112630540001")),
         T("Ana Cláudia Mota de Oliveira"), FormataCpf(CompletaCpf("604182935"))},
        {4, T("Instituto de Previdência dos Servidores - IPREV"), 0, 5, FormataCnpj(CompletaCnpj("097312860001")),
         QString(), QString()},
    };
    return entidades;
}

const Entidade& EntidadeDe(int empresa)
{
    // Linear search by empresa. An unknown number falls back to the first entity instead of
    // failing, so callers always get a valid reference.
    for (const Entidade& e : Entidades())
        if (e.empresa == empresa)
            return e;
    return Entidades().front();
}

// ------------------------------------------------------------------------------------------
// Plano de contas

const QVector<ContaTce>& PlanoTce()
{
    // Built once from the Def table plus one analytic, budgetary, credit-side account per
    // non-extra revenue item. Because of this it calls ItensReceita, whose static is initialized
    // on that first call.
    static const QVector<ContaTce> plano = [] {
        struct Def {
            const char* balco;
            const char* titulo;
            char tipo, grupo, dc;
        };
        // Each row gives the code, the title and the tipo, grupo and dc letters described on
        // ContaTce; one analytic row has a blank dc.
        static const Def defs[] = {
            {"1", "ATIVO", 'S', 'F', 'D'},
            {"11", "ATIVO FINANCEIRO", 'S', 'F', 'D'},
            {"111", "DISPONÍVEL", 'S', 'F', 'D'},
            {"1111", "DISPONÍVEL EM MOEDA NACIONAL", 'S', 'F', 'D'},
            {"11111", "CAIXA", 'S', 'F', 'D'},
            {"111110100", "Caixa Geral", 'A', 'F', 'D'},
            {"11112", "BANCOS CONTA MOVIMENTO", 'S', 'F', 'D'},
            {"111120100", "Banco do Brasil S.A.", 'A', 'F', 'D'},
            {"111120200", "Caixa Econômica Federal", 'A', 'F', 'D'},
            {"11113", "BANCOS CONTA VINCULADA", 'S', 'F', 'D'},
            {"111130100", "Recursos do FUNDEB e da Educação", 'A', 'F', 'D'},
            {"111130200", "Recursos do SUS - Atenção Básica", 'A', 'F', 'D'},
            {"111130300", "Recursos de Convênios", 'A', 'F', 'D'},
            {"112", "CRÉDITOS EM CIRCULAÇÃO", 'S', 'F', 'D'},
            {"1121", "CRÉDITOS A RECEBER", 'S', 'F', 'D'},
            {"11211", "RESPONSÁVEIS POR ADIANTAMENTOS", 'S', 'F', 'D'},
            {"112110100", "Adiantamentos de Diárias e Suprimentos", 'A', 'F', 'D'},
            {"14", "ATIVO PERMANENTE", 'S', 'P', 'D'},
            {"142", "IMOBILIZADO", 'S', 'P', 'D'},
            {"1421", "BENS MÓVEIS E IMÓVEIS", 'S', 'P', 'D'},
            {"142110100", "Bens Móveis", 'A', 'P', 'D'},
            {"142110200", "Veículos", 'A', 'P', 'D'},
            {"2", "PASSIVO", 'S', 'F', 'C'},
            {"21", "PASSIVO FINANCEIRO", 'S', 'F', 'C'},
            {"211", "DEPÓSITOS", 'S', 'F', 'C'},
            {"2111", "CONSIGNAÇÕES E DEPÓSITOS", 'S', 'F', 'C'},
            {"211110100", "INSS - Contribuição dos Servidores", 'A', 'F', 'C'},
            {"211110400", "Cauções em Dinheiro", 'A', 'F', 'C'},
            {"212", "OBRIGAÇÕES EM CIRCULAÇÃO", 'S', 'F', 'C'},
            {"2121", "RESTOS A PAGAR", 'S', 'F', 'C'},
            {"212110100", "Restos a Pagar Processados", 'A', 'F', 'C'},
            {"2122", "FORNECEDORES E CREDORES", 'S', 'F', 'C'},
            {"212210100", "Fornecedores do Exercício", 'A', 'F', 'C'},
            {"24", "SALDO PATRIMONIAL", 'S', 'P', 'C'},
            {"241", "PATRIMÔNIO LÍQUIDO", 'S', 'P', 'C'},
            {"241110100", "Saldo Patrimonial", 'A', 'P', 'C'},
            {"3", "DESPESA", 'S', 'O', 'D'},
            {"33", "DESPESAS CORRENTES", 'S', 'O', 'D'},
            {"331", "PESSOAL E ENCARGOS SOCIAIS", 'S', 'O', 'D'},
            {"33190", "APLICAÇÕES DIRETAS - PESSOAL", 'S', 'O', 'D'},
            {"331901100", "Vencimentos e Vantagens Fixas - Pessoal Civil", 'A', 'O', 'D'},
            {"331901300", "Obrigações Patronais", 'A', 'O', 'D'},
            {"333", "OUTRAS DESPESAS CORRENTES", 'S', 'O', 'D'},
            {"33350", "TRANSFERÊNCIAS A INSTITUIÇÕES PRIVADAS SEM FINS LUCRATIVOS", 'S', 'O', 'D'},
            {"333504300", "Subvenções Sociais", 'A', 'O', 'D'},
            {"33390", "APLICAÇÕES DIRETAS", 'S', 'O', 'D'},
            {"333901400", "Diárias - Civil", 'A', 'O', 'D'},
            {"333903000", "Material de Consumo", 'S', 'O', 'D'},
            {"33390300001", "Material de Expediente e Limpeza", 'A', 'O', 'D'},
            {"33390300002", "Gêneros Alimentícios", 'A', 'O', 'D'},
            {"33390300003", "Combustíveis e Lubrificantes Automotivos", 'A', 'O', 'D'},
            {"333903600", "Outros Serviços de Terceiros - Pessoa Física", 'A', 'O', 'D'},
            {"333903900", "Outros Serviços de Terceiros - Pessoa Jurídica", 'A', 'O', 'D'},
            {"34", "DESPESAS DE CAPITAL", 'S', 'O', 'D'},
            {"344", "INVESTIMENTOS", 'S', 'O', 'D'},
            {"34490", "APLICAÇÕES DIRETAS - INVESTIMENTOS", 'S', 'O', 'D'},
            {"344905100", "Obras e Instalações", 'A', 'O', 'D'},
            {"344905200", "Equipamentos e Material Permanente", 'A', 'O', 'D'},
            {"346", "AMORTIZAÇÃO DA DÍVIDA", 'S', 'O', 'D'},
            {"34690", "APLICAÇÕES DIRETAS - AMORTIZAÇÃO", 'S', 'O', 'D'},
            {"346907100", "Principal da Dívida Contratual Resgatado", 'A', 'O', 'D'},
            {"4", "RECEITA", 'S', 'O', 'C'},
            {"41", "RECEITAS CORRENTES", 'S', 'O', 'C'},
            {"411", "RECEITA TRIBUTÁRIA", 'S', 'O', 'C'},
            {"413", "RECEITA PATRIMONIAL", 'S', 'O', 'C'},
            {"417", "TRANSFERÊNCIAS CORRENTES", 'S', 'O', 'C'},
            {"419", "OUTRAS RECEITAS CORRENTES", 'S', 'O', 'C'},
            {"5", "CONTROLES DA APROVAÇÃO DO ORÇAMENTO", 'S', 'C', 'D'},
            {"52", "ORÇAMENTO APROVADO", 'S', 'C', 'D'},
            {"522110100", "Dotação Inicial", 'A', 'C', 'D'},
            {"6", "CONTROLES DA EXECUÇÃO DO ORÇAMENTO", 'S', 'C', 'C'},
            {"62", "EXECUÇÃO DO ORÇAMENTO", 'S', 'C', 'C'},
            {"622110100", "Crédito Disponível", 'A', 'C', ' '},
            {"622130100", "Crédito Empenhado a Liquidar", 'A', 'C', 'C'},
        };
        // Codes are plain ASCII and go through fromLatin1, while titles go through T to keep their
        // accents.
        QVector<ContaTce> v;
        for (const Def& d : defs)
            v.push_back({QString::fromLatin1(d.balco), T(d.titulo), QChar(d.tipo), QChar(d.grupo), QChar(d.dc)});
        // As contas de receita vêm dos itens orçamentários.
        for (const ItemReceita& r : ItensReceita())
            if (!r.extra)
                v.push_back({ContaReceita(r.codre), r.nome, QChar(u'A'), QChar(u'O'), QChar(u'C')});
        // String order puts each title before its children because a prefix compares lower ("1111"
        // < "11111" < "111110100"). It also moves the nine-character revenue accounts under "4".
        // IndicePlano stores positions in this final order.
        std::sort(v.begin(), v.end(), [](const ContaTce& a, const ContaTce& b) { return a.balco < b.balco; });
        return v;
    }();
    return plano;
}

namespace {

const QHash<QString, int>& IndicePlano()
{
    // Maps each plan code to its position in the sorted PlanoTce, built once, so ExisteContaTce
    // and ContasSuperiores use hash lookups instead of scanning the plan.
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& plano = PlanoTce();
        for (int i = 0; i < plano.size(); ++i)
            h.insert(plano[i].balco, i);
        return h;
    }();
    return indice;
}

// Contas do elenco que o plano local não usa (o elenco do tribunal é maior que o plano).
struct ContaSoNoElenco {
    const char* balco;
    const char* titulo;
    char tipo;
};
// These accounts exist only in Elenco. They shift the SEQ of every later code in sort order, yet
// ExisteContaTce reports them as absent.
const ContaSoNoElenco SO_NO_ELENCO[] = {
    {"111130400", "Recursos de Royalties e Compensações Financeiras", 'S'},
    {"211110200", "IRRF - Retenções a Recolher", 'S'},
    {"212110200", "Restos a Pagar Não Processados", 'S'},
};

// One elenco row, with the title already upper-cased and tipo already turned into the S/N letter.
struct LinhaElenco {
    QString balco;
    QString titulo;
    QChar tipo;  // S / N
};

// O elenco inteiro em ordem de código; a sequência é a posição (de 10 em 10, a partir de 1010).
const QVector<LinhaElenco>& Elenco()
{
    static const QVector<LinhaElenco> elenco = [] {
        QVector<LinhaElenco> v;
        // Analytic plan accounts ('A') become 'S' and every other plan account becomes 'N'. The
        // elenco-only accounts carry their own letter.
        for (const ContaTce& c : PlanoTce())
            v.push_back({c.balco, c.titulo.toUpper(), c.tipo == u'A' ? QChar(u'S') : QChar(u'N')});
        for (const ContaSoNoElenco& c : SO_NO_ELENCO)
            v.push_back({QString::fromLatin1(c.balco), T(c.titulo).toUpper(), QChar(c.tipo)});
        // A second sort is needed after the appends, so the elenco-only accounts land among the
        // plan accounts rather than at the end, which is what shifts the later sequences.
        std::sort(v.begin(), v.end(), [](const LinhaElenco& a, const LinhaElenco& b) { return a.balco < b.balco; });
        return v;
    }();
    return elenco;
}

}  // namespace

bool ExisteContaTce(const QString& balco) { return IndicePlano().contains(balco); }

QStringList ContasSuperiores(const QString& balco)
{
    QStringList r;
    // Tests every proper prefix, shortest first, so the result runs from the class down. Worked:
    // 111120100 yields 1, 11, 111, 1111 and 11112, while 111120 through 11112010 are not plan
    // codes and are skipped. The code itself is never included, and an empty or one-character code
    // gives an empty list.
    for (int n = 1; n < balco.size(); ++n)
        if (IndicePlano().contains(balco.left(n)))
            r << balco.left(n);
    return r;
}

QString CodigoTce(const QString& balco)
{
    // Grupos de dígitos: classe.grupo.subgrupo.elemento.subelemento.item.subitem.detalhe
    static const int grupos[] = {1, 1, 1, 1, 1, 2, 2, 2};
    QString r;
    int pos = 0;
    // Consumes the code in groups of 1, 1, 1, 1, 1, 2, 2 and 2 characters and stops once the input
    // runs out. Worked: 33390300001 gives 3.3.3.9.0.30.00.01, and 11211 stops after the fifth
    // group as 1.1.2.1.1. A trailing group can come out shorter than its width, and characters
    // after the eleventh are dropped.
    for (int g : grupos) {
        if (pos >= balco.size())
            break;
        if (!r.isEmpty())
            r += u'.';
        r += balco.mid(pos, g);
        pos += g;
    }
    return r;
}

int SequenciaTce(const QString& balco)
{
    const auto& elenco = Elenco();
    // Linear scan over Elenco, so elenco-only accounts count toward the position. A missing code
    // returns 0. TabelaPlanoContas applies the same formula to the same vector, so both give the
    // same number for a code.
    for (int i = 0; i < elenco.size(); ++i)
        if (elenco[i].balco == balco)
            return 1010 + 10 * i;
    return 0;
}

QString CodigoTceRelacionado(const QString& balco)
{
    // CONTA_SEM_RELACIONAMENTO yields an empty code. CONTA_LIGADA_A_TITULO is formatted from its
    // first five characters, so 112110100 becomes the title 11211 and gives 1.1.2.1.1. Every other
    // code is formatted as it is.
    if (balco == QLatin1String(CONTA_SEM_RELACIONAMENTO))
        return QString();
    if (balco == QLatin1String(CONTA_LIGADA_A_TITULO))
        return CodigoTce(balco.left(5));
    return CodigoTce(balco);
}

QString SequenciaTceRelacionada(const QString& balco)
{
    // Follows the same three cases as CodigoTceRelacionado but for the sequence. It returns text
    // so the first case can be empty, and a code outside the elenco still yields the text 0.
    if (balco == QLatin1String(CONTA_SEM_RELACIONAMENTO))
        return QString();
    if (balco == QLatin1String(CONTA_LIGADA_A_TITULO))
        return QString::number(SequenciaTce(balco.left(5)));
    return QString::number(SequenciaTce(balco));
}

// ------------------------------------------------------------------------------------------
// Naturezas, receitas e fontes

const QVector<Natureza>& Naturezas()
{
    // Built once; the single entry with noElenco false is the one TabelaEspDespesa leaves out.
    static const QVector<Natureza> naturezas = {
        {"3.1.90.11.00", T("Vencimentos e Vantagens Fixas - Pessoal Civil"), true},
        {"3.1.90.13.00", T("Obrigações Patronais"), true},
        {"3.3.50.43.00", T("Subvenções Sociais"), true},
        {"3.3.90.14.00", T("Diárias - Civil"), true},
        {"3.3.90.30.00", T("Material de Consumo"), true},
        {"3.3.90.30.01", T("Combustíveis e Lubrificantes Automotivos"), true},
        {"3.3.90.36.00", T("Outros Serviços de Terceiros - Pessoa Física"), true},
        {"3.3.90.39.00", T("Outros Serviços de Terceiros - Pessoa Jurídica"), true},
        {"3.9.99.99.00", T("Despesa a Classificar - Lançamento Provisório"), false},
        {"4.4.90.51.00", T("Obras e Instalações"), true},
        {"4.4.90.52.00", T("Equipamentos e Material Permanente"), true},
        {"4.6.90.71.00", T("Principal da Dívida Contratual Resgatado"), true},
    };
    return naturezas;
}

QString NomeNatureza(const QString& catec)
{
    // Exact match on the dotted CATEC text; an unknown code gives an empty QString.
    for (const Natureza& n : Naturezas())
        if (n.catec == catec)
            return n.nome;
    return QString();
}

// value() returns an empty string for an out-of-range index, so a short or malformed CATEC never
// throws. Worked: 3.1.90.11.00 with parte 2 gives 90.
QString ParteNatureza(const QString& catec, int parte) { return catec.split(u'.').value(parte); }

// The leading "3" places the result under the DESPESA class of PlanoTce.
QString ContaNatureza(const QString& catec) { return QLatin1String("3") + SoNumeros(catec); }

const QVector<ItemReceita>& ItensReceita()
{
    // Built once. Items with extra true are left out of PlanoTce, have an empty codTce and instead
    // name a PASSIVO account of the plan through balcoTce.
    static const QVector<ItemReceita> itens = {
        {"1112.02.00.00", T("Imposto s/ a Propriedade Predial e Territorial Urbana"), "11120200", false, QString()},
        {"1112.04.31.00", T("IRRF s/ Rendimentos do Trabalho"), "11120431", false, QString()},
        {"1113.05.01.00", T("Imposto s/ Serviços de Qualquer Natureza - ISS"), "11130501", false, QString()},
        {"1122.90.00.00", T("Outras Taxas pela Prestação de Serviços"), "11229000", false, QString()},
        {"1325.01.00.00", T("Remuneração de Depósitos Bancários"), "13250100", false, QString()},
        {"1721.01.02.00", T("Cota-Parte do Fundo de Participação dos Municípios"), "17210102", false, QString()},
        // Relacionado a uma conta-título do tribunal (não recebe lançamento).
        {"1721.01.05.00", T("Cota-Parte do ITR"), "17210000", false, QString()},
        {"1721.33.10.00", T("Transferências do SUS - Piso de Atenção Básica"), "17213310", false, QString()},
        {"1722.01.01.00", T("Cota-Parte do ICMS"), "17220101", false, QString()},
        {"1724.01.00.00", T("Transferências de Recursos do FUNDEB"), "17240100", false, QString()},
        // Código que a tabela do tribunal não tem.
        {"1990.99.00.00", T("Outras Receitas Diversas"), "19909999", false, QString()},
        {"9111.01.00.00", T("INSS - Consignação dos Servidores"), QString(), true, "211110100"},
        {"9112.01.00.00", T("Cauções e Garantias Contratuais"), QString(), true, "211110400"},
    };
    return itens;
}

// Keeps at most eight characters of what SoNumeros returns for CODRE, so later digits are dropped
// and the account is at most nine characters long. PlanoTce builds its revenue accounts through
// this.
QString ContaReceita(const QString& codre) { return QLatin1String("4") + SoNumeros(codre).left(8); }

const QVector<Fonte>& Fontes()
{
    // Built once. Each non-empty tce value matches a CODIGO row of TabelaFonteRecurso, and the
    // empty one leaves a source unlinked.
    static const QVector<Fonte> fontes = {
        {"0001", T("Recursos Ordinários"), "0"},
        {"0002", T("Receitas de Impostos e Transferências - Educação (25%)"), "1"},
        {"0003", T("Receitas de Impostos e Transferências - Saúde (15%)"), "2"},
        {"0014", T("Transferências de Recursos do SUS"), "14"},
        {"0019", T("Transferências do FUNDEB (60%)"), "19"},
        {"0024", T("Transferências de Convênios - Pavimentação"), "24"},
        // Ainda sem o código do tribunal.
        {"0042", T("Contribuição para o Custeio da Iluminação Pública - COSIP"), QString()},
    };
    return fontes;
}

// ------------------------------------------------------------------------------------------
// Tabelas do tribunal

namespace {

CampoPacote Campo(const char* nome, const char* tipo, int largura = 0)
{
    // Builds one field descriptor; largura stays 0 for numeric types, where callers pass no width.
    CampoPacote c;
    c.nome = QString::fromLatin1(nome);
    c.tipo = QString::fromLatin1(tipo);
    c.largura = largura;
    return c;
}

void Linha(PacoteDados& p, const QVector<QVariant>& valores)
{
    // Values are positional, so each caller lists them in exactly the order of p.campos.
    LinhaPacote l;
    l.valores = valores;
    p.linhas.push_back(l);
}

}  // namespace

PacoteDados TabelaFonteRecurso()
{
    // CODIGO is declared i4, so codes go in as qlonglong, while ANO is a four-character string
    // fixed at 2012 in every row.
    PacoteDados p;
    p.campos = {Campo("ANO", "string", 4), Campo("CODIGO", "i4"), Campo("DESCRICAO", "string", 80)};
    struct F {
        int codigo;
        const char* descricao;
    };
    static const F fontes[] = {
        {0, "RECURSOS ORDINÁRIOS"},
        {1, "RECEITAS DE IMPOSTOS E DE TRANSFERÊNCIA DE IMPOSTOS - EDUCAÇÃO"},
        {2, "RECEITAS DE IMPOSTOS E DE TRANSFERÊNCIA DE IMPOSTOS - SAÚDE"},
        {4, "CONTRIBUIÇÃO PARA O REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL"},
        {14, "TRANSFERÊNCIAS DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE - SUS"},
        {15, "TRANSFERÊNCIAS DE RECURSOS DO FNDE"},
        {19, "TRANSFERÊNCIAS DO FUNDEB (60%)"},
        {22, "TRANSFERÊNCIAS DE CONVÊNIOS - EDUCAÇÃO"},
        {24, "TRANSFERÊNCIAS DE CONVÊNIOS - OUTROS"},
        {29, "TRANSFERÊNCIAS DE RECURSOS DO FNAS"},
    };
    for (const F& f : fontes)
        Linha(p, {QStringLiteral("2012"), qlonglong(f.codigo), T(f.descricao)});
    return p;
}

PacoteDados TabelaEspDespesa()
{
    PacoteDados p;
    p.campos = {Campo("ANO", "string", 4), Campo("CODIGO", "string", 30), Campo("DESCRICAO", "string", 255),
                Campo("TIPO", "string", 1)};
    struct L {
        QString codigo;
        QString descricao;
        QString tipo;
    };
    QVector<L> linhas;
    QHash<QString, bool> visto;
    // Keeps the first row for a code and ignores later ones. Insertion order therefore decides
    // which description survives: titles first, then natures, then the two fixed codes.
    auto add = [&](const QString& codigo, const QString& descricao, const char* tipo) {
        if (visto.contains(codigo))
            return;
        visto.insert(codigo, true);
        linhas.push_back({codigo, descricao, QString::fromLatin1(tipo)});
    };
    static const struct {
        const char* codigo;
        const char* descricao;
    } titulos[] = {
        {"31000000", "PESSOAL E ENCARGOS SOCIAIS"},
        {"31900000", "APLICAÇÕES DIRETAS"},
        {"33000000", "OUTRAS DESPESAS CORRENTES"},
        {"33500000", "TRANSFERÊNCIAS A INSTITUIÇÕES PRIVADAS SEM FINS LUCRATIVOS"},
        {"33900000", "APLICAÇÕES DIRETAS"},
        {"44000000", "INVESTIMENTOS"},
        {"44900000", "APLICAÇÕES DIRETAS"},
        {"46000000", "AMORTIZAÇÃO DA DÍVIDA"},
        {"46900000", "APLICAÇÕES DIRETAS"},
    };
    for (const auto& t : titulos)
        add(QString::fromLatin1(t.codigo), T(t.descricao), "N");
    for (const Natureza& n : Naturezas()) {
        // Natures outside the elenco are skipped. The kept code takes six digits and forces the
        // last two to 00, so 3.3.90.30.00 and 3.3.90.30.01 both give 33903000 and only the first
        // one's upper-cased name remains.
        if (!n.noElenco)
            continue;
        // O tribunal detalha até o elemento: o desdobro local vira "00".
        const QString codigo = SoNumeros(n.catec).left(6) + QLatin1String("00");
        add(codigo, n.nome.toUpper(), "S");
    }
    // Two codes that have no local nature, still written as detail rows (S).
    add(QStringLiteral("33903300"), T("PASSAGENS E DESPESAS COM LOCOMOÇÃO"), "S");
    add(QStringLiteral("33904700"), T("OBRIGAÇÕES TRIBUTÁRIAS E CONTRIBUTIVAS"), "S");
    // Titles, natures and extras were collected in separate passes, so the rows need sorting by
    // code. Codes are unique after add, so an unstable sort cannot swap equal keys.
    std::sort(linhas.begin(), linhas.end(), [](const L& a, const L& b) { return a.codigo < b.codigo; });
    for (const L& l : linhas)
        Linha(p, {QStringLiteral("2012"), l.codigo, l.descricao, l.tipo});
    return p;
}

PacoteDados TabelaEspReceita()
{
    PacoteDados p;
    p.campos = {Campo("ANO", "string", 4), Campo("CODIGO", "string", 30), Campo("DESCRICAO", "string", 255),
                Campo("TIPO", "string", 1)};
    static const struct {
        const char* codigo;
        const char* descricao;
        const char* tipo;
    } linhas[] = {
        {"11000000", "RECEITA TRIBUTÁRIA", "N"},
        {"11120000", "IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA", "N"},
        {"11120200", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA", "S"},
        {"11120431", "IRRF SOBRE RENDIMENTOS DO TRABALHO", "S"},
        {"11130000", "IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO", "N"},
        {"11130501", "IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA", "S"},
        {"11220000", "TAXAS PELA PRESTAÇÃO DE SERVIÇOS", "N"},
        {"11229000", "OUTRAS TAXAS PELA PRESTAÇÃO DE SERVIÇOS", "S"},
        {"13000000", "RECEITA PATRIMONIAL", "N"},
        {"13250100", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", "S"},
        {"17000000", "TRANSFERÊNCIAS CORRENTES", "N"},
        {"17210000", "TRANSFERÊNCIAS DA UNIÃO", "N"},
        {"17210102", "COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS", "S"},
        {"17210105", "COTA-PARTE DO IMPOSTO SOBRE A PROPRIEDADE TERRITORIAL RURAL", "S"},
        {"17213310", "TRANSFERÊNCIAS DO SUS - PISO DE ATENÇÃO BÁSICA", "S"},
        {"17220000", "TRANSFERÊNCIAS DOS ESTADOS", "N"},
        {"17220101", "COTA-PARTE DO ICMS", "S"},
        {"17240000", "TRANSFERÊNCIAS MULTIGOVERNAMENTAIS", "N"},
        {"17240100", "TRANSFERÊNCIAS DE RECURSOS DO FUNDEB", "S"},
        {"19000000", "OUTRAS RECEITAS CORRENTES", "N"},
        {"19220000", "RESTITUIÇÕES", "N"},
        {"19229900", "OUTRAS RESTITUIÇÕES", "S"},
    };
    // Rows are written in the listed order, already ascending by code, with no sort or derivation.
    for (const auto& l : linhas)
        Linha(p, {QStringLiteral("2012"), QString::fromLatin1(l.codigo), T(l.descricao), QString::fromLatin1(l.tipo)});
    return p;
}

PacoteDados TabelaPlanoContas()
{
    PacoteDados p;
    p.campos = {Campo("ANO", "string", 4), Campo("CODIGO", "string", 30), Campo("DESCRICAO", "string", 255),
                Campo("SEQ", "i4"), Campo("TIPO", "string", 1)};
    const auto& elenco = Elenco();
    // Uses the same Elenco and the same 1010 + 10 * i formula as SequenciaTce, so SEQ matches it
    // for every code. CODIGO is the dotted form from CodigoTce and TIPO the S/N letter.
    for (int i = 0; i < elenco.size(); ++i)
        Linha(p, {QStringLiteral("2012"), CodigoTce(elenco[i].balco), elenco[i].titulo, qlonglong(1010 + 10 * i),
                  QString(elenco[i].tipo)});
    return p;
}

// ------------------------------------------------------------------------------------------
// Anexos da LDO

namespace {

// SQL e TOT guardam, no módulo PPA/LDO, a consulta e o total de cada quadro.
void CamposComuns(PacoteDados& p)
{
    // Pushes the four shared fields first, so every annex that calls this starts its rows with
    // ANO, empty SQL and TOT, and COD before its own columns.
    p.campos.push_back(Campo("ANO", "i4"));
    p.campos.push_back(Campo("SQL", "fixed", 256));
    p.campos.push_back(Campo("TOT", "fixed", 256));
    p.campos.push_back(Campo("COD", "i4"));
}

}  // namespace

PacoteDados AnexoRiscos()
{
    PacoteDados p;
    // Does not use CamposComuns: COD comes first and ANO, SQL and TOT come last. Each row
    // therefore puts the year after VANO2 and ends with two empty strings.
    p.campos = {Campo("COD", "i4"), Campo("DESC1", "fixed", 50), Campo("VANO1", "r8"), Campo("DESC2", "fixed", 50),
                Campo("VANO2", "r8"), Campo("ANO", "i4"), Campo("SQL", "fixed", 256), Campo("TOT", "fixed", 256)};
    struct R {
        int cod;
        const char* desc1;
        double vano1;
        const char* desc2;
        double vano2;
        int ano;
    };
    static const R riscos[] = {
        {1, "Demandas judiciais trabalhistas", 350000.00, "Abertura de créditos adicionais - reserva", 350000.00, 2013},
        {2, "Frustração da arrecadação do FPM", 1200000.50, "Limitação de empenho e movimentação", 1200000.50,
         2013},
        {3, "Enchentes e estiagem - São João - Oeste", 480000.00, "Reserva de contingência", 480000.00, 2013},
        {1, "Demandas judiciais trabalhistas", 300000.00, "Reserva de contingência", 300000.00, 2012},
    };
    for (const R& r : riscos)
        Linha(p, {qlonglong(r.cod), T(r.desc1), r.vano1, T(r.desc2), r.vano2, qlonglong(r.ano), QString(), QString()});
    return p;
}

PacoteDados AnexoRenuncia()
{
    PacoteDados p;
    CamposComuns(p);
    p.campos.push_back(Campo("SETOR", "fixed", 50));
    p.campos.push_back(Campo("TRIBUTO", "fixed", 50));
    p.campos.push_back(Campo("VANO1", "r8"));
    p.campos.push_back(Campo("VANO2", "r8"));
    p.campos.push_back(Campo("VANO3", "r8"));
    p.campos.push_back(Campo("COMPE", "fixed", 15));
    struct R {
        int ano;
        int cod;
        const char* setor;
        const char* tributo;
        double v1, v2, v3;
        const char* compe;
    };
    static const R renuncias[] = {
        {2013, 1, "Aposentados e pensionistas de baixa renda", "IPTU", 85000.00, 90000.00, 95000.00,
         "Aumento da base"},
        {2013, 2, "Indústrias do sisal - programa Coité Produz", "ISS", 120000.00, 125000.00, 130000.00,
         "Novas empresas"},
        // Ano sem renúncia prevista: não é enviado.
        {2013, 3, "Entidades culturais - São João - Oeste", "Taxa de Licença", 0.0, 5000.00, 5000.00, "Nenhuma"},
        {2012, 1, "Aposentados e pensionistas de baixa renda", "IPTU", 80000.00, 85000.00, 90000.00,
         "Aumento da base"},
    };
    // Values follow CamposComuns order (year, empty SQL and TOT, code), then setor, tributo, the
    // three yearly values and the compensation text.
    for (const R& r : renuncias)
        Linha(p, {qlonglong(r.ano), QString(), QString(), qlonglong(r.cod), T(r.setor), T(r.tributo), r.v1, r.v2, r.v3,
                  T(r.compe)});
    return p;
}

PacoteDados AnexoMetas()
{
    PacoteDados p;
    CamposComuns(p);
    p.campos.push_back(Campo("ESP", "fixed", 50));
    // Nine r8 columns follow ESP, so each row carries 14 values: the four common ones, ESP and
    // nine numbers.
    for (const char* c : {"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"})
        p.campos.push_back(Campo(c, "r8"));
    struct M {
        int cod;
        const char* esp;
        double vcrra;
    };
    // Sem a meta 5 (o arquivo a envia como zero).
    static const M metas[] = {
        {1, "Receita Total", 62500000.00},        {2, "Receitas Primárias", 61800000.00},
        {3, "Despesa Total", 62500000.00},        {4, "Despesas Primárias", 61200000.00},
        {6, "Resultado Nominal", -350000.00},     {7, "Dívida Pública Consolidada", 4200000.00},
        {8, "Dívida Consolidada Líquida", 3100000.00},
    };
    for (const M& m : metas) {
        // The year comes from Demo::ANO, while the last row of this annex writes 2012 literally.
        QVector<QVariant> v = {qlonglong(Demo::ANO), QString(), QString(), qlonglong(m.cod), T(m.esp), m.vcrra};
        const double base = m.vcrra;
        // Only VCRRA is listed per meta, and the other eight values are fixed multiples of it in
        // field order. Worked: base 62500000 gives VCSTA 61250000, VPIBA 18750 and VCRRB 65625000.
        // The negative base of meta 6 turns every derived value negative.
        v << base * 0.98 << base * 0.0003 << base * 1.05 << base * 1.02 << base * 0.0003 << base * 1.1 << base * 1.06
          << base * 0.0003;
        Linha(p, v);
    }
    // A single 2012 row with all 14 values written out literally instead of derived from a base.
    Linha(p, {qlonglong(2012), QString(), QString(), qlonglong(1), T("Receita Total"), 58000000.00, 57000000.0, 0.03,
              0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    return p;
}

}  // namespace Demo
