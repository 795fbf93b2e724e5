#pragma once
// O município sintético da demonstração: as definições fixas (entidades, plano de contas,
// naturezas, itens de receita, fontes) que o banco e as tabelas do tribunal compartilham, para
// que os dois fiquem coerentes (SEQ do elenco = CONPLA_TCE.SEQ_TCE, códigos da receita e da
// despesa, fontes).
#include "datapacket/PacoteDados.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QVector>

namespace Demo {

inline constexpr int ANO = 2013;
inline const char* const ANO_TEXTO = "2013";
// A unidade gestora da prefeitura, a que o TCEBAPARAM.INI da demonstração já traz.
inline constexpr int UG_PREFEITURA = 1101;

struct Entidade {
    int empresa;
    QString nome;
    int codaudesp;  // 0 = sem código (a entidade que a janela avisa)
    int tipo;
    QString cnpj;
    QString autoridade;
    QString cpfAutoridade;
};
const QVector<Entidade>& Entidades();
const Entidade& EntidadeDe(int empresa);

// Conta do plano ligado ao elenco do tribunal (CONPLA_TCE).
struct ContaTce {
    QString balco;
    QString titulo;
    QChar tipo;   // 'S' sintética, 'A' analítica
    QChar grupo;  // 'F' financeiro, 'P' permanente, 'O' orçamentário, 'C' compensação
    QChar dc;     // 'D', 'C' ou nulo (' ')
};
const QVector<ContaTce>& PlanoTce();  // em ordem de BALCO
bool ExisteContaTce(const QString& balco);
// Contas-título superiores (prefixos que existem no plano), da mais curta à mais longa.
QStringList ContasSuperiores(const QString& balco);
// Código do tribunal com separadores ("1.1.1.1.2.01.00") e a sequência no elenco.
QString CodigoTce(const QString& balco);
int SequenciaTce(const QString& balco);

// Relacionamento gravado em CONPLA_TCE: vazio para a conta nova ainda sem relacionamento;
// a conta de adiantamentos aponta (por engano) a conta-título do elenco.
inline const char* const CONTA_SEM_RELACIONAMENTO = "111130300";
inline const char* const CONTA_LIGADA_A_TITULO = "112110100";
QString CodigoTceRelacionado(const QString& balco);
QString SequenciaTceRelacionada(const QString& balco);

// Naturezas da despesa (TABCATEC).
struct Natureza {
    QString catec;  // "3.1.90.11.00"
    QString nome;
    bool noElenco;  // falsa para a natureza que a tabela do tribunal não tem
};
const QVector<Natureza>& Naturezas();
QString NomeNatureza(const QString& catec);
// "3" + categoria + grupo + modalidade + elemento + desdobro ("331901100").
QString ContaNatureza(const QString& catec);
// Partes de CATEC: 0 categoria, 1 grupo, 2 modalidade, 3 elemento, 4 desdobro.
QString ParteNatureza(const QString& catec, int parte);

// Itens de receita (RECTAB) com o código do tribunal e a conta de CONPLA_TCE.
struct ItemReceita {
    QString codre;  // "1113.05.01.00"
    QString nome;
    QString codTce;  // código gravado em RECDIS.COD_TCE
    bool extra;
    QString balcoTce;  // conta extraorçamentária (consignações), vazia nos orçamentários
};
const QVector<ItemReceita>& ItensReceita();
// "4" + os oito primeiros dígitos de CODRE: a conta da receita no plano.
QString ContaReceita(const QString& codre);

struct Fonte {
    QString codigo;  // "0001"
    QString descricao;
    QString tce;  // vazio = sem relacionamento
};
const QVector<Fonte>& Fontes();

// As quatro tabelas do tribunal (pasta TABDEF).
PacoteDados TabelaFonteRecurso();
PacoteDados TabelaEspDespesa();
PacoteDados TabelaEspReceita();
PacoteDados TabelaPlanoContas();

// Anexos da LDO (pasta de dados do exercício).
PacoteDados AnexoRiscos();
PacoteDados AnexoRenuncia();
PacoteDados AnexoMetas();

// CPF e CNPJ com os dígitos verificadores calculados a partir da base.
QString CompletaCpf(const QString& noveDigitos);
QString CompletaCnpj(const QString& dozeDigitos);
QString FormataCpf(const QString& onzeDigitos);
QString FormataCnpj(const QString& quatorzeDigitos);

}  // namespace Demo
