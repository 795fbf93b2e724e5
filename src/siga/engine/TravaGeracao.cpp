/*
 * Takes and releases the per-folder lock files of a generation through the platform layer. adquire
 * first releases anything still held, then locks each distinct folder in turn; any failure
 * releases what was already taken, so the object holds all the folders or none. solta, also run by
 * the destructor, releases each handle and unregisters its path.
 */
#include "siga/engine/TravaGeracao.h"

#include "config/CaminhoSistema.h"
#include "funcoes/Erro.h"
#include "funcoes/GravacaoSegura.h"
#include "plataforma/Arquivos.h"
#include "plataforma/Sinais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TravaGeracao::~TravaGeracao() { solta(); }

void TravaGeracao::solta() {
    for (const Trava& t : m_travas) {
        const std::string nome = t.caminho.toStdString();
        plataforma::SoltaTrava(nome, t.alca);
        EsqueceTemporario(nome.c_str());
    }
    m_travas.clear();
}

QString TravaGeracao::adquire(const QStringList& pastas) {
    solta();
    QStringList vistas;
    for (const QString& pasta : pastas) {
        if (pasta.trimmed().isEmpty()) continue;
        // canonicalFilePath resolves links and ".." and is empty for a folder that does not exist,
        // so two spellings of one folder lock once and missing folders are skipped.
        const QString real = QFileInfo(pasta).canonicalFilePath();
        if (real.isEmpty() || vistas.contains(real)) continue;
        vistas << real;
        const QString caminho = JuntaCaminho(real, NomeArquivo());
        const std::string nome = caminho.toStdString();
        const plataforma::Trava t = plataforma::TravaArquivo(nome);
        if (t.resultado == plataforma::ResultadoTrava::Falha) {
            solta();
            throw ErroArquivo(QStringLiteral("Não foi possível travar a pasta %1 para a geração: %2")
                                  .arg(QDir::toNativeSeparators(real), CausaErroSistema(t.erro)));
        }
        if (t.resultado == plataforma::ResultadoTrava::EmUso) {
            solta();
            // The owner arrives as raw bytes; trimmed empty text drops the "(processo …)" part
            // from the message.
            const QString processo = QString::fromLatin1(t.dono.data(), qsizetype(t.dono.size())).trimmed();
            return QStringLiteral("A pasta %1 está em uso por outra geração%2.\rAguarde o fim dela ou escolha outra "
                                  "pasta; nada foi gravado.")
                .arg(QDir::toNativeSeparators(real),
                     processo.isEmpty() ? QString() : QStringLiteral(" (processo %1)").arg(processo));
        }
        m_travas.push_back({caminho, t.alca});
        // Uma saída à força (segundo sinal, prazo da parada) também apaga a trava.
        LembraTemporario(nome.c_str());
    }
    return QString();
}
