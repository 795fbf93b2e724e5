#pragma once
// Pacote de dados XML de tabela (DATAPACKET 2.0): lista de campos com tipo e largura,
// uma ROW por linha, nulo = atributo ausente, RowState nas linhas alteradas.
// O leitor aceita UTF-8, bytes Windows-1252 crus e referências de caractere, com ou sem
// declaração de codificação. Arquivo malformado: ErroArquivo com o nome do arquivo e o problema.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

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
    QVector<std::pair<QString, QString>> parametros;  // outros atributos de PARAMS, na ordem lida

    int indiceCampo(const QString& nome) const;  // sem distinção de maiúsculas; -1 se ausente
    QVariant valor(int linha, const QString& campo) const;
};

// Valores: string/fixed/bin.hex -> QString; i2/i4/i8 -> qlonglong; r8 e fixed com DECIMALS -> double;
// boolean -> bool; date -> QDate; dateTime -> QDateTime. Atributo vazio em campo não-texto = nulo.
// Caracteres de controle vão como referência (&#1;) e voltam iguais; "\r" e "\n" também.
// A gravação usa nome temporário e renomeia; lança ErroArquivo com o nome do arquivo.
PacoteDados LePacote(const QString& caminho);
PacoteDados LePacoteBytes(const QByteArray& bytes, const QString& nomeArquivo);
QByteArray SerializaPacote(const PacoteDados& pacote);  // UTF-8 declarado
void GravaPacote(const QString& caminho, const PacoteDados& pacote);  // lança ErroArquivo
