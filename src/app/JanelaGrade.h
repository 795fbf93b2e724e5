#pragma once
// As peças que as janelas de lista (relacionamentos e acertos de data) repetiam: a grade, os
// botões da barra de baixo e a montagem da janela (o aviso das falhas e a gravação estão em
// siga/engine/Mensagens.h, que a parte sem janelas também usa). Cada janela
// continua dona dos seus campos e do seu modelo; aqui fica só o que é igual em todas.
#include <QAbstractItemView>
#include <QString>

#include "siga/engine/Mensagens.h"  // TentaComAviso, GravaComAviso

#include <functional>
#include <initializer_list>

class Mensagens;
class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QStatusBar;
class QTableView;
class QWidget;

// Seleção de uma célula ou linha por vez, sem o cabeçalho vertical, linhas com `folga` pixels
// além da fonte; editável com duplo clique, F2, qualquer tecla ou clique na célula atual.
void ConfiguraGrade(QTableView* grade, QAbstractItemView::SelectionBehavior selecao, bool editavel, int folga = 6);

// O editor de uma célula para no tamanho da coluna (ListaEditavel::PapelTamanho), em vez de
// aceitar um texto que o modelo recusaria ao sair da célula.
void LimitaAoTamanho(QWidget* editor, const QModelIndex& indice);

// Os botões de sempre, sem "autoDefault" (Enter fica com a grade e os campos).
QPushButton* BotaoConfirma(const QString& texto, QWidget* pai);  // "&OK", "&Salvar"
QPushButton* BotaoVoltar(QWidget* pai);
QPushButton* BotaoAjuda(QWidget* pai);

// Barra de baixo: os itens de `esquerda`, um espaço elástico, os de `direita`. Um item nulo
// é ignorado.
QHBoxLayout* BarraBotoes(std::initializer_list<QWidget*> esquerda, std::initializer_list<QWidget*> direita);

// Um item do corpo: um widget (esticado ou não) ou um layout.
struct ItemCorpo {
    ItemCorpo(QWidget* w, int estica = 0) : widget(w), estica(estica) {}
    ItemCorpo(QLayout* l) : layout(l) {}
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int estica = 0;
};

// Monta a janela: `topo` (o painel de título) encostado em cima, o corpo com margens de 10
// pixels e os itens na ordem dada, a barra de status (quando há) embaixo; `margemInferior`
// é a folga sob o corpo quando não há barra de status.
void MontaJanela(QDialog* janela, QWidget* topo, std::initializer_list<ItemCorpo> corpo, QStatusBar* status = nullptr,
                 int margemInferior = 0);

// Rótulo em negrito (instruções e legendas das janelas).
QLabel* RotuloNegrito(const QString& texto, QWidget* pai);

// A faixa "TCM-BA: " (fundo verde-azulado, texto amarelo em negrito) com a descrição do item
// do tribunal; `descricao` recebe o rótulo que a janela atualiza.
QWidget* FaixaTCE(QWidget* pai, QLabel** descricao);

// Barra de status sem a alça de redimensionar.
QStatusBar* BarraStatus(QWidget* pai);
