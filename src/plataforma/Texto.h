#pragma once
// Só a metade Windows: os caminhos chegam em UTF-8 e as funções "W" do sistema os querem em UTF-16.
#include <string>

namespace plataforma {
std::wstring Largo(const std::string& utf8);
std::string Estreito(const std::wstring& utf16);
// errno equivalente a um código de GetLastError (ERROR_DISK_FULL: ENOSPC ...).
int ErroDoSistema(unsigned long codigo);
}  // namespace plataforma
