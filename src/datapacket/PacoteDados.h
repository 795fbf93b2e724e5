#pragma once
// Pacote de dados XML de tabela (DATAPACKET 2.0): lista de campos com tipo e largura,
// uma ROW por linha, nulo = atributo ausente, RowState nas linhas alteradas.
// O leitor aceita UTF-8, bytes Windows-1252 crus e referências de caractere, com ou sem
// declaração de codificação. Arquivo malformado: ErroArquivo com o nome do arquivo e o problema.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

struct CampoPacote {
    QString nome;          // attrname
    QString tipo;          // string, string.uni, fixed, i2, i4, i8, r8, boolean, date, dateTime, bin.hex
    int largura = 0;       // WIDTH
    int decimais = -1;     // DECIMALS (fixed como BCD)
    QString subtipo;       // SUBTYPE (Text para memo)
};

struct LinhaPacote {
    QVector<QVariant> valores;  // um por campo; QVariant() = nulo
    int rowState = 0;           // 0 quando ausente
};

struct PacoteDados {
    QVector<CampoPacote> campos;
    QVector<LinhaPacote> linhas;
    QString changeLog;          // PARAMS CHANGE_LOG, quando houver

    int indiceCampo(const QString& nome) const;  // sem distinção de maiúsculas; -1 se ausente
    QVariant valor(int linha, const QString& campo) const;
};

// Valores: string/fixed/bin.hex -> QString; i2/i4/i8 -> qlonglong; r8 e fixed com DECIMALS -> double;
// boolean -> bool; date -> QDate; dateTime -> QDateTime.
PacoteDados LePacote(const QString& caminho);
PacoteDados LePacoteBytes(const QByteArray& bytes, const QString& nomeArquivo);
QByteArray SerializaPacote(const PacoteDados& pacote);  // UTF-8 declarado
void GravaPacote(const QString& caminho, const PacoteDados& pacote);  // lança ErroArquivo
