#pragma once
// O registro do cliente (CADCLI, uma linha): exercício, nome, endereço e CNPJ.
#include <QSqlDatabase>
#include <QString>

struct DadosCliente {
    QString exercicio;  // MEXER
    QString nome;       // CLNT1
    QString endereco;   // ENDERE
    QString cnpj;       // CGC
};

// "SELECT * FROM CADCLI": a primeira linha; campos vazios quando a tabela não tem linha.
DadosCliente LeCliente(QSqlDatabase db);
