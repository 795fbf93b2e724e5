#include "app/Aplicacao.h"

#include "app/MensagensJanela.h"
#include "app/TFrmPrincipalROZUR.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"

#include <QApplication>
#include <QMessageBox>

int ExecutaAplicacao(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCM-BA"));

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
