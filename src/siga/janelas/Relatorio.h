#pragma once
// Os relatórios impressos das janelas de geração: o relatório de erros do log e a lista de
// arquivos para importar. O relatório é montado como texto formatado (cabeçalho com os dados
// do cliente em cada página, corpo paginado) e desenhado numa impressora, num PDF ou na prévia.
#include "siga/engine/LogErros.h"
#include "utilitarios/DadosCliente.h"

#include <QString>
#include <QVector>

class Mensagens;
class QPrinter;
class QPrintPreviewWidget;
class QPagedPaintDevice;
class QWidget;

struct Relatorio {
    QString titulo;
    QString subtitulo;
    DadosCliente cliente;
    bool mostraExercicio = true;
    bool mostraEnderecoCnpj = true;
    QString corpoHtml;
    QString nomeArquivoPadrao;   // sugestão para "Salvar em PDF"
    bool previaMaximizada = false;  // prévia maximizada, na largura da página
};

// "RELATORIO DE ERROS EXPORTAÇÃO SIGA": as entradas na ordem do log, agrupadas por TIPO e
// depois por ID (um grupo começa sempre que o valor muda), com a SOLUCAO inteira.
Relatorio RelatorioErros(const QVector<EntradaLog>& entradas, const DadosCliente& cliente);
// O texto da janela de lista (TFrmErros): tag 2 "SEQUENCIA DE IMPORTAÇÃO", tag 1
// "INCONSISTENCIAS - S I G A"; termina com "F I M".
Relatorio RelatorioLista(const QString& texto, int tag, const DadosCliente& cliente);

// A4, margens de 6,35 mm.
void ConfiguraPagina(QPrinter& impressora);
// Desenha todas as páginas; devolve quantas foram.
int DesenhaRelatorio(const Relatorio& r, QPrinter& impressora);
// Grava o relatório direto num arquivo PDF. Devolve false quando não consegue gravar.
bool SalvaRelatorioPdf(const Relatorio& r, const QString& arquivo);
// A prévia abre (e fica, até a pessoa rolar) no alto da primeira página.
void PreviaNoTopo(QPrintPreviewWidget* previa);
// A prévia na tela, que imprime e salva em PDF (o padrão). A falha ao gravar o PDF vai para
// `mensagens`.
void MostraPreviaRelatorio(const Relatorio& r, QWidget* pai, Mensagens& mensagens);
