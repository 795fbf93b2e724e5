#pragma once
// Funções de ambiente das janelas: versão, ajuda e programas externos.
#include <QString>
#include <QStringList>
#include <optional>

class Mensagens;

// Versão do programa como maior.menor.release.build, sem zeros à esquerda ("8.21.16.145").
QString VersaoPrograma();

// Abre um tópico ("::/IDH_Topic2080.htm") do VORA9.chm da pasta da instalação no visualizador
// de ajuda do sistema. Sem o arquivo, mostra o aviso "Arquivo de Ajuda" e não faz mais nada.
void AbreAjuda(const QString& topico, Mensagens& mensagens);
void AbreAjuda(const QString& topico);   // mensagens em caixas

// O visualizador escolhido para o arquivo e o tópico: programa e argumentos (vazio quando
// nenhum visualizador conhecido está no PATH; aí o arquivo vai para o abridor do desktop).
struct ComandoAjuda {
    QString programa;
    QStringList argumentos;
};
std::optional<ComandoAjuda> VisualizadorAjuda(const QString& arquivoChm, const QString& topico);

// Inicia um programa sem esperar por ele e sem passar por um shell: o programa e cada
// argumento vão separados, de modo que nenhum nome de arquivo vira comando.
bool ExecutaPrograma(const QString& programa, const QStringList& argumentos = {});
