#pragma once
// As janelas que o menu da janela principal abre (com ExibeModal), pelo nome da classe.
// Uma janela ainda não construída não tem fábrica: a entrada do menu aparece desabilitada.
#include <QString>
#include <functional>

class QDialog;
class QWidget;
class Mensagens;

using FabricaJanela = std::function<QDialog*(Mensagens& mensagens, QWidget* pai)>;

// Fábrica da janela ou nulo quando a janela ainda não existe.
FabricaJanela FabricaJanelaMenu(const QString& classe);
