#pragma once
// Acerto da referência de envio ao SIGA de ações, unidades, programas e fichas.
#include "utilitarios/AcertoInformacoes.h"

#include <QDialog>

class Mensagens;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TfrmAcerto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAcerto(Mensagens& mensagens, QWidget* pai = nullptr);

    // Os controles de um grupo.
    struct Grupo {
        QGroupBox* caixa = nullptr;
        QLineEdit* edit = nullptr;        // Edit1..Edit4
        QComboBox* referencia = nullptr;  // cboAno, cboAno2..cboAno4
        QPushButton* seletor = nullptr;   // btnPrograma, btnAcao, btnUnidade, btnDotacao
        QPushButton* executar = nullptr;  // btnExePrograma, btnExeAcao, btnExeUnidade, btnExeFicha
    };
    const Grupo& grupo(CadastroAcerto c) const { return m_grupos[int(c)]; }
    QPushButton* spHelp() const { return m_ajuda; }
    QPushButton* btncancelar() const { return m_voltar; }

public slots:
    // "Executar" do grupo; devolve o resultado (para testes).
    ResultadoAcerto executa(CadastroAcerto c);
    // O seletor do grupo: abre a pesquisa e, no OK, copia o código para o campo.
    void seleciona(CadastroAcerto c);

protected:
    void showEvent(QShowEvent* e) override;

private:
    Grupo montaGrupo(CadastroAcerto c, const QString& titulo, const QString& rotulo, const char* edit,
                     const char* combo, const char* seletor, const char* executar);

    Mensagens& m_msg;
    Grupo m_grupos[4];
    QPushButton* m_ajuda;
    QPushButton* m_voltar;
    bool m_preenchida = false;
};
