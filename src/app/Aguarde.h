#pragma once
// A janelinha "Aguarde..." mostrada enquanto um relatório é preparado.
#include <QDialog>

class TFrmAguarde : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAguarde(QWidget* pai = nullptr);
    // Mostra e pinta já (o trabalho que vem a seguir não devolve o controle ao laço).
    void mostra();
};
