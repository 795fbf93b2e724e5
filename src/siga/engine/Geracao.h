#pragma once
// O contexto de uma geração: o estado compartilhado por todos os geradores e os passos
// por arquivo. Um gerador é uma função void(Geracao&), ligada a uma linha do catálogo
// (siga/arquivos/OrdemGeracao.cpp), que é a fonte única do nome gravado, da descrição, do SEQ
// do log e do tamanho do registro. O padrão é GeraPorConsulta, que leva a moldura de todo
// arquivo lido de uma consulta:
//
//   void GeraOrgao(Geracao& g) {
//       GeraPorConsulta(g, QStringLiteral("SELECT ... WHERE Z.CODAUDESP = :UG AND A.DATA >= :DI ..."), {},
//           [&](Consulta& q) {
//               Registro r;                  // 1 tipo "1"
//               r.n(4, ...)...;
//               g.grava(r);                  // zero ou mais registros por linha
//               if (...) g.RegistraErro(tipo, id, erro, solucao);   // SEQ da linha do catálogo
//           });
//   }
//
// que é exatamente:
//
//   if (!g.IniciaArquivo()) return;                // não selecionado ou cancelado
//   Consulta& q = g.AbreConsulta(sql, parametros);
//   if (q.vazia()) g.ArquivoVazio();               // StatusArquivo::SemInformacao
//   else {
//       g.IniciaLeitura(); g.GravaCabecalho();
//       for (; !q.fim(); g.ProximoRegistro()) porLinha(q);
//       g.GravaRodape();
//   }
//   g.FinalizaArquivo();                           // Gerado, ou ComErros se houve RegistraErro
//
// Um passo que só cabe quando há linhas (carregar uma tabela do TCM) vai no `antesDoCabecalho`
// da outra forma de GeraPorConsulta. Linhas já em memória (plano plurianual, anexos da LDO)
// seguem a mesma moldura com GeraPorLista. Só foge dela quem grava de outra forma (DOTACAO em
// partes, METASANUAIS num registro único), e escreve os passos à mão.
#include "db/Consulta.h"
#include "siga/engine/Catalogo.h"
#include "siga/engine/ArquivoSiga.h"
#include "siga/engine/LogErros.h"
#include "siga/engine/Mensagens.h"
#include "siga/engine/Periodo.h"
#include "siga/engine/Registro.h"
#include "siga/engine/StatusArquivo.h"
#include "siga/engine/TabelaTCE.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

struct Leiaute;

// Os campos da janela de geração (e as opções da linha de comando).
struct ParametrosGeracao {
    QString mes;            // texto da entrada: "03 - Março"
    QString responsavel;    // NOME
    QString cpf;            // CPF
    QString tipoAto;        // "2 - Decreto"
    QString dataMandato;    // "dd/mm/aaaa" ou vazio
    QString pasta;          // CAMINHO
    QString unidade;        // UNIDADE / COD_UNIDADE
    QString entidade;       // COD_ENT
    QString nomeEntidade;   // NOME_ENT
    bool somentePreenchidos = false;              // CHEIO
    bool ignorarContasSemRelacionamento = false;  // oculto, sempre desligado
    QSet<QString> grupos{"BAS", "PRO", "ORC", "MEN"};
    QSet<QString> selecionados;  // nomes de catálogo marcados; vazio = nenhum
};

// Uma linha da lista de arquivos da geração.
struct LinhaArquivo {
    QString arquivo;     // nome gravado
    QString tipo;        // descrição do catálogo (rótulo de status)
    StatusArquivo status = StatusArquivo::SendoPreenchido;
    int registros = 0;
    QString data;        // dd/mm/aaaa
    QString tamanho;     // "1,5 Kb"
    QString textoStatus; // "COM ERROS!" no status 2
};

enum class ResultadoExecucao {
    Sucesso,     // todos os arquivos sem erros de dados
    ComErros,    // arquivos gerados, erros de dados no log
    Recusada,    // uma verificação prévia recusou (mensagem já mostrada)
    Falhou,      // erro de banco ou de E/S durante a geração (mensagem já mostrada)
    Cancelada,   // parada pelo usuário (ou por sinal): a pasta de saída fica como estava
};

// Lançada pela moldura quando a geração é cancelada no meio de um arquivo.
struct GeracaoCancelada {};

// Quem acompanha a geração: a janela, a linha de comando, os testes.
class ObservadorGeracao {
public:
    virtual ~ObservadorGeracao() = default;
    // A geração propriamente dita começa (verificações aprovadas) e termina; toda geração que
    // começa termina uma vez, com o seu resultado.
    virtual void execucaoIniciada() {}
    virtual void execucaoTerminada(ResultadoExecucao resultado) {}
    virtual void rotuloStatus(const QString& texto) {}
    virtual void arquivoIniciado(const LinhaArquivo& linha) {}
    virtual void arquivoConcluido(const LinhaArquivo& linha) {}
    virtual void ultimaLinhaRemovida() {}
    // maximo 0 com posicao > 0: total ainda desconhecido (a consulta é lida aos poucos); na
    // última linha vem (n, n).
    virtual void progressoArquivo(int posicao, int maximo) {}
    virtual void progressoGeral(int posicao, int maximo) {}
    // Momento em que a janela processa eventos pendentes (o botão de parar pode ser clicado).
    virtual void processaEventos() {}
    virtual void consultaRegistrada(const QString& bloco) {}
};

class Geracao {
public:
    Geracao(QSqlDatabase db, Mensagens& mensagens, ObservadorGeracao& observador, LogErros& log);
    ~Geracao();

    // Estado da geração
    const EntradaCatalogo* Entrada = nullptr;  // linha do catálogo do arquivo em geração
    QString ArquivoAtual;                      // nome gravado (o da parte, em DOTACAO)
    StatusArquivo StatusAtual = StatusArquivo::Gerado;
    int ContadorRegistros = 0;
    QString PastaDestino;
    // Onde os arquivos são gravados durante a geração (o preparo, que a Execucao publica no
    // fim); vazia: direto em PastaDestino.
    QString PastaGravacao;
    QString UnidadeGestora;
    QString Exercicio;     // MEXER do cliente
    // Escrito pelo botão de parar, de outra thread; lido pela moldura a cada linha.
    std::atomic<bool> Cancelado{false};
    bool ComErros = false;
    ParametrosGeracao P;
    // Tamanho declarado do registro de detalhe do arquivo atual (vem do catálogo, que o tira do
    // leiaute; 0 = não confere nem o tamanho nem os campos).
    int TamanhoDetalhe = 0;

    // Passos por arquivo
    // O arquivo da linha `e` passa a ser o atual (ArquivoAtual = nome gravado).
    void defineArquivo(const EntradaCatalogo& e);
    // Começo do arquivo atual: falso quando não foi selecionado ou a geração foi cancelada (o
    // gerador então volta sem fazer nada); verdadeiro com a linha da lista criada e o arquivo
    // aberto com nome temporário.
    bool IniciaArquivo();
    // Fim do arquivo atual com StatusAtual: conclui a linha da lista e o progresso. Falso quando
    // a geração foi cancelada durante o arquivo.
    bool FinalizaArquivo();
    void CriaArquivo();
    bool ArquivoSelecionado() const;
    // Toda consulta da geração recebe ligados a unidade gestora (:UG) e o período (:DI, :DF);
    // `parametros` acrescenta outros (ou troca um desses).
    Consulta& AbreConsulta(const QString& sql, const ParametrosSql& parametros = {});
    Consulta& cdsAux() { return m_cdsAux; }
    void IniciaLeitura();
    void ProximoRegistro();
    void GravaCabecalho();
    void grava(const Registro& r);   // ContadorRegistros + 1, número do registro, CR LF
    void GravaRodape();
    void ArquivoVazio();
    // O arquivo atual parou no meio: o temporário é apagado e a sua linha fica NaoGerado.
    void InterrompeArquivo();
    // Lança GeracaoCancelada quando o botão de parar foi clicado.
    void VerificaCancelamento() const {
        if (Cancelado) throw GeracaoCancelada{};
    }
    // Arquivo gravado em partes (Dotacao_1.txt, Dotacao_2.txt ...): antes do cabeçalho de cada
    // parte. Na primeira, o arquivo do catálogo, ainda sem registros, não vai para o disco e sua
    // linha na lista dá lugar às das partes; nas seguintes, a parte anterior (já fechada por
    // GravaRodape) é concluída na lista. ArquivoAtual passa a ser `nome`, que ganha sua linha e
    // é criado; seleção e descrição continuam as do arquivo do catálogo, e o FinalizaArquivo
    // final do gerador conclui a última parte.
    void IniciaParte(const QString& nome);
    // Entrada no log de erros com o SEQ da linha do catálogo; o arquivo fica ComErros.
    void RegistraErro(const QString& tipo, const QString& id, const QString& erro, const QString& solucao);

    // Consultas auxiliares (qrQuery): uma consulta com parâmetros ligados (os da geração
    // também), fora de cdsAux.
    Consulta consulta(const QString& sql, const ParametrosSql& parametros = {});
    QString FonteTCE(const QString& codigo);  // em cache durante a geração
    static QString TipoPessoa(const QString& documento, const QString& primeiro, const QString& segundo);
    // Tabela do TCM carregada uma vez por geração. Lança ErroArquivo quando falta.
    TabelaTCE& tabela(const QString& arquivo);

    // Valores derivados
    const Periodo& periodo() const { return m_periodo; }
    void definePeriodo(const Periodo& periodo) { m_periodo = periodo; }
    QString AnoReferencia() const { return m_periodo.ano(); }   // aaaa
    QString MesReferencia() const { return m_periodo.mes(); }   // mm
    QVariant UnidadeParametro() const;   // UnidadeGestora como número, para ligar em :UG
    // :UG, :DI e :DF, seguidos de `extras`.
    ParametrosSql ParametrosLigados(const ParametrosSql& extras = {}) const;
    QString PastaDados() const;      // CaminhoSistema("D")
    QString CaminhoArquivoAtual() const;

    QSqlDatabase db() const { return m_db; }
    Mensagens& mensagens() { return m_msg; }
    ObservadorGeracao& observador() { return m_obs; }
    LogErros& log() { return m_log; }
    const QVector<LinhaArquivo>& linhas() const { return m_linhas; }
    // Nomes dos arquivos gravados (status Gerado ou ComErros), partes inclusive.
    QStringList ArquivosGravados() const;
    // A geração não publicou os seus arquivos: as linhas gravadas passam a NaoGerado.
    void DescartaGravados();
    const QString& logConsultas() const { return m_logConsultas; }
    void limpaLogConsultas() { m_logConsultas.clear(); }

    // Tabela de ordem em uso (nullptr = Catalogo()); de onde vêm seleção e tamanho declarado.
    void usaOrdem(const QVector<EntradaCatalogo>* ordem) { m_ordem = ordem; }
    const EntradaCatalogo* entrada(const QString& nome) const;

    // Progresso geral
    int progressoGeral = 0;
    int maximoGeral = 0;

private:
    QString tamanhoTexto(const QString& caminho) const;
    // Linha nova da lista (status "0") para o arquivo `nome`, anunciada ao observador.
    void iniciaLinha(const QString& nome);
    // Registros, data, tamanho e status de uma linha da lista, lidos do arquivo gravado.
    void preencheLinha(LinhaArquivo& linha, StatusArquivo status) const;
    Periodo m_periodo;
    QSqlDatabase m_db;
    Mensagens& m_msg;
    ObservadorGeracao& m_obs;
    LogErros& m_log;
    Consulta m_cdsAux;
    ArquivoSiga m_arquivo;
    int m_posArquivo = 0;
    QString m_rotulo;
    QVector<LinhaArquivo> m_linhas;
    QString m_logConsultas;
    QHash<QString, QString> m_cacheFonte;
    std::map<QString, std::unique_ptr<TabelaTCE>> m_tabelas;
    const QVector<EntradaCatalogo>* m_ordem = nullptr;
    bool m_emPartes = false;  // o gerador grava partes (IniciaParte)
    const Leiaute* m_leiaute = nullptr;  // o do arquivo atual, pelo nome de catálogo
};

// Gera o arquivo da linha `e` do catálogo: o gerador da linha, ou "nenhuma informação".
void GeraArquivo(Geracao& g, const EntradaCatalogo& e);

// A moldura de um arquivo lido de uma consulta (ver o começo deste arquivo). `porLinha` grava
// zero ou mais registros da linha atual e pode chamar RegistraErro; quem avança é a moldura.
void GeraPorConsulta(Geracao& g, const QString& sql, const ParametrosSql& parametros,
                     const std::function<void(Consulta&)>& porLinha);
// O mesmo, com um passo depois da leitura e antes do cabeçalho, só quando a consulta tem linhas
// (carregar uma tabela do TCM, por exemplo).
void GeraPorConsulta(Geracao& g, const QString& sql, const ParametrosSql& parametros,
                     const std::function<void()>& antesDoCabecalho, const std::function<void(Consulta&)>& porLinha);

// A mesma moldura para linhas já em memória: `carrega()` roda depois de IniciaArquivo() e
// devolve a lista (vazia: ArquivoVazio; pode chamar RegistraErro); `antesDoCabecalho()` só roda
// quando a lista tem itens; `porItem(item)` grava zero ou mais registros por item. O progresso
// do arquivo conta os itens.
template <typename Carrega, typename AntesDoCabecalho, typename PorItem>
void GeraPorLista(Geracao& g, Carrega carrega, AntesDoCabecalho antesDoCabecalho, PorItem porItem) {
    if (!g.IniciaArquivo()) return;
    const auto lista = carrega();
    if (lista.isEmpty()) {
        g.ArquivoVazio();
    } else {
        const int total = int(lista.size());
        g.observador().progressoArquivo(0, total);
        antesDoCabecalho();
        g.GravaCabecalho();
        int pos = 0;
        for (const auto& item : lista) {
            g.VerificaCancelamento();
            porItem(item);
            g.observador().progressoArquivo(++pos, total);
        }
        g.GravaRodape();
    }
    g.FinalizaArquivo();
}

template <typename Carrega, typename PorItem>
void GeraPorLista(Geracao& g, Carrega carrega, PorItem porItem) {
    GeraPorLista(g, carrega, [] {}, porItem);
}
