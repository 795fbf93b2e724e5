#pragma once
// Pintura das grades dos utilitários: registros ímpares 12966618 e pares 16251385, célula
// selecionada ou com foco 7124735, texto preto (cores do Windows, azul no byte alto); uma
// célula de destaque (a data vazia) em 8421631, vermelho-claro.
#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

QColor CorWindows(unsigned int bgr);

class DelegadoCoresGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegadoCoresGrade(QObject* pai = nullptr);
    // Células pintadas com a cor de destaque (quando não selecionadas).
    void defineDestaque(std::function<bool(const QModelIndex&)> destaque) { m_destaque = std::move(destaque); }
    // A cor de fundo da célula fora da seleção.
    QColor fundo(const QModelIndex& indice) const;

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    std::function<bool(const QModelIndex&)> m_destaque;
};

inline constexpr unsigned int COR_REGISTRO_IMPAR = 12966618;
inline constexpr unsigned int COR_REGISTRO_PAR = 16251385;
inline constexpr unsigned int COR_SELECIONADA = 7124735;
inline constexpr unsigned int COR_DATA_VAZIA = 8421631;

// Grade editável dos acertos de data: as cores acima, datas como dd/mm/aaaa e, na coluna de
// data, um editor com máscara em que o campo vazio (00/00/0000) apaga a data; uma data impossível
// (31/02/2013) deixa a célula como estava e chama o aviso. Os editores de texto param no tamanho
// da coluna.
class DelegadoGradeDatas : public DelegadoCoresGrade {
    Q_OBJECT
public:
    DelegadoGradeDatas(int colunaData, QObject* pai = nullptr);
    // O aviso "Data Inválida!" da janela. Ao sair da célula ele vem depois (fora do tratamento
    // do foco, que uma caixa de mensagem atrapalharia); em confirmaEdicao, na hora.
    void defineAvisoDataInvalida(std::function<void()> aviso) { m_avisoDataInvalida = std::move(aviso); }

    QString displayText(const QVariant& valor, const QLocale& local) const override;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& i) const override;
    // Passa para a lista o que está no editor aberto e o fecha (antes de salvar). Com uma data
    // impossível no editor: fecha sem passar, avisa e devolve false (quem chamou não segue).
    bool confirmaEdicao();
    // Fecha o editor aberto sem passar o que ele tem ("&Voltar").
    void descartaEdicao();

private:
    bool dataDoEditorInvalida() const;

    int m_colunaData;
    mutable QWidget* m_editor = nullptr;
    mutable QPersistentModelIndex m_indiceEditor;
    std::function<void()> m_avisoDataInvalida;
};
