/*
 * Reads and writes the generation parameters in the DOVAR section of an INI file. It also derives
 * the reference month's date range, validates the entity and management-unit numbers, and fills
 * parameters from the entity's database row. LeParametros and GravaParametros mirror each other
 * key by key, including the duplicated unit key, so a saved file reads back the same values. The
 * validation helpers are shared by LocalizaEntidade, which runs no query for an invalid number,
 * and by the messages that explain each rejection.
 */
#include "siga/engine/Parametros.h"

#include "config/ArquivoIni.h"
#include "config/CaminhoSistema.h"
#include "db/Consulta.h"
#include "funcoes/Erro.h"
#include "funcoes/Funcoes.h"

#include <QDate>
#include <QDir>

namespace {
const QString SECAO = QStringLiteral("DOVAR");
}

QStringList MesesReferencia() {
    return {QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
            QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
            QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
            QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
}

QString CaminhoParametrosIni() {
    return JuntaCaminho(CaminhoSistema(QStringLiteral("D")), QStringLiteral("TCEBAPARAM.INI"));
}

ParametrosGeracao LeParametros(const QString& caminhoIni) {
    const ArquivoIni ini(caminhoIni);
    ParametrosGeracao p;
    p.responsavel = ini.le(SECAO, QStringLiteral("NOME"));
    p.cpf = ini.le(SECAO, QStringLiteral("CPF"));
    p.tipoAto = ini.le(SECAO, QStringLiteral("TIPO"));
    p.pasta = ini.le(SECAO, QStringLiteral("CAMINHO"));
    p.unidade = ini.le(SECAO, QStringLiteral("UNIDADE"));
    p.entidade = ini.le(SECAO, QStringLiteral("COD_ENT"));
    p.nomeEntidade = ini.le(SECAO, QStringLiteral("NOME_ENT"));
    const QString mes = ini.le(SECAO, QStringLiteral("PERIODO"));
    // A period that is not exactly one of the twelve labels, e.g. "3 - Março", is dropped rather
    // than kept as free text.
    p.mes = MesesReferencia().contains(mes) ? mes : QString();
    p.dataMandato = ini.le(SECAO, QStringLiteral("DATA"));
    // COD_UNIDADE é gravada com o mesmo valor de UNIDADE e lida depois dela; um arquivo sem
    // essa chave não apaga a unidade lida de UNIDADE.
    const QString ausente = QStringLiteral("\x01");
    // The sentinel default tells a missing key apart from a key stored empty. A present but empty
    // COD_UNIDADE still clears the unit read from UNIDADE.
    const QString codUnidade = ini.le(SECAO, QStringLiteral("COD_UNIDADE"), ausente);
    if (codUnidade != ausente) p.unidade = codUnidade;
    p.somentePreenchidos = ini.leBool(SECAO, QStringLiteral("CHEIO"), false);
    return p;
}

QString TextoBooleano(bool valor) { return valor ? QStringLiteral("True") : QStringLiteral("False"); }

// COD_UNIDADE is written with the same value as UNIDADE, and CHEIO as the True/False text of
// TextoBooleano.
void GravaParametros(const QString& caminhoIni, const ParametrosGeracao& p) {
    // Uma gravação só: o arquivo é lido, alterado e trocado uma vez por geração.
    ArquivoIni(caminhoIni).gravaVarios(SECAO, {
        {QStringLiteral("NOME"), p.responsavel},
        {QStringLiteral("CPF"), p.cpf},
        {QStringLiteral("DATA"), p.dataMandato},
        {QStringLiteral("TIPO"), p.tipoAto},
        {QStringLiteral("CAMINHO"), p.pasta},
        {QStringLiteral("UNIDADE"), p.unidade},
        {QStringLiteral("COD_ENT"), p.entidade},
        {QStringLiteral("NOME_ENT"), p.nomeEntidade},
        {QStringLiteral("PERIODO"), p.mes},
        {QStringLiteral("COD_UNIDADE"), p.unidade},
        {QStringLiteral("CHEIO"), TextoBooleano(p.somentePreenchidos)},
    });
}

QString MotivoIniIlegivel(const QString& caminhoIni) { return ArquivoIni(caminhoIni).motivoIlegivel(); }

QString MensagemIniNaoLido(const QString& caminhoIni, const QString& motivo) {
    return QStringLiteral("O arquivo %1 não pôde ser lido (%2): os valores salvos nele não foram usados.")
        .arg(QDir::toNativeSeparators(caminhoIni), motivo);
}

QString MensagemIniNaoRegravado(const QString& caminhoIni, const QString& motivo) {
    return QStringLiteral("O arquivo %1 não pôde ser lido (%2): os valores desta geração não foram salvos nele, para "
                          "não perder o que ele contém. A geração continua com os valores informados.")
        .arg(QDir::toNativeSeparators(caminhoIni), motivo);
}

Periodo PeriodoDoMes(const QString& mes, const QString& exercicio) {
    const QString mm = mes.left(2);
    const QString aaaa = exercicio.trimmed();
    bool okMes = false, okAno = false;
    const int m = mm.toInt(&okMes);
    const int a = aaaa.toInt(&okAno);
    const auto invalida = [&](const QString& dia) {
        return Erro(QStringLiteral("'%1/%2/%3' não é uma data válida").arg(dia, mm, aaaa));
    };
    // The month is the first two characters of the label, so "03 - Março" gives 3, and the year is
    // the trimmed exercicio. For "13 - X" in 2013, QDate(2013, 13, 1) is invalid and the Erro
    // reads '01/13/2013' não é uma data válida.
    if (mm.size() != 2 || !okMes || !okAno || !QDate(a, m, 1).isValid()) throw invalida(QStringLiteral("01"));
    const int ultimo = UltimoDiaMes(m, a);
    // The last day from UltimoDiaMes is checked too. A failure names that day in the message
    // instead of 01.
    if (!QDate(a, m, ultimo).isValid()) throw invalida(QString::number(ultimo));
    return {QDate(a, m, 1), QDate(a, m, ultimo)};
}

void DatasDoMes(const QString& mes, const QString& exercicio, QString& dataInicial, QString& dataFinal) {
    const Periodo p = PeriodoDoMes(mes, exercicio);
    // Inside a Qt date format, two single quotes produce one literal apostrophe, so the result
    // looks like '01.03.2013' with the quotes.
    dataInicial = p.inicio.toString(QStringLiteral("''dd.MM.yyyy''"));
    dataFinal = p.fim.toString(QStringLiteral("''dd.MM.yyyy''"));
}

bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    // Only ASCII 0 to 9 count. Signs, spaces and other Unicode digits make the text fail, and
    // empty text fails too.
    for (const QChar c : texto)
        if (c < QChar('0') || c > QChar('9')) return false;
    return true;
}

bool EntidadeValida(const QString& entidade) {
    const QString numero = entidade.trimmed();
    if (!SoDigitos(numero)) return false;
    bool ok = false;
    // Digits alone can still overflow int: "99999999999" passes SoDigitos, but toInt sets ok to
    // false.
    numero.toInt(&ok);
    return ok;
}

bool UnidadeCabe(const QString& unidade) {
    QString digitos = unidade.trimmed();
    while (digitos.startsWith(QChar('0'))) digitos.remove(0, 1);
    return digitos.size() <= 4;
}

QString MensagemUnidadeLonga(const QString& unidade) {
    return QStringLiteral("A Unidade Gestora \"%1\" não cabe no campo de 4 dígitos dos arquivos do SIGA: informe o "
                          "código da unidade no TCM.")
        .arg(unidade.trimmed());
}

QString MensagemUnidadeInvalida(const QString& unidade) {
    return QStringLiteral("A Unidade Gestora \"%1\" é inválida: informe somente números.").arg(unidade);
}

QString MensagemEntidadeInvalida(const QString& entidade) {
    // An all-digit value is reported as too large, since that is the only way EntidadeValida
    // rejects it. Anything else is reported as non-numeric.
    if (SoDigitos(entidade.trimmed()))
        return QStringLiteral("A Entidade Contábil \"%1\" é inválida: o número é grande demais.").arg(entidade);
    return QStringLiteral("A Entidade Contábil \"%1\" é inválida: informe somente números.").arg(entidade);
}

std::optional<DadosEntidade> LocalizaEntidade(QSqlDatabase db, const QString& entidade) {
    const QString numero = entidade.trimmed();
    if (!EntidadeValida(numero)) return std::nullopt;
    Consulta q(db,
               QStringLiteral("select empresa, nome, codaudesp, NOME_AUTORID, CPF_AUTORID from TABEMPRESA "
                              "where empresa = :EMPRESA "),
               {{QStringLiteral(":EMPRESA"), QVariant(numero.toLongLong())}});
    if (q.vazia()) return std::nullopt;
    DadosEntidade d;
    d.empresa = q.texto(QStringLiteral("EMPRESA")).trimmed();
    d.nome = q.texto(QStringLiteral("NOME")).trimmed();
    d.codaudesp = q.texto(QStringLiteral("CODAUDESP")).trimmed();
    d.nomeAutoridade = q.texto(QStringLiteral("NOME_AUTORID")).trimmed();
    d.cpfAutoridade = q.texto(QStringLiteral("CPF_AUTORID")).trimmed();
    return d;
}

bool SaidaCampoEntidade(QSqlDatabase db, ParametrosGeracao& p, Mensagens& mensagens) {
    // The unit is cleared first, so one from a previously chosen entity never survives. It is
    // filled again only from CODAUDESP.
    p.unidade.clear();
    if (TextoEmBranco(p.entidade)) {
        p.nomeEntidade.clear();
        return true;
    }
    const auto e = LocalizaEntidade(db, p.entidade);
    // When the entity is not found, name, responsible and CPF keep their old values, and the
    // caller decides what to do with false.
    if (!e) return false;
    p.nomeEntidade = e->nome;
    // Responsible and CPF are overwritten only when the entity row has them, so blank database
    // fields keep what the user typed.
    if (!TextoEmBranco(e->nomeAutoridade)) p.responsavel = e->nomeAutoridade;
    if (!TextoEmBranco(e->cpfAutoridade)) p.cpf = SoNumeros(e->cpfAutoridade);
    // Without CODAUDESP the unit stays empty and the user is warned, but the call still counts as
    // success.
    if (TextoEmBranco(e->codaudesp))
        mensagens.aviso(QStringLiteral("Atenção"), AvisoUnidadeGestoraCampo());
    else
        p.unidade = e->codaudesp;
    return true;
}

QString AvisoUnidadeGestoraCampo() {
    return QStringLiteral(
        "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\rEstão Corretos e de "
        "Acordo Com os Códigos do S I G A !\r\rPara isso Utilize o Menu:\r   > Relacionamento das Tabelas\r   >> "
        "Relacionamento das Entidades Contábeis (VORA - SIGA)");
}

QString AvisoUnidadeGestoraPesquisa() {
    return QStringLiteral(
        "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\rEstão Corretos e de "
        "Acordo Com os Códigos do S I G A!\r\rPara isso Utilize o Menu:\r   >Relacionamento das Tabelas\r   >    "
        ">Relacionamento das Entidades Contábeis (VORA - SIGA)");
}

QString AvisoUnidadeGestoraGeracao() {
    return QStringLiteral(
        "Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da \"Unidade Gestora\"\rEstão Corretos e de "
        "Acordo Com os Códigos do S I G A !\r\rPara isso Utilize o Menu:\r   > Relacionamento das Tabelas\r   > > "
        "Relacionamento das Entidades Contábeis (VORA - SIGA)");
}
