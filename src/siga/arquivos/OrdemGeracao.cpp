#include "siga/engine/Catalogo.h"
#include "siga/engine/Leiaute.h"

#include "siga/arquivos/AlteracoesReceita.h"
#include "siga/arquivos/Classificacao.h"
#include "siga/arquivos/Contratos.h"
#include "siga/arquivos/Convenios.h"
#include "siga/arquivos/Cronogramas.h"
#include "siga/arquivos/DiretrizesLDO.h"
#include "siga/arquivos/DocumentosPagamento.h"
#include "siga/arquivos/Empenhos.h"
#include "siga/arquivos/EstruturaOrcamentaria.h"
#include "siga/arquivos/Licitacoes.h"
#include "siga/arquivos/MovimentoContabil.h"
#include "siga/arquivos/Obras.h"
#include "siga/arquivos/Pagamentos.h"
#include "siga/arquivos/PatrimonioFrota.h"
#include "siga/arquivos/PlanoContas.h"
#include "siga/arquivos/PlanoPPA.h"
#include "siga/arquivos/PrevisaoDotacao.h"
#include "siga/arquivos/Saldos.h"

// A ordem da geração: uma linha por arquivo, com todos os fatos do arquivo. Um gerador novo
// entra aqui e o leiaute do seu registro em siga/arquivos/leiautes/: nome, grupo, descrição e
// SEQ do log vêm desta linha, o tamanho do registro do leiaute, para a moldura, a lista de
// seleção, a janela e a linha de comando.

namespace {

// Os arquivos sem número próprio no log ficam acima de todos os números próprios (o maior é 49,
// NOTAFISC): um SEQ nomeia um só arquivo, e a posição sozinha repetiria o de outro (CONCILIA,
// 40.º na ordem, com o 40 de EMPENHO).
constexpr int SEQ_SEM_NUMERO = 100;

struct Linha {
    const char* catalogo;
    const char* nomeGravado;
    const char* grupo;
    const char* descricao;
    Gerador gerador;      // nullptr: sem fonte de dados, o arquivo sai como "nenhuma informação"
    bool naSelecao;
    int seqLog;           // número do arquivo no log de erros; 0 = SEQ_SEM_NUMERO + a posição na geração
};

const Linha TABELA[] = {
    // BAS
    {"CARGO.TXT", "Cargo.txt", "BAS", "Cadastro/Cargos", nullptr, true, 0},  // sem fonte de dados
    {"CONTACONT.TXT", "ContaCont.txt", "BAS", "Cadastro/Contas/Cadastro", GeraContaCont, true, 2},
    // PRO
    {"PROGRAMAPPA.TXT", "Programappa.txt", "PRO", "Orçamento/PPA/Programas", GeraProgramaPPA, true, 0},
    {"INDPROG.TXT", "IndProg.txt", "PRO", "Orçamento/PPA/Programas/Indicadores", GeraIndProg, true, 0},
    // ORC
    {"ORGAO.TXT", "Orgao.txt", "ORC", "Orçamento/Órgãos", GeraOrgao, true, 0},
    {"UNIDORCA.TXT", "UnidOrca.txt", "ORC", "Orçamento/Unidades Orçamentárias", GeraUnidOrca, true, 0},
    {"PROGRAMA.TXT", "Programa.txt", "ORC", "Orçamento/Programa", GeraPrograma, true, 0},
    {"PROJATV.TXT", "ProjAtv.txt", "ORC", "Orçamento/Projetos e Atividades", GeraProjAtv, true, 0},
    {"ESPREC.TXT", "EspRec.txt", "ORC", "Orçamento/Itens de Receita", GeraEspRec, true, 9},
    {"ESPDESP.TXT", "EspDesp.txt", "ORC", "Orçamento/Itens de Despesa", GeraEspDesp, true, 10},
    {"FONTE.TXT", "Fonte.txt", "ORC", "Orçamento/Fontes de Recurso", GeraFonte, true, 11},
    {"PREVREC.TXT", "PrevRec.txt", "ORC", "Orçamento/Previsão de Receita", GeraPrevRec, true, 0},
    {"DOTACAO.TXT", "Dotacao.txt", "ORC", "Orçamento/Dotações Orçamentárias", GeraDotacao, true, 0},
    {"LIMITECRED.TXT", "LimiteCred.txt", "ORC", "Orçamento/Limite Créditos Adicionais", nullptr, true, 0},  // sem fonte de dados
    {"CONSUMO.TXT", "Consumo.txt", "ORC", "Cadastramentos dos arquivos de consumo", nullptr, true, 0},  // sem fonte de dados
    {"PATRIMONIO.TXT", "Patrimonio.txt", "ORC", "Cadastro/Bens Patrimoniais", GeraPatrimonio, true, 0},
    {"FROTA.TXT", "Frota.txt", "ORC", "Cadastro/Controle de Frota", GeraFrota, true, 0},
    {"EMPRESUBVEN.TXT", "EmpreSubven.txt", "ORC", "Cadastro/Empresas de Subvenções", nullptr, true, 0},  // sem fonte de dados
    {"PROCESSO_LDO.TXT", "Processo_LDO.txt", "ORC", "Diretrizes/Dados da Lei de Diretrizes Orçamentárias", GeraProcessoLDO, true, 15},
    {"ALIENACAOBEM.TXT", "AlienacaoBEM.txt", "ORC", "LDO/Alienação de Bens", nullptr, true, 0},  // sem fonte de dados
    {"APLICACAO_ALIENACAO.TXT", "Aplicacao_Alienacao.txt", "ORC", "LDO/Aplicação do Bem Alienado", nullptr, true, 0},  // sem fonte de dados
    {"METASFISICAS.TXT", "MetasFisicas.txt", "ORC", "LDO/Metas Físicas", GeraMetasFisicas, true, 0},
    {"RISCOSFISCAIS.TXT", "RiscosFiscais.txt", "ORC", "LDO/Riscos Fiscais", GeraRiscosFiscais, true, 0},
    {"RENUNCIARECEITA.TXT", "RenunciaReceita.txt", "ORC", "LDO/Renuncia de Receita", GeraRenunciaReceita, true, 0},
    {"METASANUAIS.TXT", "MetasAnuais.txt", "ORC", "LDO/Metas Anuais", GeraMetasAnuais, true, 0},
    {"METASARRECADA.TXT", "MetasArrecada.txt", "ORC", "Cronograma/ Dados das Metas de Arrecadação", GeraMetasArrecada, true, 0},
    {"CRONODESEMB.TXT", "CronoDesemb.txt", "ORC", "Programação Financeira/Cronograma de Desembolso", GeraCronoDesemb, true, 0},
    // MEN
    {"LICITACA.TXT", "Licitaca.txt", "MEN", "Informes Mensais/Licitações", GeraLicitaca, true, 0},
    {"CONVLIC.TXT", "ConvLic.txt", "MEN", "Informes Mensais/Licitações/Convidados", GeraConvLic, true, 28},
    {"PUBLIC.TXT", "PubLic.txt", "MEN", "Informes Mensais/Licitações/Publicações", GeraPubLic, true, 0},
    {"ITEMLIC.TXT", "ItemLic.txt", "MEN", "Informes Mensais/Licitações/Itens", GeraItemLic, true, 0},
    {"PARTLIC.TXT", "PartLic.txt", "MEN", "Informes Mensais/Licitações/Participantes", GeraPartLic, true, 31},
    {"CPARTLIC.TXT", "CPartLic.txt", "MEN", "Informes Mensais/Licitações/Participantes/Certidões", nullptr, true, 0},  // sem fonte de dados
    {"COTACAO.TXT", "Cotacao.txt", "MEN", "Informes Mensais/Licitações/Cotações", GeraCotacao, true, 0},
    {"DISPENSA.TXT", "Dispensa.txt", "MEN", "Informes Mensais/Dispensas- Inexigibilidades", nullptr, true, 0},  // sem fonte de dados
    {"ALTORC.TXT", "AltOrc.txt", "MEN", "Informes Mensais/Alterações Orçamentárias", GeraAltOrc, true, 0},
    {"RECLANC2.TXT", "RecLanc2.txt", "MEN", "Informes Mensais/Receita Arrecadada2", GeraRecLanc2, true, 0},
    {"APREVREC.TXT", "APrevRec.txt", "MEN", "Informes Mensais/Atualizar Previsão de Receita", GeraAPrevRec, true, 0},
    {"MOVCONTA.TXT", "MovConta.txt", "MEN", "Informes Mensais/Movimento Contábil", GeraMovConta, true, 0},
    {"CONCILIA.TXT", "Concilia.txt", "MEN", "Informes Mensais/Conciliação Bancária", GeraConcilia, true, 0},
    {"EMPENHO.TXT", "Empenho.txt", "MEN", "Informes Mensais/Empenhos", GeraEmpenho, true, 40},
    {"MOVEMP.TXT", "MovEmp.txt", "MEN", "Informes Mensais/Empenhos/Movimentação", GeraMovEmp, true, 0},
    {"SUBEMPENHO.TXT", "Subempenho.txt", "MEN", "Informes Mensais/Empenhos/Subempenhos", nullptr, true, 0},  // sem fonte de dados
    {"ESTOREMP.TXT", "EstorEmp.txt", "MEN", "Informes Mensais/Empenhos/Anulações", nullptr, true, 0},  // sem fonte de dados
    {"LIQEMP.TXT", "LiqEmp.txt", "MEN", "Informes Mensais/Empenhos/Liquidações", GeraLiqEmp, true, 0},
    {"PAGEMP2.TXT", "PagEmp2.txt", "MEN", "Informes Mensais/Empenhos/Pagamentos2", GeraPagEmp2, true, 0},
    {"RETENCAO.TXT", "Retencao.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Retenções", GeraRetencao, true, 0},
    {"PAGRETENCAO.TXT", "PagRetencao.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Retenções", GeraPagRetencao, true, 0},
    // Na lista de seleção: sem ela os pagamentos das contas 3237, que PagRetencao deixa de
    // fora, não iriam para arquivo nenhum.
    {"PAGEXTRAORC.TXT", "PagExtraorc.txt", "MEN", "Informes Mensais/Pagamentos Extra-Orçamentário", GeraPagExtraorc, true, 0},
    {"NOTAFISC.TXT", "NotaFisc.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Notas Fiscais", GeraNotaFisc, true, 49},
    {"FOLHAPGT.TXT", "FolhaPgt.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Folhas de Pagamento", GeraFolhaPgt, true, 0},
    {"DIARIA.TXT", "Diaria.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Diárias", nullptr, true, 0},  // sem fonte de dados
    {"DOCDIVER.TXT", "DocDiver.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Diversos", nullptr, true, 0},  // sem fonte de dados
    {"PROCESSO.TXT", "Processo.txt", "MEN", "Informes Mensais/Pagamentos de Empenho/Processos", nullptr, true, 0},  // sem fonte de dados
    {"CONTRATO.TXT", "Contrato.txt", "MEN", "Informes Mensais/Contratos de Despesa", GeraContrato, true, 0},
    {"CONTRATO2.TXT", "Contrato2.txt", "MEN", "Informes Mensais/Contratos de Despesa", nullptr, true, 0},  // sem fonte de dados
    {"CERTCONT.TXT", "CertCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Certidões", nullptr, true, 0},  // sem fonte de dados
    {"ADCONT.TXT", "AdCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Aditivo", GeraAdCont, true, 0},
    {"CERTADITIVO.TXT", "CertAditivo.txt", "MEN", "Informes Mensais/Contratos de Despesa/Aditivo/Certidões", nullptr, true, 0},  // sem fonte de dados
    {"RESCONT.TXT", "ResCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Rescisão", nullptr, true, 0},  // sem fonte de dados
    {"TERMOCONT.TXT", "TermoCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Termo de Cessão de Direito", nullptr, true, 0},  // sem fonte de dados
    {"DOTCONT.TXT", "DotCont.txt", "MEN", "Informes Mensais/Contratos de Despesa/Dotações", nullptr, true, 0},  // sem fonte de dados
    {"DIVFUNDA.TXT", "DivFunda.txt", "MEN", "Informes Mensais/Dívida Fundada/Inscrição", nullptr, true, 0},  // sem fonte de dados
    {"MOVDIVID.TXT", "MovDivid.txt", "MEN", "Informes Mensais/Dívida Fundada/Movimentação", nullptr, true, 0},  // sem fonte de dados
    {"CONVENIO.TXT", "Convenio.txt", "MEN", "Informes Mensais/Convênios", GeraConvenio, true, 0},
    {"PARTCONV.TXT", "PartConv.txt", "MEN", "Informes Mensais/Convênios/Participantes", GeraPartConv, true, 0},
    {"ADCONV.TXT", "AdConv.txt", "MEN", "Informes Mensais/Convênios/Aditivo", GeraAdConv, true, 0},
    {"DOTCONV.TXT", "DotConv.txt", "MEN", "Informes Mensais/Convênios/Dotações", nullptr, true, 0},  // sem fonte de dados
    {"BOLSA.TXT", "Bolsa.txt", "MEN", "Informes Mensais/Bolsistas - Estagiários", nullptr, true, 0},  // sem fonte de dados
    {"CONCURSO.TXT", "Concurso.txt", "MEN", "Informes Mensais/Concursos", nullptr, true, 0},  // sem fonte de dados
    {"AREA.TXT", "Area.txt", "MEN", "Informes Mensais/Concursos/Especialidades", nullptr, true, 0},  // sem fonte de dados
    {"RESCONC.TXT", "ResConc.txt", "MEN", "Informes Mensais/Concursos/Especialidades/Resultados", nullptr, true, 0},  // sem fonte de dados
    {"PESSOAL.TXT", "Pessoal.txt", "MEN", "Informes Mensais/Atos de Pessoal", nullptr, true, 0},  // sem fonte de dados
    {"BENEFPEN.TXT", "BenefPen.txt", "MEN", "Informes Mensais/Atos de Pessoal/Beneficiários Pensão", nullptr, true, 0},  // sem fonte de dados
    {"PROVAPO.TXT", "ProvApo.txt", "MEN", "Informes Mensais/Atos de Pessoal/Proventos de Pensão", nullptr, true, 0},  // sem fonte de dados
    {"FISCAL.TXT", "Fiscal.txt", "MEN", "Informes Mensais/Fiscais", GeraFiscal, true, 0},
    {"OBRA.TXT", "Obra.txt", "MEN", "Informes Mensais/Obras e Serviços de Engenharia", GeraObra, true, 0},
    {"OBRAFIS.TXT", "ObraFis.txt", "MEN", "Informes Mensais/Obras e Serviços de Engenharia/Fiscais da Obra", GeraObraFis, true, 0},
    {"OBRAMED.TXT", "Obramed.txt", "MEN", "Informes Mensais/Medição de obras", GeraObraMed, true, 0},
    {"CONTRATAMDO.TXT", "ContrataMdo.txt", "MEN", "Informes Mensais/Atos de Pessoal/Contratação de Mão de Obra", nullptr, true, 0},  // sem fonte de dados
    {"OBRACONTRATO.TXT", "ObraContrato.txt", "MEN", "Informes Mensais/Obras e Serviços de Engenharia/Contratos", GeraObraContrato, true, 0},
    {"REGULARIZA.TXT", "Regulariza.txt", "MEN", "Informes Mensais/Regularização de Conciliação Bancária", GeraRegulariza, true, 0},
    {"TERMOPARC.TXT", "Termoparc.txt", "MEN", "Informes Mensais/Termo de Parceria", nullptr, true, 0},  // sem fonte de dados
    {"PRORROGPARC.TXT", "Prorrogparc.txt", "MEN", "Informes Mensais/Termo de Parceria/Prorrogação", nullptr, true, 0},  // sem fonte de dados
    {"DOTPARCERIA.TXT", "DotParceria.txt", "MEN", "Informes Mensais/Termo de Parceria/Dotação", nullptr, true, 0},  // sem fonte de dados
    {"SALARIO2.TXT", "Salario2.txt", "MEN", "Informes Mensais/Salário 2", nullptr, true, 0},  // sem fonte de dados
    {"FAIXASALARIO2.TXT", "FaixaSalario2.txt", "MEN", "Cadastro/Faixa Salarial 2", nullptr, true, 0},  // sem fonte de dados
    {"COMBUSTIVEL.TXT", "Combustivel.txt", "MEN", "Informes Mensais/Consumo de Combustível", GeraCombustivel, true, 0},
    {"RESTOPAGAR.TXT", "RestoPagar.txt", "MEN", "Informes Mensais/Resto a pagar", GeraRestoPagar, true, 0},
    {"MOVRESTOPAGAR.TXT", "MovRestoPagar.txt", "MEN", "Informes Mensais/Movimentação Resto a Pagar", GeraMovRestoPagar, true, 0},
    {"MOVBANCARIA.TXT", "MovBancaria.txt", "MEN", "", GeraMovBancaria, true, 0},
    {"PAGEMPRESA.TXT", "PagEmpresa.txt", "MEN", "Informes Mensais/Pagamento de Despesa das Empresas", nullptr, true, 0},  // sem fonte de dados
    {"PAGEXRTRAORC.TXT", "PagExrtraorc.txt", "MEN", "Informes Mensais/Pagamento de Despesa Extra- orçamentária - Outros", nullptr, true, 0},  // sem fonte de dados
    {"PUBLICIDADE.TXT", "Publicidade.txt", "MEN", "Informes Mensais/Despesa com Publicidade", nullptr, true, 0},  // sem fonte de dados
    {"EXECUTPUBLI.TXT", "Executpubli.txt", "MEN", "Informes Mensais/Executor da Publicidade", nullptr, true, 0},  // sem fonte de dados
    {"PUBLICIDEMP.TXT", "PublicidEmp.txt", "MEN", "Informes Mensais/Despesa com Publicidade- Empresa", nullptr, true, 0},  // sem fonte de dados
    {"EXECPUBLEMPI.TXT", "ExecPublEmpi.txt", "MEN", "Informes Mensais/Executor da Publicidade- Empresa", nullptr, true, 0},  // sem fonte de dados
};

QVector<EntradaCatalogo> montaCatalogo() {
    QVector<EntradaCatalogo> c;
    int ordem = 0;
    for (const Linha& l : TABELA) {
        ++ordem;
        const QString catalogo = QString::fromUtf8(l.catalogo);
        const Leiaute* leiaute = LeiautePorNome(catalogo);
        c.push_back({ordem, catalogo, QString::fromUtf8(l.nomeGravado), QString::fromUtf8(l.grupo),
                     QString::fromUtf8(l.descricao), l.gerador, leiaute ? leiaute->tamanho : 0, l.naSelecao,
                     l.seqLog > 0 ? l.seqLog : SEQ_SEM_NUMERO + ordem});
    }
    return c;
}

}  // namespace

const QVector<EntradaCatalogo>& Catalogo() {
    static const QVector<EntradaCatalogo> catalogo = montaCatalogo();
    return catalogo;
}
