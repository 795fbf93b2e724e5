#include "app/Aplicacao.h"

#include "app/MensagensJanela.h"
#include "app/TFrmPrincipalROZUR.h"
#include "app/TfrmPastaInstalacao.h"
#include "config/PastaInstalacao.h"
#include "db/Tdm.h"
#include "funcoes/Erro.h"
#include "plataforma/Sinais.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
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

namespace {

// Fecha as janelas até todas aceitarem (uma geração em andamento só fecha quando para).
void EncerraPorSinal()
{
    auto* tentativa = new QTimer(qApp);
    QObject::connect(tentativa, &QTimer::timeout, qApp, [] {
        QApplication::closeAllWindows();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return;
        QCoreApplication::exit(CodigoSaidaSinal(SinalRecebido()));
    });
    tentativa->start(200);
    QApplication::closeAllWindows();
}

}  // namespace

int ExecutaAplicacao(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCM-BA"));
    CarregaTraducaoQt();

    // SIGTERM ou Ctrl+C: as janelas fecham como pelo botão (a geração em andamento cancela no fim
    // do arquivo atual e a janela fecha quando ela para), e o programa sai com 128 + sinal.
    AoReceberSinal([](int) { QMetaObject::invokeMethod(qApp, [] { EncerraPorSinal(); }, Qt::QueuedConnection); });
    if (SinalRecebido())
        return CodigoSaidaSinal(SinalRecebido());

    // Instalado fora da pasta da suíte (o pacote põe o programa em /usr/bin), a pasta da
    // instalação é pedida uma vez e lembrada.
    {
        MensagensJanela mensagens;
        if (!GarantePastaInstalacao(mensagens)) {
            Tdm::instancia().encerra();
            if (SinalRecebido())  // o sinal fechou a janela da pasta
                return CodigoSaidaSinal(SinalRecebido());
            std::fputs(("siga-tcmba: pasta da instalação não escolhida.\n" +
                        TextoInstalacaoNaoEncontrada(LocalizaInstalacao()) + QLatin1Char('\n'))
                           .toLocal8Bit()
                           .constData(),
                       stderr);
            return 1;
        }
    }

    // O módulo de banco vem primeiro: sem o banco do exercício o programa avisa e termina.
    try {
        Tdm::instancia().conexao();
    } catch (const Erro& e) {
        if (SinalRecebido()) {
            Tdm::instancia().encerra();
            return CodigoSaidaSinal(SinalRecebido());
        }
        QMessageBox::critical(nullptr, QStringLiteral("Erro na Base de Dados"), MensagensJanela::TextoCaixa(e.texto()));
        std::fputs((e.texto() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        Tdm::instancia().encerra();
        // A caixa fechada por um sinal: o código é o do sinal, como na linha de comando.
        return SinalRecebido() ? CodigoSaidaSinal(SinalRecebido()) : 1;
    }
    int codigo = 0;
    if (!SinalRecebido()) {
        MensagensJanela mensagens;
        TFrmPrincipalROZUR principal(QApplication::arguments(), mensagens);
        principal.showMaximized();
        codigo = app.exec();
    }
    Tdm::instancia().encerra();
    return SinalRecebido() ? CodigoSaidaSinal(SinalRecebido()) : codigo;
}
