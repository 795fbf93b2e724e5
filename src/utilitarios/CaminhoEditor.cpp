/*
 * Reads and writes the text-editor path under key BLOCO_NOTAS of section PCMBA in TCMBAPARAM.ini,
 * whose location is rebuilt from CaminhoSistema("D") on every call.
 */
#include "utilitarios/CaminhoEditor.h"

#include "config/ArquivoIni.h"
#include "config/CaminhoSistema.h"

QString ArquivoParametrosEditor()
{
    return JuntaCaminho(CaminhoSistema(QStringLiteral("D")), QStringLiteral("TCMBAPARAM.ini"));
}

QString LeCaminhoEditor()
{
    return ArquivoIni::Le(ArquivoParametrosEditor(), QStringLiteral("PCMBA"), QStringLiteral("BLOCO_NOTAS"));
}

void GravaCaminhoEditor(const QString& caminho)
{
    ArquivoIni::Grava(ArquivoParametrosEditor(), QStringLiteral("PCMBA"), QStringLiteral("BLOCO_NOTAS"), caminho);
}
