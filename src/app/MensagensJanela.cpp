/*
 * Shows the Mensagens calls as modal QMessageBox dialogs. Each public method fixes an icon, the
 * buttons and the default button, then hands off to the shared Caixa helper, which picks the owner
 * window, normalizes line breaks and runs the box; only pergunta reads the result.
 */
#include "app/MensagensJanela.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

QString MensagensJanela::TextoCaixa(const QString& texto)
{
    // Order matters: "\r\n" is replaced before a lone "\r", so a Windows break does not become two
    // lines; e.g. "a\r\nb\rc" becomes "a\nb\nc".
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

static int Caixa(QWidget* pai, QMessageBox::Icon icone, const QString& titulo, const QString& texto,
                 QMessageBox::StandardButtons botoes, QMessageBox::StandardButton padrao)
{
    // Sem dono declarado, a caixa fica sobre a janela ativa.
    if (!pai)
        pai = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox caixa(icone, titulo, MensagensJanela::TextoCaixa(texto), botoes, pai);
    caixa.setDefaultButton(padrao);
    // The buttons get Portuguese labels; pergunta, the only caller here that passes Yes, also
    // passes No.
    if (botoes & QMessageBox::Yes) {
        caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
        caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
    }
    return caixa.exec();
}

void MensagensJanela::informacao(const QString& titulo, const QString& texto)
{
    Caixa(m_pai, QMessageBox::Information, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void MensagensJanela::aviso(const QString& titulo, const QString& texto)
{
    Caixa(m_pai, QMessageBox::Warning, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void MensagensJanela::erro(const QString& titulo, const QString& texto)
{
    Caixa(m_pai, QMessageBox::Critical, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool MensagensJanela::pergunta(const QString& titulo, const QString& texto)
{
    // The default is No, so pressing Enter answers no; only a Yes click yields true.
    return Caixa(m_pai, QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::No) == QMessageBox::Yes;
}

void MensagensJanela::simples(const QString& texto)
{
    // Sem título nem ícone próprios: leva o título da aplicação.
    Caixa(m_pai, QMessageBox::NoIcon, QApplication::applicationName(), texto, QMessageBox::Ok,
          QMessageBox::Ok);
}
