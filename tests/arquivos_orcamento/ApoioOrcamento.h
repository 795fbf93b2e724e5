#pragma once
// Geração de verdade dos arquivos do orçamento: Geracao com gravador de mensagens e
// observador, sobre um banco novo e uma instalação de teste (pasta TABDEF com as tabelas do
// TCM). Os registros esperados são escritos à mão, campo a campo, com os helpers daqui (que
// não usam as funções do programa).
#include "apoio/apoio.h"
#include "datapacket/PacoteDados.h"
#include "funcoes/Funcoes.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Mensagens.h"
#include "siga/engine/TabelaTCE.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

// 01/04/2013 14:34:56 UTC
inline constexpr const char* EPOCA_ORCAMENTO = "1364826896";

struct ObservadorOrcamento : ObservadorGeracao {
    QVector<LinhaArquivo> iniciados;
    QVector<LinhaArquivo> concluidos;
    int removidas = 0;
    int posicaoGeral = 0;
    void arquivoIniciado(const LinhaArquivo& l) override { iniciados.push_back(l); }
    void arquivoConcluido(const LinhaArquivo& l) override { concluidos.push_back(l); }
    void ultimaLinhaRemovida() override { ++removidas; }
    void progressoGeral(int p, int) override { posicaoGeral = p; }
};

// Campos esperados.
inline QString Esq(const QString& texto, int largura) {  // X(w): à esquerda, brancos à direita
    return texto + QString(largura - texto.size(), QChar(' '));
}
inline QString Dir(const QString& texto, int largura) {  // N(w): à direita, brancos à esquerda
    return QString(largura - texto.size(), QChar(' ')) + texto;
}
inline QString Brancos(int n) { return QString(n, QChar(' ')); }
inline QString Num(int n) { return Dir(QString::number(n), 10); }  // número do registro

// Uma linha de tabela do TCM: CODIGO, TIPO e, no elenco de contas, SEQ.
struct LinhaTabelaTCE {
    QString codigo;
    QString tipo;
    qint64 seq = -1;  // -1: sem SEQ
};

class ArquivosOrcamento : public BaseTeste {
protected:
    void SetUp() override {
        BaseTeste::SetUp();
        instalacao = std::make_unique<InstalacaoTeste>(false);
        qputenv("SOURCE_DATE_EPOCH", EPOCA_ORCAMENTO);
        ASSERT_TRUE(saida.isValid());
        g = std::make_unique<Geracao>(db(), msg, obs, log);
        g->PastaDestino = saida.path() + "/";
        g->UnidadeGestora = "0123";
        g->Exercicio = "2013";
        g->P.nomeEntidade = "Prefeitura Municipal de Teste";
        g->P.cpf = "123.456.789-09";
        g->P.dataMandato = "01/01/2013";
        for (const auto& e : Catalogo())
            g->P.selecionados.insert(e.catalogo);
        mes(3);
    }
    void TearDown() override {
        g.reset();
        instalacao.reset();
        qunsetenv("SOURCE_DATE_EPOCH");
        BaseTeste::TearDown();
    }

    void mes(int m) {
        const QDate ini(2013, m, 1);
        g->DataInicial = ini.toString("''dd.MM.yyyy''");
        g->DataFinal = QDate(2013, m, ini.daysInMonth()).toString("''dd.MM.yyyy''");
    }

    // Roda o gerador que o catálogo liga ao arquivo (nome de catálogo).
    void gera(const QString& catalogo) {
        const EntradaCatalogo* e = EntradaPorNome(catalogo);
        ASSERT_NE(e, nullptr) << catalogo.toStdString();
        ASSERT_NE(e->gerador, nullptr) << catalogo.toStdString() << " sem gerador no catálogo";
        e->gerador(*g);
    }

    // Tabela do TCM na pasta TABDEF da instalação.
    void tabelaTCE(const QString& arquivo, const QVector<LinhaTabelaTCE>& linhas) {
        PacoteDados p;
        const auto campo = [](const char* nome, const char* tipo, int largura) {
            CampoPacote c;
            c.nome = nome;
            c.tipo = tipo;
            c.largura = largura;
            return c;
        };
        p.campos = {campo("ANO", "string", 4), campo("CODIGO", "string", 30), campo("DESCRICAO", "string", 255),
                    campo("SEQ", "i4", 0), campo("TIPO", "string", 1)};
        for (const LinhaTabelaTCE& l : linhas) {
            LinhaPacote r;
            r.valores = {QString("2012"), l.codigo, QString("Descricao ") + l.codigo,
                         l.seq < 0 ? QVariant() : QVariant(qlonglong(l.seq)), l.tipo};
            p.linhas.push_back(r);
        }
        GravaPacote(instalacao->pastaTabdef() + arquivo, p);
    }

    QString caminho(const QString& nome) const { return QDir(saida.path()).filePath(nome); }
    bool existe(const QString& nome) const { return QFile::exists(caminho(nome)); }
    QStringList arquivosNaPasta() const { return QDir(saida.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // As linhas do arquivo, sem CR LF; vazio quando o arquivo não existe.
    QStringList linhas(const QString& nome) const {
        QFile f(caminho(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString texto = DeWindows1252(f.readAll());
        EXPECT_TRUE(texto.endsWith("\r\n")) << nome.toStdString();
        texto.chop(2);
        return texto.split("\r\n");
    }

    static QString Cabecalho(const QString& nomeSemExtensao) {
        return "0" + Esq(nomeSemExtensao, 15) + "01/04/2013" + "14:34:56" + "   1" + "SIGA      " + " 123" +
               Esq("PREFEITURA MUNICIPAL DE TESTE", 100) + Num(1);
    }

    // Cabeçalho, os detalhes na ordem dada (número do registro acrescentado aqui), rodapé.
    void confereArquivo(const QString& nome, const QStringList& detalhes) {
        const QStringList l = linhas(nome);
        ASSERT_EQ(l.size(), detalhes.size() + 2) << nome.toStdString() << "\n" << l.join("\n").toStdString();
        EXPECT_EQ(l.first(), Cabecalho(nome.left(nome.size() - 4)));
        for (int i = 0; i < detalhes.size(); ++i)
            EXPECT_EQ(l[i + 1], detalhes[i] + Num(i + 2)) << nome.toStdString() << " registro " << i + 2;
        EXPECT_EQ(l.last(), "9" + Num(int(detalhes.size()) + 2));
    }

    // Idem, para consultas sem ORDER BY (ou ordenadas só em parte): os detalhes podem vir em
    // qualquer ordem, mas numerados 2, 3, ... na ordem em que vieram.
    void confereArquivoSemOrdem(const QString& nome, QStringList detalhes) {
        const QStringList l = linhas(nome);
        ASSERT_EQ(l.size(), detalhes.size() + 2) << nome.toStdString() << "\n" << l.join("\n").toStdString();
        EXPECT_EQ(l.first(), Cabecalho(nome.left(nome.size() - 4)));
        QStringList corpos;
        for (int i = 1; i + 1 < l.size(); ++i) {
            EXPECT_EQ(l[i].right(10), Num(i + 1)) << nome.toStdString() << " registro " << i + 1;
            corpos << l[i].left(l[i].size() - 10);
        }
        EXPECT_EQ(l.last(), "9" + Num(int(detalhes.size()) + 2));
        std::sort(corpos.begin(), corpos.end());
        std::sort(detalhes.begin(), detalhes.end());
        EXPECT_EQ(corpos, detalhes) << nome.toStdString();
    }

    const LinhaArquivo* linhaLista(const QString& nome) const {
        for (const LinhaArquivo& l : g->linhas())
            if (l.arquivo == nome)
                return &l;
        return nullptr;
    }
    QString status(const QString& nome) const {
        const LinhaArquivo* l = linhaLista(nome);
        return l ? l->status : QString("<sem linha>");
    }

    // Entradas do log como "SEQ|TIPO|ID|ERRO|SOLUCAO".
    QStringList entradasLog() const {
        QStringList r;
        for (const EntradaLog& e : log.entradas())
            r << QString::number(e.SEQ) + "|" + e.TIPO + "|" + e.ID + "|" + e.ERRO + "|" + e.SOLUCAO;
        return r;
    }

    // Muitas linhas de uma vez: comando preparado numa só transação.
    void insereMuitas(const QString& sql, int quantidade, const std::function<void(QSqlQuery&, int)>& liga) {
        QSqlDatabase base = db();
        ASSERT_TRUE(base.transaction()) << base.lastError().text().toStdString();
        {
            QSqlQuery q(base);
            ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
            for (int i = 0; i < quantidade; ++i) {
                liga(q, i);
                ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
        }
        ASSERT_TRUE(base.commit()) << base.lastError().text().toStdString();
    }

    std::unique_ptr<InstalacaoTeste> instalacao;
    QTemporaryDir saida;
    MensagensGravador msg;
    ObservadorOrcamento obs;
    LogErros log;
    std::unique_ptr<Geracao> g;
};
