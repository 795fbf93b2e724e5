#include "app/Aplicacao.h"

#include "app/MensagensJanela.h"
#include "app/TFrmPrincipalROZUR.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

bool CarregaTraducaoQt()
{
    // Filha da aplicação: some junto com ela.
    static QPointer<QTranslator> traducao;
    if (traducao)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducao = t;
    return true;
}

int ExecutaAplicacao(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCM-BA"));
    CarregaTraducaoQt();

    // O módulo de banco vem primeiro: sem o banco do exercício o programa avisa e termina.
    try {
        Tdm::instancia().conexao();
    } catch (const Erro& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Erro na Base de Dados"), MensagensJanela::TextoCaixa(e.texto()));
        return 1;
    }

    MensagensJanela mensagens;
    TFrmPrincipalROZUR principal(QApplication::arguments(), mensagens);
    principal.showMaximized();
    const int codigo = app.exec();
    Tdm::instancia().fecha();
    return codigo;
}
