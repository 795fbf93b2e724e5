#pragma once
// Os achados de uma conferência como tabela, para a grade da janela "Conferir" (e para os testes,
// sem tela). Colunas como as do log de erros: "..." (E erro, A aviso), a regra, onde (arquivo,
// registro, campo), o valor lido, o erro e o que corrigir.
#include "siga/engine/Conferencia.h"

#include <QAbstractTableModel>

class ModeloConferencia : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Gravidade_, Regra_, Pasta_, Arquivo_, Registro_, Campo_, Valor_, Erro_, Corrigir_, Colunas };

    explicit ModeloConferencia(QObject* pai = nullptr) : QAbstractTableModel(pai) {}

    void define(const ResultadoConferencia& r);
    const ResultadoConferencia& resultado() const { return m_r; }
    const Achado& achado(int linha) const { return m_r.achados[linha]; }

    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(m_r.achados.size()); }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : Colunas; }
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    ResultadoConferencia m_r;
};
