#pragma once
// Instalação de teste para as janelas: banco com o cliente e as entidades, as quatro tabelas
// do tribunal na pasta TABDEF e, para gerar arquivos, fontes de recurso (FONTE.TXT sai com
// erro quando alguma fonte não tem código do tribunal).
#include "apoio/apoio.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TfrmGeraArquivoTXT;

class InstalacaoJanelas : public InstalacaoTeste {
public:
    InstalacaoJanelas();
    // Uma fonte local; tce vazio = sem relacionamento (erro no FONTE.TXT).
    void insereFonte(const QString& codigo, const QString& descricao, const QString& tce);
    QString pastaSaida() const { return pasta() + QStringLiteral("saida/"); }
    QString arquivoParametros() const { return pastaBanco() + QStringLiteral("TCEBAPARAM.INI"); }
};

// Chama `acao` com a janela modal ativa assim que aparecer uma da classe `classe` (até `limiteMs`).
void QuandoModal(const char* classe, std::function<void(QWidget*)> acao, int limiteMs = 8000);

// A geração da janela roda noutra thread: espera o fim dela (o sinal geracaoAcabou), atendendo
// os eventos da janela. false quando não acabou em `limiteMs`.
bool EsperaFimDaGeracao(TfrmGeraArquivoTXT& janela, int limiteMs = 90000);
// Clica em "Gerar Arquivos" e espera o fim da geração.
bool GeraEEspera(TfrmGeraArquivoTXT& janela, int limiteMs = 90000);

// Script que grava cada argumento recebido numa linha de `saida` (o "editor" dos testes).
QString CriaScriptArgumentos(const QString& pasta, const QString& saida);

// Texto de um PDF pelo pdftotext (vazio quando falha).
QString TextoPdf(const QString& pdf);
// Junta brancos e quebras numa só espaço.
QString Normaliza(const QString& texto);
