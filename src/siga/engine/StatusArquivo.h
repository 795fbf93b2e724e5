#pragma once
// O status de um arquivo na lista da geração. Os códigos "0" a "3" só existem na saída --json.
#include <QString>

enum class StatusArquivo {
    SendoPreenchido = 0,  // começou e ainda não terminou
    Gerado = 1,           // gravado sem erros de dados
    ComErros = 2,         // gravado, com RegistraErro
    SemInformacao = 3,    // a consulta não trouxe linhas: nada gravado
};

inline bool ArquivoEscrito(StatusArquivo s) { return s == StatusArquivo::Gerado || s == StatusArquivo::ComErros; }

inline QString CodigoStatus(StatusArquivo s) { return QString::number(int(s)); }

// O texto da legenda da janela.
inline QString TextoStatusArquivo(StatusArquivo s) {
    switch (s) {
    case StatusArquivo::SendoPreenchido: return QStringLiteral("Sendo Preenchido");
    case StatusArquivo::Gerado: return QStringLiteral("Gerado com Sucesso");
    case StatusArquivo::ComErros: return QStringLiteral("Dados incorretos no arquivo");
    case StatusArquivo::SemInformacao: return QStringLiteral("Nenhuma Informação Encontrada");
    }
    return QString();
}
