#pragma once
// Campo de data que pode ficar vazio (mostra "00/00/0000") e tem um calendário suspenso.
#include <QDate>
#include <QLineEdit>
#include <QWidget>

class QCalendarWidget;
class QToolButton;

class EditData : public QWidget {
    Q_OBJECT
public:
    explicit EditData(QWidget* pai = nullptr);

    bool vazia() const;
    QDate data() const;              // inválida quando vazia ou incompleta
    void defineData(const QDate& d); // data inválida limpa o campo
    void limpa();
    // O texto como aparece ("dd/mm/aaaa"; "00/00/0000" quando vazio).
    QString texto() const;
    // Aceita "dd/mm/aaaa"; qualquer outro texto deixa o campo vazio.
    void defineTexto(const QString& t);

    QLineEdit* editor() const { return m_editor; }
    QToolButton* botaoCalendario() const { return m_botao; }
    void abreCalendario();

signals:
    void dataAlterada();

private:
    QLineEdit* m_editor;
    QToolButton* m_botao;
    QCalendarWidget* m_calendario = nullptr;
};
