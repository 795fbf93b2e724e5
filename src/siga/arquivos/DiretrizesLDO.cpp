#include "siga/arquivos/DiretrizesLDO.h"

#include "config/CaminhoSistema.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"
#include "siga/arquivos/PlanoPPA.h"
#include "siga/engine/Geracao.h"
#include "siga/engine/Registro.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace {

// Número de um valor do pacote: r8, inteiros e BCD já vêm como número; texto é aceito com
// ponto ou vírgula decimal. Nulo ou texto vazio = nulo.
bool NumeroDoPacote(const QVariant& v, double& numero, bool& nulo) {
    numero = 0;
    nulo = v.isNull();
    if (nulo)
        return true;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        numero = v.toDouble();
        return true;
    default:
        break;
    }
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) {
        nulo = true;
        return true;
    }
    bool ok = false;
    numero = t.toDouble(&ok);
    if (!ok)
        numero = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    return ok;
}

bool InteiroDoPacote(const QVariant& v, qint64& inteiro) {
    double n = 0;
    bool nulo = false;
    if (!NumeroDoPacote(v, n, nulo) || nulo || n != double(qint64(n)))
        return false;
    inteiro = qint64(n);
    return true;
}

// O arquivo na pasta de dados; num sistema de arquivos que distingue maiúsculas, aceita o
// nome em outra caixa (o módulo PPA/LDO grava no Windows).
QString LocalizaAnexo(const QString& pasta, const QString& nome) {
    const QString exato = JuntaCaminho(pasta, nome);
    if (QFileInfo(exato).exists())
        return exato;
    const QStringList achados = QDir(pasta).entryList({nome}, QDir::Files | QDir::Hidden);
    for (const QString& a : achados)
        if (a.compare(nome, Qt::CaseInsensitive) == 0)
            return JuntaCaminho(pasta, a);
    return exato;
}

// O anexo do exercício na pasta de dados. Ilegível, fica sem linhas (o arquivo sai como
// "nenhuma informação") e o problema vai ao log, com o nome do arquivo; os demais arquivos da
// geração seguem.
AnexoLDO LeAnexo(Geracao& g, const QString& nome, const QStringList& campos, const QStringList& numericos) {
    AnexoLDO anexo = AnexoLDO::Le(g.PastaDados(), nome, campos, numericos, g.Exercicio);
    if (anexo.estado() == AnexoLDO::Estado::Ilegivel)
        g.RegistraErro(QStringLiteral("ANEXO DA LDO"), nome,
                       QStringLiteral("ARQUIVO ") + nome + QStringLiteral(" ILEGÍVEL OU DANIFICADO: ") + anexo.problema(),
                       QStringLiteral("GRAVE O ANEXO NOVAMENTE NO MODULO PPA/LDO (ARQUIVO ") + anexo.caminho() +
                           QLatin1Char(')'));
    return anexo;
}


}  // namespace

AnexoLDO AnexoLDO::Le(const QString& pasta, const QString& nome, const QStringList& campos,
                      const QStringList& numericos, const QString& exercicio) {
    AnexoLDO a;
    a.m_caminho = LocalizaAnexo(pasta, nome);
    if (!QFileInfo(a.m_caminho).isFile()) {
        a.m_estado = Estado::Ausente;
        return a;
    }
    a.m_estado = Estado::Ilegivel;
    try {
        a.m_pacote = LePacote(a.m_caminho);
    } catch (const Erro& e) {
        a.m_problema = e.texto();
        return a;
    }

    QStringList faltam;
    for (const QString& c : QStringList{"ANO", "COD"} + campos)
        if (a.m_pacote.indiceCampo(c) < 0 && !faltam.contains(c))
            faltam << c;
    if (!faltam.isEmpty()) {
        a.m_problema = "coluna ausente: " + faltam.join(", ");
        return a;
    }

    // Linhas do exercício; um ANO que não é número não é do exercício.
    bool anoOk = false;
    const qint64 ano = exercicio.trimmed().toLongLong(&anoOk);
    QVector<std::pair<qint64, int>> ordem;  // (COD, linha); COD nulo vem primeiro
    const int total = int(a.m_pacote.linhas.size());
    for (int i = 0; i < total; ++i) {
        qint64 anoLinha = 0;
        if (!anoOk || !InteiroDoPacote(a.m_pacote.valor(i, "ANO"), anoLinha) || anoLinha != ano)
            continue;
        const QVariant cod = a.m_pacote.valor(i, "COD");
        qint64 codigo = 0;
        if (!cod.isNull() && !InteiroDoPacote(cod, codigo)) {
            a.m_problema = QStringLiteral("valor inválido na coluna COD: \"%1\"").arg(cod.toString());
            return a;
        }
        for (const QString& c : numericos) {
            double n = 0;
            bool nulo = false;
            if (!NumeroDoPacote(a.m_pacote.valor(i, c), n, nulo)) {
                a.m_problema = QStringLiteral("valor inválido na coluna %1 (COD %2): \"%3\"")
                                   .arg(c, cod.toString(), a.m_pacote.valor(i, c).toString());
                return a;
            }
        }
        ordem.push_back({cod.isNull() ? std::numeric_limits<qint64>::min() : codigo, i});
    }
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    a.m_linhas.reserve(ordem.size());
    for (const auto& o : ordem)
        a.m_linhas.push_back(o.second);
    a.m_estado = Estado::Lido;
    return a;
}

bool AnexoLDO::nulo(int linha, const QString& campo) const {
    double n = 0;
    bool ehNulo = false;
    NumeroDoPacote(m_pacote.valor(linha, campo), n, ehNulo);
    return ehNulo;
}

QString AnexoLDO::texto(int linha, const QString& campo) const {
    const QVariant v = m_pacote.valor(linha, campo);
    return v.isNull() ? QString() : v.toString();
}

double AnexoLDO::numero(int linha, const QString& campo) const {
    double n = 0;
    bool ehNulo = false;
    NumeroDoPacote(m_pacote.valor(linha, campo), n, ehNulo);
    return n;
}

qint64 AnexoLDO::cod(int linha) const {
    qint64 c = 0;
    InteiroDoPacote(m_pacote.valor(linha, "COD"), c);
    return c;
}

void GeraProcessoLDO(Geracao& g) {
    const int ano = g.Exercicio.trimmed().toInt();
    const QDate inicio(ano, 1, 1);
    const QDate fim(ano, 12, 31);
    const QString solucao = QStringLiteral("INFORME NO MODULO PPA/LDO MENU \"PROGRAMAS LDO\" - \"LEI LDO\"");
    const QString tipo = QStringLiteral("PROCESSO_LDO");
    GeraPorConsulta(g, QStringLiteral("SELECT LEI, ANOINI, DTENVIO, DTAPROV, DTPUBL FROM PPA_CADASTRO WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV'"),
        {},
        [&](Consulta& q) {
            Registro r;                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                     //  2 unidade gestora
             .n(4, g.Exercicio)                          //  3 exercício
             .d8(inicio)                                 //  4 início do período
             .d8(fim)                                    //  5 fim do período
             .d8(q.data("DTENVIO"))                      //  6 envio ao legislativo
             .d8(q.data("DTAPROV"))                      //  7 aprovação
             .n(36, q.texto("LEI"))                      //  8 número da lei
             .d8(q.data("DTPUBL"));                      //  9 publicação
            g.grava(r);                                  // 10 número do registro

            if (q.texto("DTENVIO").trimmed().isEmpty())
                g.RegistraErro(tipo, QStringLiteral("0"), QStringLiteral("DATA ENVIO LEGIS, NÃO PREENCHIDA"), solucao);
            if (q.texto("DTAPROV").trimmed().isEmpty())
                g.RegistraErro(tipo, QStringLiteral("0"), QStringLiteral("DATA APROVAÇÃO LEGIS, NÃO PREENCHIDA"), solucao);
            if (q.texto("LEI").trimmed().isEmpty())
                g.RegistraErro(tipo, QStringLiteral("0"), QStringLiteral("NÚMERO DA LEI, NÃO PREENCHIDO"), solucao);
            if (q.texto("DTPUBL").trimmed().isEmpty())
                g.RegistraErro(tipo, QStringLiteral("0"), QStringLiteral("DATA PUBLICAÇÃO, NÃO PREENCHIDA"), solucao);
        });
}

void GeraMetasFisicas(Geracao& g) {
    GeraPorLista(g, [&] { return CarregaAcoesPPA(g.db()); },
        [&](const AcaoPPA& a) {
            Registro r;                                  //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                     //  2 unidade gestora
             .n(4, g.Exercicio)                          //  3 exercício
             .n(6, a.CODACAO)                            //  4 ação
             .x(250, LimpaTexto(a.NOME))                 //  5 nome da ação
             .x(250, LimpaTexto(a.NOME))                 //  6 descrição da meta
             .x(50, LimpaTexto(a.INDICADOR))             //  7 indicador
             .x(50, LimpaTexto(a.UNIDADEMEDIDA))         //  8 unidade de medida
             .n(1, a.TIPOACAO)                           //  9 tipo da ação
             .n(4, a.PROJATIV);                          // 10 projeto/atividade
            g.grava(r);                                  // 11 número do registro
        });
}

void GeraRiscosFiscais(Geracao& g) {
    AnexoLDO anexo;
    GeraPorLista(g, [&] {
            anexo = LeAnexo(g, ARQ_LDO_RISCO, {"DESC1", "VANO1", "DESC2", "VANO2"}, {"VANO1", "VANO2"});
            return anexo.linhas();
        },
        [&](int i) {
            Registro r;                                        //  1 tipo "1"
            r.n(4, g.UnidadeGestora)                           //  2 unidade gestora
             .n(4, g.Exercicio)                                //  3 exercício
             .n(6, anexo.texto(i, "COD"))                      //  4 código do risco
             .n(4, anexo.texto(i, "COD"))                      //  5 código do risco
             .x(250, LimpaTexto(anexo.texto(i, "DESC1")))      //  6 descrição do risco
             .v16(anexo.numero(i, "VANO1"))                    //  7 valor do risco
             .x(250, LimpaTexto(anexo.texto(i, "DESC2")))      //  8 descrição da providência
             .v16(anexo.numero(i, "VANO2"));                   //  9 valor da providência
            g.grava(r);                                        // 10 número do registro
        });
}

void GeraRenunciaReceita(Geracao& g) {
    AnexoLDO anexo;
    GeraPorLista(g, [&] {
            anexo = LeAnexo(g, ARQ_LDO_RENUNCIA, {"SETOR", "VANO1", "COMPE"}, {"VANO1"});
            // Só as renúncias com valor no primeiro ano.
            QVector<int> linhas;
            for (int i : anexo.linhas())
                if (!anexo.nulo(i, "VANO1") && anexo.numero(i, "VANO1") > 0)
                    linhas.push_back(i);
            return linhas;
        },
        [&](int i) {
            Registro r;                                        // 1 tipo "1"
            r.n(4, g.UnidadeGestora)                           // 2 unidade gestora
             .n(4, g.Exercicio)                                // 3 exercício
             .n(6, anexo.texto(i, "COD"))                      // 4 código da renúncia
             .x(250, LimpaTexto(anexo.texto(i, "SETOR")))      // 5 setor ou programa
             .v16(anexo.numero(i, "VANO1"))                    // 6 valor renunciado no ano
             .x(250, LimpaTexto(anexo.texto(i, "COMPE")))      // 7 compensação
             .v16(0);                                          // 8 valor fixo
            g.grava(r);                                        // 9 número do registro
        });
}

// Um registro só, com as oito metas: não segue a moldura de um registro por item.
void GeraMetasAnuais(Geracao& g) {
    if (!g.IniciaArquivo()) return;
    const AnexoLDO anexo = LeAnexo(g, ARQ_LDO_METAS, {"VCRRA"}, {"VCRRA"});
    int comValor = 0;
    QHash<qint64, int> porCodigo;  // a primeira linha do exercício de cada código
    for (int i : anexo.linhas()) {
        if (!anexo.nulo(i, "VCRRA") && anexo.numero(i, "VCRRA") > 0)
            ++comValor;
        if (!anexo.nulo(i, "COD") && !porCodigo.contains(anexo.cod(i)))
            porCodigo.insert(anexo.cod(i), i);
    }
    if (comValor == 0) {
        g.ArquivoVazio();
    } else {
        g.observador().progressoArquivo(0, comValor);
        g.GravaCabecalho();
        Registro r;                                      //  1 tipo "1"
        r.n(4, g.UnidadeGestora)                         //  2 unidade gestora
         .n(4, g.Exercicio);                             //  3 exercício
        for (int codigo = 1; codigo <= 8; ++codigo) {    //  4-11 metas 1 a 8
            const auto it = porCodigo.constFind(codigo);
            r.v16(it == porCodigo.constEnd() ? 0.0 : anexo.numero(*it, "VCRRA"));
        }
        r.v16(0).v16(0).v16(0);                          // 12-14 valores fixos
        g.grava(r);                                      // 15 número do registro
        g.observador().progressoArquivo(1, comValor);
        g.GravaRodape();
    }
    g.FinalizaArquivo();
}
