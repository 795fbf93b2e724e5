#pragma once
// Leitura da primeira planilha de uma pasta de trabalho do Excel: .xls (BIFF, pela FreeXL) e
// .xlsx (zip de XML). O formato vem dos primeiros bytes do arquivo, não da extensão.
// Cada célula vira o texto que a pessoa vê: número inteiro sem ",0" (1112, não 1112.0),
// data como dd/mm/aaaa, booleano VERDADEIRO/FALSO.
#include <QString>
#include <QStringList>
#include <QVector>

struct Planilha {
    // Uma entrada por linha usada, da linha 1 até a última usada; cada linha com as células
    // da coluna A em diante (vazias no meio como ""). Linhas sem nada ficam como lista vazia.
    QVector<QStringList> linhas;

    int linhasUsadas() const { return int(linhas.size()); }
    // Texto da célula (linha e coluna a partir de 1); "" fora da área usada.
    QString celula(int linha, int coluna) const;
};

// Lança ErroArquivo com o nome do arquivo quando ele não existe, não pode ser lido, está
// protegido por senha, está corrompido ou não é uma planilha do Excel.
Planilha LePrimeiraPlanilha(const QString& caminho);

// O texto de um número como a pessoa vê na célula de formato geral.
QString TextoNumeroCelula(double valor);
