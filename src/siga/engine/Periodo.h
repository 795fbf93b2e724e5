#pragma once
// O mês de referência de uma geração: do primeiro ao último dia. Vai aos comandos ligado em
// :DI e :DF, nunca no texto.
#include <QDate>
#include <QString>

struct Periodo {
    QDate inicio;
    QDate fim;

    bool valido() const { return inicio.isValid() && fim.isValid(); }
    QString ano() const { return fim.isValid() ? QString::number(fim.year()).rightJustified(4, QLatin1Char('0')) : QString(); }
    QString mes() const { return inicio.isValid() ? QString::number(inicio.month()).rightJustified(2, QLatin1Char('0')) : QString(); }
    bool operator==(const Periodo&) const = default;
};
