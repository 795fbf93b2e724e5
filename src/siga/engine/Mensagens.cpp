/*
 * Implements the stderr variant of Mensagens and two helpers that turn a thrown Erro or a failed
 * save into a user message. escreve is the single output path for MensagensTexto. TentaComAviso
 * wraps any action, and GravaComAviso builds on it to report an exception, a refusal or a success,
 * in that order.
 */
#include "siga/engine/Mensagens.h"

#include "funcoes/Erro.h"

#include <cstdio>

namespace {

void escreve(const QString& rotulo, const QString& texto) {
    QString t = texto;
    // CRLF is folded before lone CR, so "a\r\nb" yields one line break, not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    const QString linha = rotulo.isEmpty() ? t : rotulo + QStringLiteral(": ") + t;
    const QByteArray bytes = (linha + QChar('\n')).toLocal8Bit();
    // The text is converted to the local 8-bit encoding and flushed right away, so it is not held
    // in a buffer behind later output.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString rotulo(const QString& titulo, const QString& padrao) { return titulo.isEmpty() ? padrao : titulo; }

}  // namespace

// Information keeps an empty title empty, so it prints with no label. Warnings and errors fall
// back to a default label.
void MensagensTexto::informacao(const QString& t, const QString& x) { escreve(t, x); }
void MensagensTexto::aviso(const QString& t, const QString& x) { escreve(rotulo(t, QStringLiteral("Aviso")), x); }
void MensagensTexto::erro(const QString& t, const QString& x) { escreve(rotulo(t, QStringLiteral("Erro")), x); }
bool MensagensTexto::pergunta(const QString& t, const QString& x) {
    escreve(t, x + QStringLiteral(" [sim]"));
    return true;
}
void MensagensTexto::simples(const QString& x) { escreve(QString(), x); }

bool TentaComAviso(Mensagens& mensagens, const std::function<void()>& acao)
{
    try {
        acao();
        return true;
    } catch (const Erro& erro) {
        mensagens.erro(QStringLiteral("Atenção"), erro.texto());
        return false;
    }
}

TextosGravacao TextosAlteracao()
{
    return {QStringLiteral("A alteração não foi salva; as alterações continuam pendentes."),
            QStringLiteral("Alteração Salva Com Sucesso!")};
}

TextosGravacao TextosInformacoes()
{
    return {QStringLiteral("As informações não foram salvas; as alterações continuam pendentes."),
            QStringLiteral("Informações Salvas Com Sucesso!")};
}

bool GravaComAviso(Mensagens& mensagens, const std::function<bool()>& grava, const std::function<QString()>& falhas,
                   const TextosGravacao& textos, bool mostraSucesso)
{
    bool ok = false;
    if (!TentaComAviso(mensagens, [&] { ok = grava(); }))
        return false;
    if (!ok) {
        // Nada foi gravado: as alterações continuam pendentes, e o usuário sabe por quê.
        mensagens.erro(QStringLiteral("Atenção"), textos.naoSalva + QStringLiteral("\r\r") + falhas());
        return false;
    }
    if (mostraSucesso)
        mensagens.informacao(QStringLiteral("Atenção"), textos.salva);
    return true;
}
