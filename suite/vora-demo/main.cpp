// vora-demo: cria uma instalação local de demonstração da suíte (banco preenchido com um
// município sintético, tabelas do TCM, anexos da LDO e parâmetros da geração).
#include "VoraDemo.h"

#include "cli/TraducaoOpcoes.h"
#include "db/AmbienteFirebird.h"
#include "funcoes/Erro.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

// Parses and checks the options, then calls CriaInstalacaoDemo and prints the summary. It exits
// with 2 for usage errors, 1 when creation throws, and 0 on success.
int main(int argc, char** argv)
{
    // Travas do banco numa pasta do usuário, antes de o motor iniciar (usuário comum).
    PreparaMotorEmbutido();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vora-demo"));
    InstalaTraducaoOpcoes();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString::fromUtf8("Cria uma instalação de demonstração da suíte VORA: vora.ini, o banco do exercício de "
                          "2013 com um município sintético, as tabelas do TCM e os parâmetros da geração."));
    // A ajuda própria: a do Qt sai em inglês ("Usage", "Options", "Displays help").
    const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("help")}, QString::fromUtf8("Mostra esta ajuda."));
    // A custom help option is registered instead of addHelpOption, so it is checked by hand after
    // parsing.
    parser.addOption(ajuda);
    const QCommandLineOption pasta(QStringLiteral("pasta"), QString::fromUtf8("Pasta da instalação (criada se faltar)."),
                                   QStringLiteral("DIR"));
    // The default value "1" makes value(escala) return "1" when --escala is absent.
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
    QTextStream erro(stderr);
    // parse() is used instead of process() so that errors print the messages here instead of Qt's
    // and return 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        // Unknown options are named. Other parse errors, such as --pasta with no value, use
        // errorText.
        const QStringList desconhecidas = parser.unknownOptionNames();
        if (!desconhecidas.isEmpty())
            erro << QString::fromUtf8("vora-demo: opção desconhecida: %1\n").arg(desconhecidas.join(QStringLiteral(", ")));
        else
            erro << QString::fromUtf8("vora-demo: %1\n").arg(parser.errorText());
        erro << QString::fromUtf8("Use vora-demo --help para ver as opções.\n");
        return 2;
    }
    // Help is checked before the remaining checks, so --help works without --pasta. An unknown
    // option still fails first, in parse.
    if (parser.isSet(ajuda)) {
        QTextStream(stdout) << QString::fromUtf8(
            "Uso: vora-demo --pasta DIR [--escala N] [--substituir]\n"
            "\n"
            "Cria uma instalação de demonstração da suíte VORA: vora.ini, o banco do exercício de\n"
            "2013 com um município sintético, as tabelas do TCM e os parâmetros da geração.\n"
            "Depois: abra o SIGA TCM-BA e escolha DIR quando a pasta da instalação for pedida, ou\n"
            "VORA_DIR=DIR siga-tcmba gerar --mes 03 --pasta DIR/saida\n"
            "\n"
            "Opções:\n"
            "  --pasta DIR    Pasta da instalação (criada se faltar).\n"
            "  --escala N     Multiplica o volume da execução (empenhos, pagamentos, lançamentos,\n"
            "                 receita); padrão 1.\n"
            "  --substituir   Apaga a instalação que já existir na pasta (vora.ini, VORA_8/, saida/\n"
            "                 e LOG_ERROS.XML) antes de criar a nova. Só numa pasta criada pelo\n"
            "                 vora-demo (com o arquivo .vora-demo); uma pasta com outros arquivos\n"
            "                 é recusada e nada é apagado.\n"
            "  -h, --help     Mostra esta ajuda.\n");
        return 0;
    }
    // Positional arguments are rejected; the folder comes only from --pasta.
    if (!parser.positionalArguments().isEmpty()) {
        erro << QString::fromUtf8("vora-demo: argumento desconhecido: %1\n").arg(parser.positionalArguments().join(u' '));
        return 2;
    }
    // Only the presence of --pasta is checked here. An empty or blank value is rejected later by
    // CriaInstalacaoDemo, with exit code 1.
    if (!parser.isSet(pasta)) {
        erro << QString::fromUtf8("vora-demo: informe a pasta com --pasta DIR.\n");
        return 2;
    }
    bool ok = false;
    // Only the integer format is checked here. For example, "abc" exits with 2, while "0" parses
    // and is then rejected by CriaInstalacaoDemo's range check, exiting with 1.
    const int n = parser.value(escala).toInt(&ok);
    if (!ok) {
        erro << QString::fromUtf8("vora-demo: a escala \"%1\" não é um número inteiro.\n").arg(parser.value(escala));
        return 2;
    }

    OpcoesDemo opcoes;
    opcoes.pasta = parser.value(pasta);
    opcoes.escala = n;
    opcoes.substituir = parser.isSet(substituir);
    // Erro is caught before std::exception, so its texto() is printed. Exceptions of any other
    // type are not caught here.
    try {
        const ResumoDemo resumo = CriaInstalacaoDemo(opcoes);
        QTextStream saida(stdout);
        saida << TextoResumo(resumo);
    } catch (const Erro& e) {
        erro << "vora-demo: " << e.texto() << '\n';
        return 1;
    } catch (const std::exception& e) {
        // what() is decoded as local 8-bit text.
        erro << "vora-demo: " << QString::fromLocal8Bit(e.what()) << '\n';
        return 1;
    }
    return 0;
}
