#pragma once
// Todas as mensagens ao usuário passam por aqui: caixas na janela, stderr na linha de
// comando, um gravador nos testes.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Mensagens {
public:
    enum class Tipo { Informacao, Aviso, Erro, Pergunta, Simples };
    virtual ~Mensagens() = default;
    virtual void informacao(const QString& titulo, const QString& texto) = 0;
    virtual void aviso(const QString& titulo, const QString& texto) = 0;
    virtual void erro(const QString& titulo, const QString& texto) = 0;
    virtual bool pergunta(const QString& titulo, const QString& texto) = 0;
    // Mensagem sem título nem ícone próprios.
    virtual void simples(const QString& texto) = 0;
};

// Guarda as mensagens em ordem; responde às perguntas com `respostaPergunta`.
class MensagensGravador : public Mensagens {
public:
    struct Item {
        Tipo tipo;
        QString titulo;
        QString texto;
    };
    QVector<Item> itens;
    bool respostaPergunta = true;

    void informacao(const QString& t, const QString& x) override { itens.push_back({Tipo::Informacao, t, x}); }
    void aviso(const QString& t, const QString& x) override { itens.push_back({Tipo::Aviso, t, x}); }
    void erro(const QString& t, const QString& x) override { itens.push_back({Tipo::Erro, t, x}); }
    bool pergunta(const QString& t, const QString& x) override {
        itens.push_back({Tipo::Pergunta, t, x});
        return respostaPergunta;
    }
    void simples(const QString& x) override { itens.push_back({Tipo::Simples, QString(), x}); }

    QStringList textos() const {
        QStringList l;
        for (const auto& i : itens) l << i.texto;
        return l;
    }
    void limpa() { itens.clear(); }
};

// Escreve em stderr, uma mensagem por bloco; "\r" vira quebra de linha. Perguntas: sim.
class MensagensTexto : public Mensagens {
public:
    void informacao(const QString& t, const QString& x) override;
    void aviso(const QString& t, const QString& x) override;
    void erro(const QString& t, const QString& x) override;
    bool pergunta(const QString& t, const QString& x) override;
    void simples(const QString& x) override;
};

// Roda `acao`; uma falha de banco ou de arquivo (Erro) vira o aviso "Atenção" com o texto dela.
// Falso quando falhou.
bool TentaComAviso(Mensagens& mensagens, const std::function<void()>& acao);

// A gravação de uma lista editável como todas as janelas fazem: `grava` devolve falso quando
// nada foi gravado (as mudanças continuam pendentes e `falhas` diz por quê); lança Erro quando o
// banco falha. Verdadeiro quando gravou.
struct TextosGravacao {
    QString naoSalva;  // primeira linha do aviso de falha
    QString salva;     // aviso de sucesso
};
TextosGravacao TextosAlteracao();    // "A alteração não foi salva; ..." / "Alteração Salva Com Sucesso!"
TextosGravacao TextosInformacoes();  // "As informações não foram salvas; ..." / "Informações Salvas Com Sucesso!"
bool GravaComAviso(Mensagens& mensagens, const std::function<bool()>& grava, const std::function<QString()>& falhas,
                   const TextosGravacao& textos, bool mostraSucesso = true);
