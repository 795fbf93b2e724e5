#include "siga/engine/Catalogo.h"

#include "funcoes/Funcoes.h"
#include "siga/engine/Geracao.h"
#include "siga/arquivos/Classificacao.h"
#include "siga/arquivos/Cronogramas.h"
#include "siga/arquivos/DiretrizesLDO.h"
#include "siga/arquivos/EstruturaOrcamentaria.h"
#include "siga/arquivos/PatrimonioFrota.h"
#include "siga/arquivos/PlanoContas.h"
#include "siga/arquivos/PlanoPPA.h"
#include "siga/arquivos/PrevisaoDotacao.h"

#include <QHash>
#include <algorithm>

// Geradores dos arquivos: um cabeçalho por grupo em siga/arquivos/, incluído aqui.

namespace {

struct Linha {
    const char* catalogo;
    const char* nomeGravado;
    const char* grupo;
    const char* descricao;
    Gerador gerador;      // nullptr: sem fonte de dados, o arquivo sai como "nenhuma informação"
    int tamanhoDetalhe;   // registro de detalhe inteiro, número do registro incluído; 0 = não confere
    bool naSelecao;
};

// A ordem da geração, uma linha por arquivo. Um gerador ainda não ligado (nullptr) sai como
// "nenhuma informação", igual aos arquivos sem fonte de dados.
const Linha TABELA[] = {
    // BAS
    {"CARGO.TXT", "Cargo.txt", "BAS", "Cadastro/Cargos", nullptr, 0, true},  // sem fonte de dados
    {"CONTACONT.TXT", "ContaCont.txt", "BAS", "Cadastro/Contas/Cadastro", GeraContaCont, 184, true},
    // PRO
    {"PROGRAMAPPA.TXT", "Programappa.txt", "PRO", "Orçamento/PPA/Programas", GeraProgramaPPA, 219, true},
    {"INDPROG.TXT", "IndProg.txt", "PRO", "Orçamento/PPA/Programas/Indicadores", GeraIndProg, 185, true},
    // ORC
    {"ORGAO.TXT", "Orgao.txt", "ORC", "Orçamento/Órgãos", GeraOrgao, 101, true},
    {"UNIDORCA.TXT", "UnidOrca.txt", "ORC", "Orçamento/Unidades Orçamentárias", GeraUnidOrca, 83, true},
    {"PROGRAMA.TXT", "Programa.txt", "ORC", "Orçamento/Programa", GeraPrograma, 211, true},
    {"PROJATV.TXT", "ProjAtv.txt", "ORC", "Orçamento/Projetos e Atividades", GeraProjAtv, 655, true},
    {"ESPREC.TXT", "EspRec.txt", "ORC", "Orçamento/Itens de Receita", GeraEspRec, 86, true},
    {"ESPDESP.TXT", "EspDesp.txt", "ORC", "Orçamento/Itens de Despesa", GeraEspDesp, 136, true},
    {"FONTE.TXT", "Fonte.txt", "ORC", "Orçamento/Fontes de Recurso", GeraFonte, 107, true},
    {"PREVREC.TXT", "PrevRec.txt", "ORC", "Orçamento/Previsão de Receita", GeraPrevRec, 43, true},
    {"DOTACAO.TXT", "Dotacao.txt", "ORC", "Orçamento/Dotações Orçamentárias", GeraDotacao, 83, true},
    {"LIMITECRED.TXT", "LimiteCred.txt", "ORC", "Orçamento/Limite Créditos Adicionais", nullptr, 0, true},  // sem fonte de dados
    {"CONSUMO.TXT", "Consumo.txt", "ORC", "Cadastramentos dos arquivos de consumo", nullptr, 0, true},  // sem fonte de dados
    {"PATRIMONIO.TXT", "Patrimonio.txt", "ORC", "Cadastro/Bens Patrimoniais", GeraPatrimonio, 251, true},
    {"FROTA.TXT", "Frota.txt", "ORC", "Cadastro/Controle de Frota", GeraFrota, 150, true},
    {"EMPRESUBVEN.TXT", "EmpreSubven.txt", "ORC", "Cadastro/Empresas de Subvenções", nullptr, 0, true},  // sem fonte de dados
    {"PROCESSO_LDO.TXT", "Processo_LDO.txt", "ORC", "Diretrizes/Dados da Lei de Diretrizes Orçamentárias", GeraProcessoLDO, 95, true},
    {"ALIENACAOBEM.TXT", "AlienacaoBEM.txt", "ORC", "LDO/Alienação de Bens", nullptr, 0, true},  // sem fonte de dados
    {"APLICACAO_ALIENACAO.TXT", "Aplicacao_Alienacao.txt", "ORC", "LDO/Aplicação do Bem Alienado", nullptr, 0, true},  // sem fonte de dados
    {"METASFISICAS.TXT", "MetasFisicas.txt", "ORC", "LDO/Metas Físicas", GeraMetasFisicas, 630, true},
    {"RISCOSFISCAIS.TXT", "RiscosFiscais.txt", "ORC", "LDO/Riscos Fiscais", GeraRiscosFiscais, 561, true},
    {"RENUNCIARECEITA.TXT", "RenunciaReceita.txt", "ORC", "LDO/Renuncia de Receita", GeraRenunciaReceita, 557, true},
    {"METASANUAIS.TXT", "MetasAnuais.txt", "ORC", "LDO/Metas Anuais", GeraMetasAnuais, 195, true},
    {"METASARRECADA.TXT", "MetasArrecada.txt", "ORC", "Cronograma/ Dados das Metas de Arrecadação", GeraMetasArrecada, 243, true},
    {"CRONODESEMB.TXT", "CronoDesemb.txt", "ORC", "Programação Financeira/Cronograma de Desembolso", GeraCronoDesemb, 239, true},
    // MEN
    {"LICITACA.TXT", "Licitaca.txt", "MEN", "Informes Mensais/Licitações", nullptr, 616, true},
    {"CONVLIC.TXT", "ConvLic.txt", "MEN", "Informes Mensais/Licitações/Convidados", nullptr, 130, true},
    {"PUBLIC.TXT", "PubLic.txt", "MEN", "Informes Mensais/Licitações/Publicações", nullptr, 121, true},
    {"ITEMLIC.TXT", "ItemLic.txt", "MEN", "Informes Mensais/Licitações/Itens", nullptr, 150, true},
    {"PARTLIC.TXT", "PartLic.txt", "MEN", "Informes Mensais/Licitações/Participantes", nullptr, 138, true},
    {"CPARTLIC.TXT", "CPartLic.txt", "MEN", "Informes Mensais/Licitações/Participantes/Certidões", nullptr, 0, true},  // sem fonte de dados
    {"COTACAO.TXT", "Cotacao.txt", "MEN", "Informes Mensais/Licitações/Cotações", nullptr, 126, true},
    {"DISPENSA.TXT", "Dispensa.txt", "MEN", "Informes Mensais/Dispensas- Inexigibilidades", nullptr, 0, true},  // sem fonte de dados
    {"ALTORC.TXT", "AltOrc.txt", "MEN", "Informes Mensais/Alterações Orçamentárias", nullptr, 237, true},
    {"RECLANC2.TXT", "RecLanc2.txt", "MEN", "Informes Mensais/Receita Arrecadada2", nullptr, 215, true},
    {"APREVREC.TXT", "APrevRec.txt", "MEN", "Informes Mensais/Atualizar Previsão de Receita", nullptr, 50, true},
    {"MOVCONTA.TXT", "MovConta.txt", "MEN", "Informes Mensais/Movimento Contábil", nullptr, 92, true},
    {"CONCILIA.TXT", "Concilia.txt", "MEN", "Informes Mensais/Conciliação Bancária", nullptr, 202, true},
    {"EMPENHO.TXT", "Empenho.txt", "MEN", "Informes Mensais/Empenhos", nullptr, 500, true},
    {"MOVEMP.TXT", "MovEmp.txt", "MEN", "Informes Mensais/Empenhos/Movimentação", nullptr, 317, true},
    {"SUBEMPENHO.TXT", "Subempenho.txt", "MEN", "Informes Mensais/Empenhos/Subempenhos", nullptr, 0, true},  // sem fonte de dados
    {"ESTOREMP.TXT", "EstorEmp.txt", "MEN", "Informes Mensais/Empenhos/Anulações", nullptr, 0, true},  // sem fonte de dados
    {"LIQEMP.TXT", "LiqEmp.txt", "MEN", "Informes Mensais/Empenhos/Liquidações", nullptr, 77, true},
    {"PAGEMP2.TXT", "PagEmp2.txt", "MEN", "Informes Mensais/Empenhos/Pagamentos2", nullptr, 141, true},
    {"RETENCAO.TXT", "Retencao.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Retenções", nullptr, 115, true},
    {"PAGRETENCAO.TXT", "PagRetencao.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Retenções", nullptr, 288, true},
    // Na lista de seleção: sem ela os pagamentos das contas 3237, que PagRetencao deixa de
    // fora, não iriam para arquivo nenhum.
    {"PAGEXTRAORC.TXT", "PagExtraorc.txt", "MEN", "Informes Mensais/Pagamentos Extra-Orçamentário", nullptr, 443, true},
    {"NOTAFISC.TXT", "NotaFisc.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Notas Fiscais", nullptr, 302, true},
    {"FOLHAPGT.TXT", "FolhaPgt.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Folhas de Pagamento", nullptr, 203, true},
    {"DIARIA.TXT", "Diaria.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Diárias", nullptr, 0, true},  // sem fonte de dados
    {"DOCDIVER.TXT", "DocDiver.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Diversos", nullptr, 0, true},  // sem fonte de dados
    {"PROCESSO.TXT", "Processo.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Processos", nullptr, 0, true},  // sem fonte de dados
    {"CONTRATO.TXT", "Contrato.txt", "MEN", "Informes Mensais/Contratos de Despesa", nullptr, 390, true},
    {"CONTRATO2.TXT", "Contrato2.txt", "MEN", "Informes Mensais/Contratos de Despesa", nullptr, 0, true},  // sem fonte de dados
    {"CERTCONT.TXT", "CertCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Certidões", nullptr, 0, true},  // sem fonte de dados
    {"ADCONT.TXT", "AdCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Aditivo", nullptr, 312, true},
    {"CERTADITIVO.TXT", "CertAditivo.txt", "MEN", "Informes Mensais/Contratos de Despesa/Aditivo/Certidões", nullptr, 0, true},  // sem fonte de dados
    {"RESCONT.TXT", "ResCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Rescisão", nullptr, 0, true},  // sem fonte de dados
    {"TERMOCONT.TXT", "TermoCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Termo de Cessão de Direito", nullptr, 0, true},  // sem fonte de dados
    {"DOTCONT.TXT", "DotCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Dotações", nullptr, 0, true},  // sem fonte de dados
    {"DIVFUNDA.TXT", "DivFunda.txt", "MEN", "Informes Mensais/Dívida Fundada/Inscrição", nullptr, 0, true},  // sem fonte de dados
    {"MOVDIVID.TXT", "MovDivid.txt", "MEN", "Informes Mensais/Dívida Fundada/Movimentação", nullptr, 0, true},  // sem fonte de dados
    {"CONVENIO.TXT", "Convenio.txt", "MEN", "Informes Mensais/Convênios", nullptr, 488, true},
    {"PARTCONV.TXT", "PartConv.txt", "MEN", "Informes Mensais/Convênios/Participantes", nullptr, 286, true},
    {"ADCONV.TXT", "AdConv.txt", "MEN", "Informes Mensais/Convênios/Aditivo", nullptr, 628, true},
    {"DOTCONV.TXT", "DotConv.txt", "MEN", "Informes Mensais/Convênios/Dotações", nullptr, 0, true},  // sem fonte de dados
    {"BOLSA.TXT", "Bolsa.txt", "MEN", "Informes Mensais/Bolsistas - Estagiários", nullptr, 0, true},  // sem fonte de dados
    {"CONCURSO.TXT", "Concurso.txt", "MEN", "Informes Mensais/Concursos", nullptr, 0, true},  // sem fonte de dados
    {"AREA.TXT", "Area.txt", "MEN", "Informes Mensais/Concursos/Especialidades", nullptr, 0, true},  // sem fonte de dados
    {"RESCONC.TXT", "ResConc.txt", "MEN", "Informes Mensais/Concursos/Especialidades/Resultados", nullptr, 0, true},  // sem fonte de dados
    {"PESSOAL.TXT", "Pessoal.txt", "MEN", "Informes Mensais/Atos de Pessoal", nullptr, 0, true},  // sem fonte de dados
    {"BENEFPEN.TXT", "BenefPen.txt", "MEN", "Informes Mensais/Atos de Pessoal/Beneficiários Pensão", nullptr, 0, true},  // sem fonte de dados
    {"PROVAPO.TXT", "ProvApo.txt", "MEN", "Informes Mensais/Atos de Pessoal/Proventos de Pensão", nullptr, 0, true},  // sem fonte de dados
    {"FISCAL.TXT", "Fiscal.txt", "MEN", "Informes Mensais/Fiscais", nullptr, 111, true},
    {"OBRA.TXT", "Obra.txt", "MEN", "Informes Mensais/Obras e Serviços de Engenharia", nullptr, 794, true},
    {"OBRAFIS.TXT", "ObraFis.txt", "MEN", "Informes Mensais/Obras e Serviços de Engenharia/Fiscais da Obra", nullptr, 73, true},
    {"OBRAMED.TXT", "Obramed.txt", "MEN", "Informes Mensais/Medição de obras", nullptr, 240, true},
    {"CONTRATAMDO.TXT", "ContrataMdo.txt", "MEN", "Informes Mensais/Atos de Pessoal/Contratação de Mão de Obra", nullptr, 0, true},  // sem fonte de dados
    {"OBRACONTRATO.TXT", "ObraContrato.txt", "MEN", "Informes Mensais/Obras e Serviços de Engenharia/Contratos", nullptr, 47, true},
    {"REGULARIZA.TXT", "Regulariza.txt", "MEN", "Informes Mensais/Regularização de Conciliação Bancária", nullptr, 207, true},
    {"TERMOPARC.TXT", "Termoparc.txt", "MEN", "Informes Mensais/Termo de Parceria", nullptr, 0, true},  // sem fonte de dados
    {"PRORROGPARC.TXT", "Prorrogparc.txt", "MEN", "Informes Mensais/Termo de Parceria/Prorrogação", nullptr, 0, true},  // sem fonte de dados
    {"DOTPARCERIA.TXT", "DotParceria.txt", "MEN", "Informes Mensais/Termo de Parceria/Dotação", nullptr, 0, true},  // sem fonte de dados
    {"SALARIO2.TXT", "Salario2.txt", "MEN", "Informes Mensais/Salário 2", nullptr, 0, true},  // sem fonte de dados
    {"FAIXASALARIO2.TXT", "FaixaSalario2.txt", "MEN", "Cadastro/Faixa Salarial 2", nullptr, 0, true},  // sem fonte de dados
    {"COMBUSTIVEL.TXT", "Combustivel.txt", "MEN", "Informes Mensais/Consumo de Combustível", nullptr, 61, true},
    {"RESTOPAGAR.TXT", "RestoPagar.txt", "MEN", "Informes Mensais/Resto a pagar", nullptr, 87, true},
    {"MOVRESTOPAGAR.TXT", "MovRestoPagar.txt", "MEN", "Informes Mensais/Movimentação Resto a Pagar", nullptr, 67, true},
    {"MOVBANCARIA.TXT", "MovBancaria.txt", "MEN", "", nullptr, 202, true},
    {"PAGEMPRESA.TXT", "PagEmpresa.txt", "MEN", "Informes Mensais/Pagamento de Despesa das Empresas", nullptr, 0, true},  // sem fonte de dados
    {"PAGEXRTRAORC.TXT", "PagExrtraorc.txt", "MEN", "Informes Mensais/Pagamento de Despesa Extra- orçamentária - Outros", nullptr, 0, true},  // sem fonte de dados
    {"PUBLICIDADE.TXT", "Publicidade.txt", "MEN", "Informes Mensais/Despesa com Publicidade", nullptr, 0, true},  // sem fonte de dados
    {"EXECUTPUBLI.TXT", "Executpubli.txt", "MEN", "Informes Mensais/Executor da Publicidade", nullptr, 0, true},  // sem fonte de dados
    {"PUBLICIDEMP.TXT", "PublicidEmp.txt", "MEN", "Informes Mensais/Despesa com Publicidade- Empresa", nullptr, 0, true},  // sem fonte de dados
    {"EXECPUBLEMPI.TXT", "ExecPublEmpi.txt", "MEN", "Informes Mensais/Executor da Publicidade- Empresa", nullptr, 0, true},  // sem fonte de dados
};

QVector<EntradaCatalogo> montaCatalogo() {
    QVector<EntradaCatalogo> c;
    int ordem = 0;
    for (const Linha& l : TABELA) {
        c.push_back({++ordem, QString::fromUtf8(l.catalogo), QString::fromUtf8(l.nomeGravado),
                     QString::fromUtf8(l.grupo), QString::fromUtf8(l.descricao), l.gerador, l.tamanhoDetalhe,
                     l.naSelecao});
    }
    return c;
}

const QHash<QString, int>& indicePorNome() {
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& c = Catalogo();
        for (int i = 0; i < c.size(); ++i) h.insert(c[i].catalogo, i);
        return h;
    }();
    return indice;
}

}  // namespace

const QVector<EntradaCatalogo>& Catalogo() {
    static const QVector<EntradaCatalogo> catalogo = montaCatalogo();
    return catalogo;
}

const EntradaCatalogo* EntradaPorNome(const QString& nome) {
    // O nome gravado em maiúsculas é o nome de catálogo.
    const auto it = indicePorNome().constFind(Maiusculas(nome));
    if (it == indicePorNome().constEnd()) return nullptr;
    return &Catalogo()[*it];
}

QStringList ListaSelecao() {
    QStringList nomes;
    for (const EntradaCatalogo& e : Catalogo())
        if (e.naSelecao) nomes << e.catalogo;
    std::sort(nomes.begin(), nomes.end());
    // Na lista entregue MOVBANCARIA.TXT vem logo após MOVRESTOPAGAR.TXT.
    const QString movBancaria = QStringLiteral("MOVBANCARIA.TXT");
    const QString movResto = QStringLiteral("MOVRESTOPAGAR.TXT");
    if (nomes.removeOne(movBancaria)) {
        const qsizetype i = nomes.indexOf(movResto);
        nomes.insert(i >= 0 ? i + 1 : nomes.size(), movBancaria);
    }
    return nomes;
}

QString DescricaoArquivo(const QString& nome) {
    const EntradaCatalogo* e = EntradaPorNome(nome);
    return e ? e->descricao : QString();
}

QStringList Grupos() {
    return {QStringLiteral("BAS"), QStringLiteral("PRO"), QStringLiteral("ORC"), QStringLiteral("MEN")};
}

int QuantidadeGrupo(const QString& grupo) {
    const QString g = grupo.trimmed().toUpper();
    return int(std::count_if(Catalogo().begin(), Catalogo().end(),
                             [&](const EntradaCatalogo& e) { return e.grupo == g; }));
}

void GeraSemInformacao(Geracao& g) {
    if (!g.AtualizaArquivo(QStringLiteral("0"))) return;
    g.ArquivoVazio();
    g.AtualizaArquivo(g.StatusAtual);
}
