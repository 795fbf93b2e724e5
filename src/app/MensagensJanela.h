#pragma once
// Mensagens em caixas de diálogo (as da janela). "\r" vira quebra de linha.
#include "siga/engine/Mensagens.h"

#include <QPointer>
#include <QWidget>

class MensagensJanela : public Mensagens {
public:
    explicit MensagensJanela(QWidget* pai = nullptr) : m_pai(pai) {}
    void informacao(const QString& titulo, const QString& texto) override;
    void aviso(const QString& titulo, const QString& texto) override;
    void erro(const QString& titulo, const QString& texto) override;
    bool pergunta(const QString& titulo, const QString& texto) override;
    void simples(const QString& texto) override;

    // "\r\n" e "\r" viram "\n".
    static QString TextoCaixa(const QString& texto);

private:
    QPointer<QWidget> m_pai;
};
