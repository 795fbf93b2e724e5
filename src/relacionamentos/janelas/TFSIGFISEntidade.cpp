/*
 * Dialog for editing the "Código SIGA" of each row of a ModeloEntidades. The model is loaded once,
 * on first show. Only that column gets DelegadoCodigo, which accepts whole numbers and remembers
 * its open editor. "&OK" calls salva, which pushes the open editor's text into the model before
 * GravaComAviso writes it to the database. Voltar rejects without saving.
 */
#include "relacionamentos/janelas/TFSIGFISEntidade.h"

#include "app/Ambiente.h"
#include "app/Icones.h"
#include "app/JanelaGrade.h"
#include "app/PainelTitulo.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "siga/engine/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

// Editor da coluna "Código SIGA": só números inteiros; guarda o editor aberto para que
// "&OK" possa gravar o que está sendo digitado.
class DelegadoCodigo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        auto* ed = new QLineEdit(pai);
        // The validator's parent is the editor, so the two are destroyed together.
        ed->setValidator(new QIntValidator(ed));
        ed->setAlignment(Qt::AlignRight);
        // Remembered so that confirmaEdicao can reach the editor. Only the most recently created
        // editor is kept.
        m_editor = ed;
        (void)o;
        (void)i;
        return ed;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& i) const override
    {
        // Clears the pointer only for the remembered editor, so confirmaEdicao never reaches a
        // destroyed widget.
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, i);
    }
    // Passa para o modelo o que está no editor aberto e o fecha.
    void confirmaEdicao()
    {
        if (QWidget* ed = m_editor) {
            // commitData writes the text to the model and closeEditor then closes the editor. With
            // no editor open, nothing happens.
            emit commitData(ed);
            emit closeEditor(ed, QAbstractItemDelegate::NoHint);
        }
    }

private:
    // mutable because createEditor and destroyEditor are const overrides.
    mutable QWidget* m_editor = nullptr;
};

TFSIGFISEntidade::TFSIGFISEntidade(Mensagens& mensagens, QWidget* pai) : QDialog(pai), m_msg(mensagens)
{
    setObjectName(QStringLiteral("TFSIGFISEntidade"));
    setWindowTitle(QStringLiteral("Relacionamento das Entidades Contábeis (VORA - SIGA)"));
    resize(720, 480);

    auto* titulo = new PainelTitulo(QStringLiteral("  Relacionamento do Códigos da Entidade com os Códigos SIGA"), this);
    auto* instrucao = RotuloNegrito(QStringLiteral("Informe o Código SIGA para a Entidade"), this);

    m_modelo = new ModeloEntidades(this);
    m_grade = new QTableView(this);
    m_grade->setModel(m_modelo);
    m_delegado = new DelegadoCodigo(m_grade);
    // The other columns keep the grid's default delegate.
    m_grade->setItemDelegateForColumn(ModeloEntidades::CodigoSiga, m_delegado);
    ConfiguraGrade(m_grade, QAbstractItemView::SelectRows, true, 8);
    m_grade->horizontalHeader()->setSectionResizeMode(ModeloEntidades::Nome, QHeaderView::Stretch);
    m_grade->setColumnWidth(ModeloEntidades::Empresa, 80);
    m_grade->setColumnWidth(ModeloEntidades::CodigoSiga, 110);
    AplicaCoresGrade(m_grade);

    m_ok = BotaoConfirma(QStringLiteral("&OK"), this);
    m_voltar = BotaoVoltar(this);
    m_ajuda = BotaoAjuda(this);
    connect(m_ok, &QPushButton::clicked, this, &TFSIGFISEntidade::salva);
    // Esc e "&Voltar" fecham sem perguntar; as mudanças pendentes se perdem.
    connect(m_voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2090.htm"), m_msg); });

    MontaJanela(this, titulo, {instrucao, {m_grade, 1}, BarraBotoes({m_ajuda}, {m_ok, m_voltar})}, nullptr, 8);
}

void TFSIGFISEntidade::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    // Set before loading, so a failed load is not tried again on a later show.
    m_carregado = true;
    if (!TentaComAviso(m_msg, [this] { m_modelo->carrega(Tdm::instancia().conexao()); }))
        return;
    if (m_modelo->rowCount() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, ModeloEntidades::CodigoSiga));
}

bool TFSIGFISEntidade::salva()
{
    // Without this step, a value still being typed in the grid would be left out of the save.
    m_delegado->confirmaEdicao();
    return GravaComAviso(
        m_msg, [this] { return m_modelo->salva(Tdm::instancia().conexao()); }, [this] { return m_modelo->ultimoErro(); },
        TextosAlteracao());
}
