#pragma once
// O catálogo dos arquivos do SIGA, na ordem da geração: uma linha por arquivo. A lista de
// seleção, DescricaoArquivo, as contagens dos grupos e a ordem da geração saem desta tabela.
#include <QString>
#include <QStringList>
#include <QVector>

class Geracao;
using Gerador = void (*)(Geracao&);

// A linha do catálogo é a fonte única dos fatos de um arquivo: o gerador não repete nome,
// número no log nem tamanho do registro; a moldura os lê daqui.
struct EntradaCatalogo {
    int ordem;                 // 1..97, ordem da geração
    QString catalogo;          // "CONTACONT.TXT"
    QString nomeGravado;       // "ContaCont.txt"
    QString grupo;             // "BAS", "PRO", "ORC", "MEN"
    QString descricao;         // pode ser vazia
    Gerador gerador;           // nullptr: arquivo sem fonte de dados (só "nenhuma informação")
    int tamanhoDetalhe;        // tamanho do registro de detalhe, do leiaute; 0 quando não há detalhe
    bool naSelecao;            // aparece na lista de seleção
    int seqLog;                // número do arquivo no log de erros (SEQ), de um só arquivo
};

// A tabela da ordem da geração mora ao lado dos geradores (siga/arquivos/OrdemGeracao.cpp).
const QVector<EntradaCatalogo>& Catalogo();
const EntradaCatalogo* EntradaPorNome(const QString& nome);  // nome de catálogo ou gravado
// Os nomes da lista de seleção, na ordem da lista (alfabética; MOVBANCARIA após MOVRESTOPAGAR).
QStringList ListaSelecao();
QString DescricaoArquivo(const QString& nome);
QStringList Grupos();                      // BAS, PRO, ORC, MEN
int QuantidadeGrupo(const QString& grupo); // 2, 2, 23, 70
// Gerador dos arquivos sem fonte de dados.
void GeraSemInformacao(Geracao& g);
