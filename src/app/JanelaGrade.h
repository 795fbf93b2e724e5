#pragma once
// As peças que as janelas de lista (relacionamentos e acertos de data) repetiam: a grade, os
// botões da barra de baixo, a montagem da janela e o aviso das falhas de banco. Cada janela
// continua dona dos seus campos e do seu modelo; aqui fica só o que é igual em todas.
#include <QAbstractItemView>
#include <QString>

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

// Barra de status sem a alça de redimensionar.
QStatusBar* BarraStatus(QWidget* pai);

// Roda `acao`; uma falha de banco ou de arquivo (Erro) vira o aviso "Atenção" com o texto dela.
// Falso quando falhou.
bool TentaComAviso(Mensagens& mensagens, const std::function<void()>& acao);

// A gravação de uma lista editável como todas as janelas fazem: `grava` devolve falso quando
// nada foi gravado (as mudanças continuam pendentes e `falhas` diz por quê); lança Erro quando o
// banco falha. Verdadeiro quando gravou.
struct TextosGravacao {
    QString naoSalva;  // primeira linha do aviso de falha
    QString salva;     // aviso de sucesso
};
TextosGravacao TextosAlteracao();    // "A alteração não foi salva; ..." / "Alteração Salva Com Sucesso!"
TextosGravacao TextosInformacoes();  // "As informações não foram salvas; ..." / "Informações Salvas Com Sucesso!"
bool GravaComAviso(Mensagens& mensagens, const std::function<bool()>& grava, const std::function<QString()>& falhas,
                   const TextosGravacao& textos, bool mostraSucesso = true);
