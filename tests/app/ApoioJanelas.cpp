/*
 * Prepares the window tests: four single-row tribunal tables as data packets in TABDEF, plus a
 * client and three entities inserted into the copied database. It also offers helpers that act on
 * a modal dialog once it appears, write a fake editor script that records its arguments, and pull
 * text out of a PDF.
 */
#include "ApoioJanelas.h"

#include "datapacket/PacoteDados.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace {

PacoteDados TabelaTribunal(const QString& codigo, const QString& descricao, qint64 seq, const QString& tipo)
{
    PacoteDados p;
    p.campos = {{QStringLiteral("ANO"), QStringLiteral("string"), 4, -1, {}},
                {QStringLiteral("CODIGO"), QStringLiteral("string"), 30, -1, {}},
                {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 255, -1, {}},
                {QStringLiteral("SEQ"), QStringLiteral("i4"), 0, -1, {}},
                {QStringLiteral("TIPO"), QStringLiteral("string"), 1, -1, {}}};
    LinhaPacote l;
    // Unlike GravaTabelaTCE, this row carries ANO "2013".
    l.valores = {QStringLiteral("2013"), codigo, descricao, seq, tipo};
    p.linhas.push_back(l);
    return p;
}

} // namespace

// The base constructor has already created TABDEF and copied the database, so the packets and
// inserts below have somewhere to go. Entity 2 is inserted with a null CODAUDESP.
InstalacaoJanelas::InstalacaoJanelas()
{
    GravaPacote(pastaTabdef() + QStringLiteral("FONTE_RECURSO_2012_BA.XML"),
                TabelaTribunal(QStringLiteral("100"), QStringLiteral("RECURSOS ORDINÁRIOS"), 1, QStringLiteral("S")));
    GravaPacote(pastaTabdef() + QStringLiteral("ESP_DESPESA_2012_BA.XML"),
                TabelaTribunal(QStringLiteral("31901100"), QStringLiteral("VENCIMENTOS"), 1, QStringLiteral("S")));
    GravaPacote(pastaTabdef() + QStringLiteral("ESP_RECEITA_2012_BA.XML"),
                TabelaTribunal(QStringLiteral("11120200"), QStringLiteral("IPTU"), 1, QStringLiteral("S")));
    GravaPacote(pastaTabdef() + QStringLiteral("PLANO_CONTAS_2012_BA.XML"),
                TabelaTribunal(QStringLiteral("1.1.1.1.1.01.00"), QStringLiteral("CAIXA"), 1, QStringLiteral("S")));
    executa(QStringLiteral("INSERT INTO CADCLI (CODCLI, MEXER, CLNT1, ENDERE, CGC) VALUES "
                           "(1, '2013', 'PREFEITURA MUNICIPAL DE SÃO TESTE', 'PRAÇA DA MATRIZ, 10', "
                           "'13.927.801/0001-49')"));
    executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, NOME_AUTORID, CPF_AUTORID) VALUES "
                           "(1, 'PREFEITURA MUNICIPAL', 1101, 'MARIA DAS DORES', '123.456.789-09')"));
    executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES "
                           "(2, 'CAMARA MUNICIPAL', NULL)"));
    executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES "
                           "(3, 'FUNDO MUNICIPAL DE SAUDE', 1102)"));
}

void InstalacaoJanelas::insereFonte(const QString& codigo, const QString& descricao, const QString& tce)
{
    executa(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOTCE) "
                           "VALUES (:F, :D, :T)"),
            {{QStringLiteral(":F"), codigo},
             {QStringLiteral(":D"), descricao},
             {QStringLiteral(":T"), tce.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tce)}});
}

void QuandoModal(const char* classe, std::function<void(QWidget*)> acao, int limiteMs)
{
    // The timer and clock live on the heap because this function returns before the dialog shows
    // up. They are only polled while an event loop runs, such as the one inside a modal exec().
    auto* relogio = new QElapsedTimer;
    relogio->start();
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [t, relogio, acao, limiteMs, classe] {
        QWidget* modal = QApplication::activeModalWidget();
        // Both the match branch and the timeout branch stop the timer and free the clock. acao
        // therefore runs at most once, after cleanup, and after limiteMs nothing runs.
        if (modal && modal->isVisible() && modal->inherits(classe)) {
            t->stop();
            t->deleteLater();
            delete relogio;
            acao(modal);
        } else if (relogio->elapsed() > limiteMs) {
            t->stop();
            t->deleteLater();
            delete relogio;
        }
    });
    t->start();
}

QString CriaScriptArgumentos(const QString& pasta, const QString& saida)
{
    QDir().mkpath(pasta);
    const QString script = QDir(pasta).filePath(QStringLiteral("editor-teste.sh"));
    QFile f(script);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Todos os argumentos de uma vez, por renomeação: quem espera o arquivo nunca lê só a metade.
    const QByteArray destino = QFile::encodeName(saida);
    // The arguments are written one per line to saida.tmp and then moved onto saida, so a reader
    // waiting for a non-empty file sees all of the lines.
    QByteArray corpo = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + destino + ".tmp' && mv '" + destino + ".tmp' '" +
                       destino + "'\n";
    f.write(corpo);
    f.close();
    // Sets owner read/write/execute and group read/execute so the script can be run directly.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    return script;
}

QString TextoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Returns empty if pdftotext cannot start, runs longer than 30 s or exits with a nonzero code.
    // The "-" argument sends the text to standard output.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Normaliza(const QString& texto)
{
    QString t = texto;
    // Any run of whitespace, newlines included, becomes one space before trimming: "a\n  b " gives
    // "a b".
    t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return t.trimmed();
}
