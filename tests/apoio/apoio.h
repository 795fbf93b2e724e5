#pragma once
// Apoio comum dos testes.
//
// Banco de teste: um banco modelo criado com ":/suite/schema.sql" (motor embutido, gravação
// assíncrona) uma vez por execução: fica em <build>/teste-modelo/ com o hash do esquema no nome
// (sem essa pasta, um por processo numa pasta temporária). Cada teste recebe uma cópia do
// arquivo numa pasta temporária própria e insere só as linhas de que precisa.
//
//   class MeuTeste : public BaseTeste {};          // ou TEST_F(BaseTeste, ...)
//   TEST_F(MeuTeste, Caso) {
//       executa("INSERT INTO T (A) VALUES (:A)", {{":A", "x"}});
//       Consulta c = consulta("SELECT A FROM T");
//   }
//
// Instalação de teste: pasta temporária com vora.ini (Ano=2013, local) e VORA_DIR apontando
// para ela, a cópia do banco em CaminhoSistema("B") e a pasta TABDEF criada:
//
//   InstalacaoTeste inst;                  // VORA_DIR restaurado no destrutor
//   Tdm::instancia().conexao();            // abre <pasta>/ARQ2013/VORA2013.FDB pelo vora.ini
//
// O motor embutido abre o arquivo com exclusividade por processo: antes de outro processo
// (o executável, num teste de linha de comando) usar o banco, feche as conexões deste
// (BancoTeste::fecha(), Tdm::instancia().fecha(); InstalacaoTeste::executa já fecha a sua).
#include "db/Consulta.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <utility>

// Textos legíveis nas falhas do gtest. A impressora vale para o executável inteiro: todo
// arquivo de teste que compara QString ou QByteArray inclui este cabeçalho, senão outro
// arquivo instanciaria a impressora padrão (caractere a caractere) e o ligador ficaria com
// uma das duas.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Bytes como literal C: CR, LF e os bytes fora do ASCII visíveis (\r, \n, \xE7).
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    static const char hex[] = "0123456789ABCDEF";
    *os << '"';
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\\' || u == '"')
            *os << '\\' << c;
        else if (u == '\r')
            *os << "\\r";
        else if (u == '\n')
            *os << "\\n";
        else if (u == '\t')
            *os << "\\t";
        else if (u < 0x20 || u >= 0x7F)
            *os << "\\x" << hex[u >> 4] << hex[u & 0xF];
        else
            *os << c;
    }
    *os << '"';
}

// Caminho de um arquivo de tests/dados.
QString DadosTeste(const QString& relativo);

// O arquivo do banco modelo (criado na primeira chamada). Lança ErroBanco se o esquema falhar.
// Nunca abrir nem alterar: copiar.
QString ArquivoModeloTeste();

// Uma cópia nova do modelo, aberta numa conexão QIBASE de nome único.
class BancoTeste {
public:
    // Copia o modelo para pasta/nomeArquivo; pasta vazia = uma pasta temporária própria.
    explicit BancoTeste(const QString& pasta = QString(),
                        const QString& nomeArquivo = QStringLiteral("VORA2013.FDB"));
    ~BancoTeste();
    BancoTeste(const BancoTeste&) = delete;
    BancoTeste& operator=(const BancoTeste&) = delete;

    QSqlDatabase db() const;
    const QString& arquivo() const { return m_arquivo; }
    const QString& nomeConexao() const { return m_conexao; }
    // Lança ErroBanco.
    void executa(const QString& sql, const ParametrosSql& parametros = {}) const;
    Consulta consulta(const QString& sql, const ParametrosSql& parametros = {}) const;
    // Fecha a conexão deste banco (o arquivo continua); db() reabre.
    void fecha();

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QString m_arquivo;
    QString m_conexao;
};

// Fixture: cada teste com um BancoTeste novo.
class BaseTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    BancoTeste& banco() { return *m_banco; }
    QSqlDatabase db() const { return m_banco->db(); }
    void executa(const QString& sql, const ParametrosSql& parametros = {}) const { m_banco->executa(sql, parametros); }
    Consulta consulta(const QString& sql, const ParametrosSql& parametros = {}) const
    {
        return m_banco->consulta(sql, parametros);
    }

private:
    std::unique_ptr<BancoTeste> m_banco;
};

// Instalação temporária. Estrutura:
//   <pasta>/                 VORA_DIR, com vora.ini (seção VORA: Ano=2013, Servidor vazio,
//                            Caminho_Base_Dados=<pasta>)
//   <pasta>/ARQ2013/         CaminhoSistema("B") e ("D"); VORA2013.FDB quando comBanco
//   <pasta>/TABDEF/          CaminhoSistema("TD")
// <pasta> termina em "VORA_8/", como numa instalação real. O destrutor restaura VORA_DIR e
// fecha a conexão do Tdm (que volta a ler o vora.ini).
class InstalacaoTeste {
public:
    explicit InstalacaoTeste(bool comBanco = true);
    ~InstalacaoTeste();
    InstalacaoTeste(const InstalacaoTeste&) = delete;
    InstalacaoTeste& operator=(const InstalacaoTeste&) = delete;

    QString pasta() const { return m_pasta; }
    QString arquivoIni() const { return m_pasta + QStringLiteral("vora.ini"); }
    QString pastaBanco() const { return m_pasta + QStringLiteral("ARQ2013/"); }
    QString arquivoBanco() const { return pastaBanco() + QStringLiteral("VORA2013.FDB"); }
    QString pastaTabdef() const { return m_pasta + QStringLiteral("TABDEF/"); }

    // Grava (ou troca) uma chave da seção VORA; o arquivo é reescrito com CR LF.
    void gravaIni(const QString& chave, const QString& valor);
    // Conexão própria com o banco da instalação, para preparar linhas (lança ErroBanco).
    void executa(const QString& sql, const ParametrosSql& parametros = {});

private:
    void escreveIni();

    QTemporaryDir m_temp;
    QString m_pasta;
    QVector<std::pair<QString, QString>> m_chaves;
    std::optional<QByteArray> m_voraDirAnterior;
};

// Uma linha de tabela do TCM como a instalação a recebe (ANO 2012).
struct ItemTabelaTCE {
    QString codigo;
    QString descricao;
    qint64 seq = -1;  // -1: SEQ nulo (tabelas sem elenco)
    QString tipo;
};

// Grava a tabela do TCM em pacote de dados (ANO, CODIGO, DESCRICAO, SEQ, TIPO), normalmente na
// pastaTabdef() de uma InstalacaoTeste; lança ErroArquivo.
void GravaTabelaTCE(const QString& arquivo, const QVector<ItemTabelaTCE>& itens);
