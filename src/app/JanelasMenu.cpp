#include "app/JanelasMenu.h"

#include "relacionamentos/janelas/TFSIGFISEntidade.h"
#include "utilitarios/janelas/TfrmAcerto.h"
#include "utilitarios/janelas/TfrmCaminhoNotas.h"
#include "utilitarios/janelas/TfrmContaContabilPI.h"
#include "utilitarios/janelas/TfrmContaCorrentePI.h"
#include "utilitarios/janelas/TfrmImportaXLS.h"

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
        {QStringLiteral("TfrmCaminhoNotas"),
         [](Mensagens& m, QWidget* p) -> QDialog* { return new TfrmCaminhoNotas(m, p); }},
        {QStringLiteral("TfrmAcerto"),
         [](Mensagens& m, QWidget* p) -> QDialog* { return new TfrmAcerto(m, p); }},
        {QStringLiteral("TfrmContaCorrentePI"),
         [](Mensagens& m, QWidget* p) -> QDialog* { return new TfrmContaCorrentePI(m, p); }},
        {QStringLiteral("TfrmContaContabilPI"),
         [](Mensagens& m, QWidget* p) -> QDialog* { return new TfrmContaContabilPI(m, p); }},
        {QStringLiteral("TfrmImportaXLS"),
         [](Mensagens& m, QWidget* p) -> QDialog* { return new TfrmImportaXLS(m, p); }},
    };
    return fabricas.value(classe);
}
