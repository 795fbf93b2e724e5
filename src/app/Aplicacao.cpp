#include "app/Aplicacao.h"

#include <QApplication>

int ExecutaAplicacao(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TCM-BA");
    return 0;
}
