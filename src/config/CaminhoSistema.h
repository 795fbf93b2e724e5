#pragma once
#include <QString>

#include <functional>

// Pasta da instalação (onde ficam vora.ini, LOG_ERROS.XML e VORA9.chm): a variável de
// ambiente VORA_DIR quando definida, senão a pasta do executável quando tem o vora.ini, senão
// a pasta escolhida antes na janela (config/PastaInstalacao.h); sem nenhuma, a pasta do
// executável. Com os separadores do sistema ("\" no Windows) e um no fim.
QString PastaInstalacao();
QString CaminhoVoraIni();

// Caminho do código de pasta (B, D, TD, BK, DA3 ...) segundo o vora.ini, lido a cada chamada.
// Lança Erro("Não é possível criar o diretório: " + pasta) quando precisa criar e não consegue,
// e Erro de conversão quando o ano ou o deslocamento não são números.
QString CaminhoSistema(const QString& codigo);

// A regra de CaminhoSistema sem ler o vora.ini nem criar pastas: `le(chave, padrão)` dá as
// chaves da seção VORA, `separadorEstacao` é o das pastas desta estação ("\" no Windows, "/"
// aqui) e `pastaACriar` recebe a pasta que o código cria (vazio quando nenhuma).
// CaminhoSistema é esta regra com o vora.ini e o separador do sistema.
using LeitorVora = std::function<QString(const QString& chave, const QString& padrao)>;
QString RegraCaminhoSistema(const QString& codigo, const LeitorVora& le, QChar separadorEstacao,
                            QString* pastaACriar = nullptr);

// Vazio quando o vora.ini basta para achar as pastas; senão a mensagem que nomeia a chave que
// falta (Servidor informado sem Diretorio_Servidor: as pastas de dados e de tabelas viriam da
// pasta atual).
QString FaltaNoVoraIni();

// Junta pasta e nome de arquivo: uma pasta digitada sem separador final continua sendo pasta.
QString JuntaCaminho(const QString& pasta, const QString& nome);
