#pragma once
// Importação da tabela de especificação da receita do TCM a partir de uma planilha do Excel:
// grava ESP_RECEITA_2012_BA.XML (ANO, CODIGO, DESCRICAO, TIPO) na pasta escolhida.
#include "datapacket/PacoteDados.h"
#include "utilitarios/LeitorPlanilha.h"

#include <QString>

class Mensagens;

// Acompanhamento da leitura (barra de progresso e barra de status da janela).
class ObservadorImportacao {
public:
    virtual ~ObservadorImportacao() = default;
    virtual void progresso(int posicao, int maximo) { (void)posicao; (void)maximo; }
    virtual void status(const QString& texto) { (void)texto; }
    virtual void processaEventos() {}
};

QString MensagemArquivoNaoLocalizado();   // "Arquivo Não Localizado, Importação Cancelada!!!"
QString MensagemImportacaoConcluida();    // "Arquivos Gerados Com Sucesso!"

// A tabela a partir das linhas da planilha: da linha 1 até a primeira cuja coluna A, sem
// brancos, está vazia. ANO "2011", CODIGO coluna A, DESCRICAO coluna B, TIPO a primeira letra
// da coluna C em maiúscula. Progresso em partes de (linhas usadas + 1).
PacoteDados TabelaReceitaDaPlanilha(const Planilha& planilha, ObservadorImportacao* obs = nullptr);

struct ResultadoImportacao {
    bool ok = false;
    int linhas = 0;        // linhas gravadas na tabela
    QString arquivo;       // o arquivo gravado
};

// O caminho do arquivo de saída na pasta (o separador é acrescentado quando falta).
QString ArquivoSaidaImportacao(const QString& pasta);

// A importação inteira: planilha inexistente -> MensagemArquivoNaoLocalizado(); planilha
// ilegível, sem nenhuma linha de dados, ou falha de gravação -> mensagem de erro com o nome do
// arquivo. A planilha é lida
// por inteiro antes de tocar na saída, e a tabela é gravada com nome temporário e renomeada:
// uma falha deixa o arquivo anterior como estava. Sucesso -> MensagemImportacaoConcluida().
ResultadoImportacao ImportaTabelaReceita(const QString& planilha, const QString& pasta, Mensagens& msg,
                                         ObservadorImportacao* obs = nullptr);
