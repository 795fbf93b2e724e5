#include "app/JanelasMenu.h"

#include "app/TFrmPrincipalROZUR.h"
#include "relacionamentos/janelas/TFFonte.h"
#include "relacionamentos/janelas/TFLReceita.h"
#include "relacionamentos/janelas/TFM9.h"
#include "relacionamentos/janelas/TFPlanoContas.h"
#include "relacionamentos/janelas/TFSIGFISEntidade.h"
#include "utilitarios/janelas/TfrmCaminhoNotas.h"

#include <QHash>

FabricaJanela FabricaJanelaMenu(const QString& classe)
{
    // Uma linha por janela do menu. Configurações específicas da abertura (TFM9 só com a aba
    // da receita orçamentária e o título "   Relacionamento da Receita Orçamentária";
    // TFLReceita com tag 1, título "SIGFIS - Especificação Receita" e o rótulo
    // "ITENS DE RECEITA TCM - BA") ficam na fábrica de cada uma.
    static const QHash<QString, FabricaJanela> fabricas{
        {QStringLiteral("TFSIGFISEntidade"),
         [](Mensagens& m, QWidget* p) -> QDialog* { return new TFSIGFISEntidade(m, p); }},
        {QStringLiteral("TFFonte"), [](Mensagens& m, QWidget* p) -> QDialog* { return new TFFonte(m, p); }},
        {QStringLiteral("TFM9"), [](Mensagens& m, QWidget* p) -> QDialog* { return new TFM9(m, p); }},
        {QStringLiteral("TFPlanoContas"),
         [](Mensagens& m, QWidget* p) -> QDialog* {
             auto* j = new TFPlanoContas(m, p);
             auto* principal = qobject_cast<TFrmPrincipalROZUR*>(p);
             j->defineModoDesign(principal && principal->modoDesign());
             return j;
         }},
        {QStringLiteral("TFLReceita"),
         [](Mensagens& m, QWidget* p) -> QDialog* {
             auto* j = new TFLReceita(m, p);
             j->setWindowTitle(QStringLiteral("SIGFIS - Especificação Receita"));
             j->defineTitulo(QStringLiteral("ITENS DE RECEITA TCM - BA"));
             return j;
         }},
        {QStringLiteral("TfrmCaminhoNotas"),
         [](Mensagens& m, QWidget* p) -> QDialog* { return new TfrmCaminhoNotas(m, p); }},
    };
    return fabricas.value(classe);
}
