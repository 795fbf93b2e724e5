#pragma once
// Funções de texto, número e data usadas em todos os campos dos arquivos do SIGA.
// Posições começam em 1, larguras contam caracteres (QString, 16 bits).
#include <QByteArray>
#include <QDate>
#include <QString>

// Largura e preenchimento
QString PreencheDireita(int largura, const QString& texto);
QString PreencheEsquerda(int largura, const QString& texto);
QString NumeroAlinhado(const QString& texto, int largura);
QString ZerosEsquerda(const QString& texto, int largura);
QString AlinhaDireita(const QString& texto, int largura);
QString Direita(const QString& texto, int n);
QString Espacos(int n);
QString RepeteCaractere(int n, QChar c);

// Números
QString FormataDecimal(int decimais, double valor);
QString FormataValor(const QString& texto, int largura);
QString SoNumeros(const QString& texto);
bool EhDigito(const QString& texto);
// `exercicio` é o MEXER do cliente (ano com quatro dígitos).
QString NumeroAno(const QString& texto, const QString& separador, const QString& exercicio);
// Forma numérica geral com vírgula decimal, sem zeros à direita (ex.: 1,5).
QString FormataNumeroGeral(double valor);

// Textos
QString LimpaTexto(const QString& texto);
QString RemoveAcentos(const QString& texto);
QString RemoveQuebras(const QString& texto);
QString RemoveEspacos(const QString& texto);
// Só os brancos do fim (os CHAR do banco vêm completados com brancos).
QString SemBrancosFinais(const QString& texto);
bool TextoEmBranco(const QString& texto);
QString Maiusculas(const QString& texto);

// Datas. A data nula é 30/12/1899 ou um QDate inválido.
bool DataNula(const QDate& data);
QString FormataData(const QDate& data);
bool DataValida(const QDate& data);
int UltimoDiaMes(int mes, int ano);

// Documentos
bool ValidaCpfCnpj(const QString& texto);
bool ValidaCpf(const QString& digitos);
bool ValidaCnpj(const QString& digitos);

// Arquivo: linhas depois da primeira. Lança ErroArquivo.
int ContaLinhas(const QString& caminho);

// Windows-1252 (os arquivos do SIGA e os INI da suíte)
QByteArray ParaWindows1252(const QString& texto);
QString DeWindows1252(const QByteArray& bytes);
// O texto com um caractere para cada byte que ParaWindows1252 gravará: um caractere fora do
// plano básico (um par de substitutos, dois QChar) vira um só "?". Larguras de campo contadas
// sobre ele dão o tamanho em bytes do registro.
QString CaracteresWindows1252(const QString& texto);
