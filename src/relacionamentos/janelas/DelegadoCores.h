#pragma once
// Pintura das grades de relacionamento pelo papel de cor que o modelo dá a cada célula
// (ListaEditavel::PapelCor), e o editor que a janela confirma antes de gravar, limitado ao
// tamanho da coluna (ListaEditavel::PapelTamanho).
#include <QColor>
#include <QHash>
#include <QStyledItemDelegate>
#include <functional>

struct CoresCelula {
    QColor fundo;
    QColor texto;
};
// papel, linha (0 = primeiro registro) e se a célula está selecionada ou com o foco.
using FuncaoCores = std::function<CoresCelula(int papel, int linha, bool selecionada)>;

// As cores comuns: registros ímpares #EFEFE6, pares #F7F7EF, texto preto; selecionada #F7DE9C.
CoresCelula CoresAlternadas(int linha, bool selecionada);
// Tabelas do TCM: títulos (contas que não recebem lançamento) em verde-azulado, o resto alternado.
CoresCelula CoresTabelaTCE(int papel, int linha, bool selecionada);
inline QColor CorTeal() { return QColor(0, 128, 128); }
inline QColor CorLaranjaClaro() { return QColor(0xF7, 0xDE, 0x9C); }

class DelegadoCores : public QStyledItemDelegate {
public:
    explicit DelegadoCores(FuncaoCores cores, QObject* pai = nullptr);

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& i) const override;
    // Passa para o modelo o que está no editor aberto e o fecha (antes de gravar ou de F2).
    void confirmaEdicao();
    // Cores da célula como a grade pinta (para testes e capturas).
    CoresCelula cores(const QModelIndex& i, bool selecionada) const;

private:
    FuncaoCores m_cores;
    mutable QWidget* m_editor = nullptr;
};
