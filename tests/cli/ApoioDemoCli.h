#pragma once
// A instalação de demonstração criada uma vez por execução dos testes, com os meses pedidos
// gerados pelo executável (como "make demo" faz), e o executável rodado sobre ela.
#include "vora-demo/VoraDemo.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

struct SaidaSiga {
    int codigo = -1;
    QString saida;
    QString erros;
};

inline SaidaSiga RodaSiga(const QStringList& argumentos, const QString& voraDir = QString()) {
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    if (!voraDir.isEmpty()) amb.insert("VORA_DIR", voraDir);
    amb.insert("SOURCE_DATE_EPOCH", "1365595200");
    amb.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(amb);
    p.start(QStringLiteral(SIGA_BINARIO_DIR "/siga-tcmba"), argumentos);
    SaidaSiga r;
    if (!p.waitForFinished(300000)) {
        p.kill();
        return r;
    }
    r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.saida = QString::fromUtf8(p.readAllStandardOutput());
    r.erros = QString::fromUtf8(p.readAllStandardError());
    return r;
}

struct DemoGerada {
    QString pasta;                  // a instalação (VORA_DIR)
    QString tabdef;                 // as tabelas do TCM
    QMap<int, QString> meses;       // mês -> pasta dos arquivos gerados
    QMap<int, SaidaSiga> geracoes;  // mês -> o que "gerar" respondeu
};

// Janeiro, fevereiro e março de 2013 da demonstração (escala 1), gerados uma vez.
inline const DemoGerada& DemoComTresMeses() {
    static std::unique_ptr<QTemporaryDir> tmp;
    static DemoGerada demo;
    if (tmp) return demo;
    tmp = std::make_unique<QTemporaryDir>();
    OpcoesDemo opcoes;
    opcoes.pasta = tmp->filePath(QStringLiteral("demo"));
    const ResumoDemo r = CriaInstalacaoDemo(opcoes);
    demo.pasta = r.pasta;
    demo.tabdef = r.pastaTabdef;
    for (int mes = 1; mes <= 3; ++mes) {
        const QString saida = tmp->filePath(QStringLiteral("mes%1").arg(mes, 2, 10, QChar('0')));
        demo.meses[mes] = saida;
        demo.geracoes[mes] = RodaSiga({QStringLiteral("gerar"), QStringLiteral("--mes"), QString::number(mes),
                                       QStringLiteral("--pasta"), saida},
                                      demo.pasta);
    }
    return demo;
}
