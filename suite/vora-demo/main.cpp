// vora-demo: cria uma instalação local de demonstração da suíte (banco preenchido com um
// município sintético, tabelas do TCM, anexos da LDO e parâmetros da geração).
#include "VoraDemo.h"

#include "db/AmbienteFirebird.h"
#include "funcoes/Erro.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    // Travas do banco numa pasta do usuário, antes de o motor iniciar (usuário comum).
    PreparaMotorEmbutido();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vora-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString::fromUtf8("Cria uma instalação de demonstração da suíte VORA: vora.ini, o banco do exercício de "
                          "2013 com um município sintético, as tabelas do TCM e os parâmetros da geração."));
    parser.addHelpOption();
    const QCommandLineOption pasta(QStringLiteral("pasta"), QString::fromUtf8("Pasta da instalação (criada se faltar)."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption escala(QStringLiteral("escala"),
                                    QString::fromUtf8("Multiplica o volume da execução (empenhos, pagamentos, "
                                                      "lançamentos, receita); padrão 1."),
                                    QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption substituir(QStringLiteral("substituir"),
                                        QString::fromUtf8("Apaga a instalação que já existir na pasta (vora.ini, VORA_8/, "
                                                          "saida/ e LOG_ERROS.XML) antes de criar a nova."));
    parser.addOption(pasta);
    parser.addOption(escala);
    parser.addOption(substituir);
    parser.process(app);

    QTextStream erro(stderr);
    if (!parser.isSet(pasta)) {
        erro << QString::fromUtf8("vora-demo: informe a pasta com --pasta DIR.\n");
        return 2;
    }
    bool ok = false;
    const int n = parser.value(escala).toInt(&ok);
    if (!ok) {
        erro << QString::fromUtf8("vora-demo: a escala \"%1\" não é um número inteiro.\n").arg(parser.value(escala));
        return 2;
    }

    OpcoesDemo opcoes;
    opcoes.pasta = parser.value(pasta);
    opcoes.escala = n;
    opcoes.substituir = parser.isSet(substituir);
    try {
        const ResumoDemo resumo = CriaInstalacaoDemo(opcoes);
        QTextStream saida(stdout);
        saida << TextoResumo(resumo);
    } catch (const Erro& e) {
        erro << "vora-demo: " << e.texto() << '\n';
        return 1;
    } catch (const std::exception& e) {
        erro << "vora-demo: " << QString::fromLocal8Bit(e.what()) << '\n';
        return 1;
    }
    return 0;
}
