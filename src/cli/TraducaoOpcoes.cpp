/*
 * Translates QCommandLineParser's error messages into Portuguese through a QTranslator that
 * answers only for that context. Its translate passes the source text to TraduzMensagemOpcoes,
 * which matches it exactly against a small table; any other text gets an empty string, so Qt keeps
 * the original. InstalaTraducaoOpcoes needs an existing QCoreApplication and installs one
 * translator, owned by the application.
 */
#include "cli/TraducaoOpcoes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace {

class TraducaoOpcoes : public QTranslator {
public:
    using QTranslator::QTranslator;
    // No .qm file is ever loaded, so emptiness is reported as false to keep the translator from
    // looking like it has nothing to offer.
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* fonte, const char*, int) const override
    {
        if (!contexto || std::strcmp(contexto, "QCommandLineParser") != 0)
            return QString();
        return TraduzMensagemOpcoes(fonte);
    }
};

}  // namespace

QString TraduzMensagemOpcoes(const char* fonte)
{
    // Os textos exatos do analisador; o "%1" recebe a opção como foi digitada.
    static const struct {
        const char* ingles;
        const char* portugues;
    } textos[] = {
        {"Unknown option '%1'.", "opção desconhecida: %1."},
        {"Unknown options: %1.", "opções desconhecidas: %1."},
        {"Missing value after '%1'.", "falta o valor da opção %1."},
        {"Unexpected value after '%1'.", "a opção %1 não aceita valor."},
    };
    if (!fonte)
        return QString();
    for (const auto& t : textos)
        if (std::strcmp(fonte, t.ingles) == 0)
            return QString::fromUtf8(t.portugues);
    return QString();
}

void InstalaTraducaoOpcoes()
{
    // QPointer goes null when the translator dies with its application, so a later application
    // gets a new one instead of being skipped.
    static QPointer<QTranslator> instalada;
    if (instalada || !QCoreApplication::instance())
        return;
    auto* t = new TraducaoOpcoes(QCoreApplication::instance());
    QCoreApplication::installTranslator(t);
    instalada = t;
}
