#include "cli/LinhaComando.h"

#include <cstring>

bool EhLinhaComando(int argc, char** argv) {
    if (argc < 2) return false;
    const char* a = argv[1];
    return std::strcmp(a, "gerar") == 0 || std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 ||
           std::strcmp(a, "--version") == 0;
}

int ExecutaLinhaComando(int, char**) { return 2; }
