#include "siga/engine/Mensagens.h"

#include <cstdio>

namespace {

void escreve(const QString& rotulo, const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    const QString linha = rotulo.isEmpty() ? t : rotulo + QStringLiteral(": ") + t;
    const QByteArray bytes = (linha + QChar('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString rotulo(const QString& titulo, const QString& padrao) { return titulo.isEmpty() ? padrao : titulo; }

}  // namespace

void MensagensTexto::informacao(const QString& t, const QString& x) { escreve(t, x); }
void MensagensTexto::aviso(const QString& t, const QString& x) { escreve(rotulo(t, QStringLiteral("Aviso")), x); }
void MensagensTexto::erro(const QString& t, const QString& x) { escreve(rotulo(t, QStringLiteral("Erro")), x); }
bool MensagensTexto::pergunta(const QString& t, const QString& x) {
    escreve(t, x + QStringLiteral(" [sim]"));
    return true;
}
void MensagensTexto::simples(const QString& x) { escreve(QString(), x); }
