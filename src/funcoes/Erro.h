#pragma once
#include <QString>
#include <stdexcept>

// Erro do sistema com texto em português pronto para mostrar ao usuário.
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString& texto() const noexcept { return m_texto; }

private:
    QString m_texto;
};

// O texto de uma exceção para o usuário: o do Erro, ou o what() de outra.
inline QString TextoErro(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const Erro*>(&e)) return erro->texto();
    return QString::fromUtf8(e.what());
}

// Falha de banco de dados (conexão ou comando).
class ErroBanco : public Erro {
public:
    using Erro::Erro;
};

// Falha de leitura ou gravação de arquivo.
class ErroArquivo : public Erro {
public:
    using Erro::Erro;
};
