#pragma once
// Geração de um arquivo de verdade (Geracao com gravador de mensagens e observador) sobre um
// banco novo, e os pedaços dos registros esperados escritos à mão.
#include "apoio/apoio.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// 01/04/2013 14:34:56 UTC
inline constexpr const char* EPOCA_TESTE = "1364826896";

struct ObservadorTeste : ObservadorGeracao {
    QVector<LinhaArquivo> concluidos;
    QStringList consultas;
    int posicao = -1;
    int maximo = -1;
    void arquivoConcluido(const LinhaArquivo& l) override { concluidos.push_back(l); }
    void consultaRegistrada(const QString& b) override { consultas << b; }
    void progressoArquivo(int p, int m) override {
        posicao = p;
        maximo = m;
    }
};

// Campos esperados, escritos sem as funções do programa.
inline QString Esq(const QString& texto, int largura) {  // alinhado à esquerda
    return texto + QString(largura - texto.size(), QChar(' '));
}
inline QString Dir(const QString& texto, int largura) {  // alinhado à direita
    return QString(largura - texto.size(), QChar(' ')) + texto;
}
inline QString Brancos(int n) { return QString(n, QChar(' ')); }
inline QString Num(int n) { return Dir(QString::number(n), 10); }  // número do registro

class ArquivosPlano : public BaseTeste {
protected:
    void SetUp() override {
        BaseTeste::SetUp();
        qputenv("SOURCE_DATE_EPOCH", EPOCA_TESTE);
        ASSERT_TRUE(saida.isValid());
        g = std::make_unique<Geracao>(db(), msg, obs, log);
        g->PastaDestino = saida.path() + "/";
        g->UnidadeGestora = "0123";
        g->P.nomeEntidade = "Prefeitura Municipal de Teste";
        for (const auto& e : Catalogo())
            g->P.selecionados.insert(e.catalogo);
        g->Exercicio = "2013";
        mes(3);
    }
    void TearDown() override {
        g.reset();
        qunsetenv("SOURCE_DATE_EPOCH");
        BaseTeste::TearDown();
    }

    void mes(int m) {
        const QDate ini(2013, m, 1);
        g->DataInicial = ini.toString("''dd.MM.yyyy''");
        g->DataFinal = QDate(2013, m, ini.daysInMonth()).toString("''dd.MM.yyyy''");
    }

    QString caminho(const QString& nome) const { return QDir(saida.path()).filePath(nome); }
    bool existe(const QString& nome) const { return QFile::exists(caminho(nome)); }

    // As linhas do arquivo (sem CR LF); vazio quando o arquivo não existe.
    QStringList linhas(const QString& nome) const {
        QFile f(caminho(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString texto = DeWindows1252(f.readAll());
        EXPECT_TRUE(texto.endsWith("\r\n")) << nome.toStdString();
        texto.chop(2);
        return texto.split("\r\n");
    }
    QStringList detalhes(const QString& nome) const {
        QStringList d;
        for (const QString& l : linhas(nome))
            if (l.startsWith('1'))
                d << l;
        return d;
    }

    // O cabeçalho esperado do arquivo, campo a campo.
    static QString Cabecalho(const QString& nomeSemExtensao) {
        return "0" + Esq(nomeSemExtensao, 15) + "01/04/2013" + "14:34:56" + "   1" + "SIGA      " + " 123" +
               Esq("PREFEITURA MUNICIPAL DE TESTE", 100) + Num(1);
    }

    // Confere o quadro: cabeçalho, os detalhes dados, rodapé com o total.
    void confereArquivo(const QString& nome, const QStringList& esperados) {
        const QStringList l = linhas(nome);
        ASSERT_EQ(l.size(), esperados.size() + 2) << nome.toStdString();
        EXPECT_EQ(l.first(), Cabecalho(nome.left(nome.size() - 4)));
        for (int i = 0; i < esperados.size(); ++i)
            EXPECT_EQ(l[i + 1], esperados[i]) << nome.toStdString() << " registro " << i + 2;
        EXPECT_EQ(l.last(), "9" + Num(int(esperados.size()) + 2));
    }

    QString status(const QString& nome) const {
        for (const LinhaArquivo& l : g->linhas())
            if (l.arquivo == nome)
                return l.status;
        return "<sem linha>";
    }

    QTemporaryDir saida;
    MensagensGravador msg;
    ObservadorTeste obs;
    LogErros log;
    std::unique_ptr<Geracao> g;
};
