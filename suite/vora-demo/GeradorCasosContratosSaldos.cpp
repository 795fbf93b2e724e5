// Casos de março para os arquivos de contratos, tesouraria e restos a pagar que o resto da
// demonstração não cobre: contratos de locação e de outro tipo (pessoa física, sem
// documento), o caixa na regularização da conciliação e nas transferências, um número de
// documento longo demais para o campo e a anulação de um resto com função e subfunção.
//
// Só tabelas que os arquivos já gerados antes não leem da mesma forma: nada entra no diário
// contábil nem no livro das contas bancárias (a conciliação do mês não muda).
#include "GeradorDemo.h"

#include "ModeloDemo.h"

void GeradorDemo::geraCasosContratosSaldos()
{
    // Contratos com vigência no primeiro e no último dia de março.
    tabela(QStringLiteral("CONTRATOS"))
        .insere({QStringLiteral("CT 019/2013"), 1, QStringLiteral("9/2013"), T("Locação de imóvel para a Escola São João - Oeste"),
                 m_fornecedor.value(QStringLiteral("JOSE")), dia(2, 27), dia(3, 1), QDate(2014, 2, 28),
                 T("Diário Oficial do Município"), QVariant(), Dinheiro(1440000), QStringLiteral("4"),
                 T("Lei 8.666/1993, art. 24, X"), QVariant()});
    tabela(QStringLiteral("CONTRATOS"))
        .insere({QStringLiteral("CT 020/2013"), 1, QVariant(), T("Cessão de uso de espaço para feira livre"),
                 m_fornecedor.value(QStringLiteral("SEM_DOCUMENTO")), dia(3, 29), dia(3, 31), dia(12, 31),
                 T("Diário Oficial do Município"), dia(3, 31), QVariant(), QStringLiteral("6"), QVariant(),
                 QVariant()});

    // Caixa: tarifa paga em espécie em fevereiro e conferida em março, débito em branco.
    tabela(QStringLiteral("ORDCAI"))
        .insere({++m_regCaixa, QStringLiteral("0001"), dia(2, 26), QVariant(), T("Pagamento de tarifa em espécie"),
                 Dinheiro(8540), QVariant(), QStringLiteral("S"), dia(3, 4), QStringLiteral("TESOURARIA")});

    // Depósito do caixa no banco (débito em conta) e uma TED com número de controle longo.
    tabela(QStringLiteral("TRANSFERENCIA"))
        .insere({901, dia(3, 15), QStringLiteral("0001"), QStringLiteral("12345-6"), Dinheiro(125000),
                 T("Depósito do caixa na conta movimento"), QVariant(), 5});
    tabela(QStringLiteral("TRANSFERENCIA"))
        .insere({902, dia(3, 27), QStringLiteral("12345-6"), QStringLiteral("23456-7"), Dinheiro(250000),
                 T("Complemento da Educação - TED"), QStringLiteral("0012345678901"), 1});

    // Resto de 2012 do transporte escolar numa ficha com a classificação preenchida,
    // anulado em parte em março.
    const int ficha = 9011;  // longe das fichas extraorçamentárias dos outros casos
    tabela(QStringLiteral("DESDIS"))
        .insere({ficha, 1, QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("020301"),
                 QStringLiteral("12"), QStringLiteral("361"), QStringLiteral("0003"), QVariant(), QVariant(),
                 QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("0002"),
                 Dinheiro(0), QStringLiteral("S"), QStringLiteral("321101"), QVariant(), QVariant(), dia(1, 1)});
    const int pkResto = ++m_pkemp;
    const QString catec = QStringLiteral("3.3.90.39.00");
    tabela(QStringLiteral("DESPES"))
        .insere({pkResto, QVariant(), 20129999, ficha, m_fornecedor.value(QStringLiteral("TRANSPORTE")), dia(1, 2),
                 Dinheiro(234000), QStringLiteral("N"), QStringLiteral("OR"), QVariant(), catec,
                 T("Transporte escolar da zona rural - novembro de 2012"), QVariant(), QVariant(), QVariant(), QVariant(),
                 QVariant(), Demo::ANO - 1, QStringLiteral("0002"), QStringLiteral("12.361.0003.2010"), catec,
                 QStringLiteral("020301")});
    tabela(QStringLiteral("DESPES"))
        .insere({++m_pkemp, pkResto, 20129999, ficha, m_fornecedor.value(QStringLiteral("TRANSPORTE")), dia(3, 22),
                 Dinheiro(-34000), QStringLiteral("N"), QStringLiteral("OR"), QVariant(), catec,
                 T("Cancelamento parcial do resto nº 20129999"), QVariant(), QVariant(), QVariant(), QVariant(),
                 QVariant(), Demo::ANO - 1, QStringLiteral("0002"), QVariant(), QVariant(), QVariant()});
}
