#pragma once
// A conferência de pastas de arquivos do SIGA antes do envio: lê cada TXT pelo leiaute do seu
// arquivo (gerado por este programa, editado à mão ou escrito por outro) e aponta o que
// corrigir, onde, nas palavras do log de erros. Quatro regras, cada uma com nome:
//   1 MOLDURA      nome conhecido, cabeçalho, numeração, rodapé, tamanho das linhas, CR LF,
//                  Windows-1252, sem caracteres de controle, a mesma unidade em toda a pasta
//   2 CAMPOS       cada campo na sua notação; datas de calendário; competência no mês da pasta;
//                  códigos das tabelas do TCM, quando as tabelas estão à mão
//   3 REFERÊNCIAS  empenhos, licitações, contratos, convênios e obras citados existem no
//                  arquivo dono da chave, nas pastas dadas
//   4 SOMAS        por empenho: liquidado <= empenhado (com os reforços e anulações); pago <=
//                  liquidado
// Os arquivos são lidos em fluxo: a memória não cresce com o tamanho das pastas além das
// chaves das regras 3 e 4. Nada é gravado nas pastas conferidas.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

enum class Gravidade { Erro, Aviso };

enum class Regra { Moldura = 1, Campos = 2, Referencias = 3, Somas = 4 };

QString NomeRegra(Regra r);          // "MOLDURA", "CAMPOS", "REFERÊNCIAS", "SOMAS"
QString TextoGravidade(Gravidade g); // "ERRO", "AVISO"

// Um achado: onde (pasta, arquivo, registro = linha do arquivo, campo), o valor lido, a regra,
// o que está errado e o que fazer.
struct Achado {
    Gravidade gravidade = Gravidade::Erro;
    Regra regra = Regra::Moldura;
    QString pasta;       // como foi dada
    QString arquivo;     // vazio: a pasta inteira
    qint64 registro = 0; // número da linha no arquivo (1 = cabeçalho); 0 = o arquivo inteiro
    int campo = 0;       // número do campo no leiaute; 0 = nenhum
    QString nomeCampo;
    QString valor;
    QString erro;
    QString solucao;
};

struct OpcoesConferencia {
    // Pasta das tabelas do TCM (FONTE_RECURSO..., ESP_RECEITA..., ESP_DESPESA...); vazia: os
    // códigos não são conferidos contra elas.
    QString pastaTabelas;
    // Quantos achados iguais (mesmo arquivo, campo e problema) aparecem um a um; os demais
    // viram uma linha com a contagem.
    int repeticoes = 5;
    // Quantas linhas de trabalho lêem arquivos ao mesmo tempo (0: as da máquina).
    int linhas = 0;
};

struct ResultadoConferencia {
    QVector<Achado> achados;       // por pasta, arquivo na ordem da geração e registro
    int erros = 0;
    int avisos = 0;
    QStringList pastasIlegiveis;   // pastas que não puderam ser lidas
    int arquivos = 0;              // arquivos lidos
    qint64 registros = 0;          // linhas lidas
    qint64 bytes = 0;
    bool tabelasConferidas = false;  // códigos conferidos contra as tabelas do TCM
    // Exercício e mês de cada pasta, como a conferência os deduziu ("2013/03"; vazio: não deu).
    QStringList referencias;
};

// Confere as pastas (uma ou mais, da mesma unidade gestora e do mesmo exercício). `progresso`,
// quando dado, recebe o arquivo que começou a ser lido (pode vir de outra thread).
ResultadoConferencia ConferePastas(const QStringList& pastas, const OpcoesConferencia& opcoes = {},
                                   const std::function<void(const QString& pasta, const QString& arquivo)>& progresso = {});
