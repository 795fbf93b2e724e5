#pragma once
// Gravação de um arquivo inteiro de uma vez, completo ou ausente: os bytes vão para um nome
// temporário na mesma pasta, direto no descritor (cada write conferido), fsync, o tamanho no
// disco é comparado com o produzido e só então o temporário toma o nome final. Qualquer falta
// (disco cheio, cota, erro de E/S) lança ErroArquivo com a causa e deixa o arquivo anterior
// intacto. Usada por todo arquivo que o programa grava (TXT do SIGA, INI, pacotes XML).
#include <QByteArray>
#include <QString>

#include <QStringList>

#include <functional>

// Lança ErroArquivo("<caminho>: <causa>").
void GravaArquivoSeguro(const QString& caminho, const QByteArray& bytes);

// Texto da causa de um errno em português (ENOSPC: "não há espaço livre no disco").
QString CausaErroSistema(int numeroErro);

// Vazio quando o arquivo não existe ou pode ser lido inteiro; senão a causa em português
// ("permissão negada", "é uma pasta", "erro de entrada/saída no disco").
QString MotivoArquivoIlegivel(const QString& caminho);

// Para testes: uma função chamada antes de cada gravação com o caminho final; devolve 0 para
// seguir ou um errno que a gravação passa a simular (ENOSPC, EIO). Vazia: sem falhas.
void DefineFalhaGravacaoTeste(std::function<int(const QString& caminho)> falha);

// Temporários de GravaArquivoSeguro (".<nome>.XXXXXX") deixados na pasta por um processo morto
// (kill -9, queda de energia), para os nomes dados e as suas partes ("<base>_<n>.<ext>"). Só
// quem tem a pasta travada chama: nenhum outro está gravando esses nomes. Falhas são ignoradas.
void ApagaTemporariosAbandonados(const QString& pasta, const QStringList& nomes);

// Os arquivos de uma geração aparecem juntos na pasta de destino, ou nenhum: são gravados numa
// pasta de preparo dentro dela e só no fim tomam o lugar dos anteriores. Quem a usa tem a pasta
// de destino travada (TravaGeracao).
//
// A publicação primeiro grava a lista do que fazer (".publicacao"), depois tira da frente os
// arquivos que serão substituídos ou retirados (para ".anteriores", dentro do preparo), depois
// põe os novos no lugar. Um erro no meio desfaz o que foi feito; um processo morto no meio
// deixa a lista, e a próxima geração na pasta termina a publicação antes de começar. Um
// preparo sem a lista (geração que morreu gerando) é só apagado.
class PastaPreparo {
public:
    // Cria o preparo em `pastaDestino` depois de resolver o de uma geração morta. ErroArquivo.
    explicit PastaPreparo(const QString& pastaDestino);
    ~PastaPreparo();
    PastaPreparo(const PastaPreparo&) = delete;
    PastaPreparo& operator=(const PastaPreparo&) = delete;

    const QString& caminho() const { return m_preparo; }
    // `gravados` (já no preparo) vão para o destino e `retirados` saem dele, juntos. Antes de
    // mexer confere que nenhum nome do destino é uma pasta ou outra coisa que não um arquivo.
    // Lança ErroArquivo com o destino como estava. Devolve os retirados que existiam.
    QStringList publica(const QStringList& gravados, const QStringList& retirados);
    // Apaga o preparo e o que está nele; o destino fica como estava.
    void descarta();

    static QString Nome() { return QStringLiteral(".siga-tcmba.preparo"); }

private:
    QString m_destino;
    QString m_preparo;
};
