#pragma once
// Onde está a instalação da suíte (a pasta do vora.ini), nesta ordem: a variável VORA_DIR; a
// pasta do executável, quando ela tem o vora.ini (assim a suíte instala no Windows); a pasta que a
// pessoa escolheu antes na janela, guardada na configuração do usuário. Instalado pelo pacote, o
// programa fica em /usr/bin, sem vora.ini: a janela pede a pasta uma vez e a lembra.
#include <QString>
#include <QVector>

struct LugarInstalacao {
    QString descricao;  // "variável VORA_DIR", "pasta do programa", "pasta escolhida antes na janela"
    QString pasta;      // vazia quando o lugar não existe (variável não definida, nada escolhido)
    bool temVoraIni = false;
};

struct BuscaInstalacao {
    QString pasta;                     // com separador final; vazia quando nenhum lugar serve
    bool pelaVariavel = false;         // VORA_DIR definida: vale mesmo sem o vora.ini (o erro diz)
    QVector<LugarInstalacao> tentados;  // na ordem em que foram olhados
};

// A regra, com os três lugares dados (vazio = não existe).
BuscaInstalacao LocalizaInstalacao(const QString& voraDir, const QString& pastaPrograma, const QString& escolhida);
// Com o ambiente, a pasta do executável e a configuração do usuário.
BuscaInstalacao LocalizaInstalacao();

// O vora.ini de uma pasta (o nome pode vir do Windows com outra caixa); vazio quando não há.
QString VoraIniDaPasta(const QString& pasta);

// Configuração do usuário ($XDG_CONFIG_HOME/siga-tcmba/siga-tcmba.conf, ou ~/.config/...).
QString ArquivoConfiguracaoUsuario();
// A pasta escolhida antes na janela (a desta execução, quando não pôde ser gravada); vazia se nenhuma.
QString PastaInstalacaoEscolhida();
// Guarda a pasta escolhida; vale já nesta execução, mesmo quando a gravação falha (false, com o
// motivo em `erro`).
bool LembraPastaInstalacao(const QString& pasta, QString* erro = nullptr);

// O texto para quem não tem a instalação: os lugares tentados e como definir VORA_DIR.
QString TextoInstalacaoNaoEncontrada(const BuscaInstalacao& busca);
