#pragma once
// O editor de texto que abre um arquivo gerado: chave BLOCO_NOTAS da seção PCMBA do
// TCMBAPARAM.ini na pasta de dados do exercício.
#include <QString>

QString ArquivoParametrosEditor();   // CaminhoSistema("D") + "TCMBAPARAM.ini"
QString LeCaminhoEditor();           // vazio quando ausente
void GravaCaminhoEditor(const QString& caminho);   // cria o arquivo e a seção quando faltam
