#pragma once
// Conferências de cada linha gravada num arquivo do SIGA: o tamanho em bytes de fato escritos
// (um caractere fora do plano básico vira um único "?") e os valores numéricos que não couberam
// no campo, que vão para o log de erros do arquivo para o contador ver.
#include <QtGlobal>

class Geracao;
class Registro;
class QString;

// Tamanho do registro de cabeçalho ("0" + nome + data/hora + ... + 10 do número).
inline constexpr int TAMANHO_CABECALHO = 162;

// Lança std::logic_error quando `bytes` difere de `esperado` (esperado 0: não confere).
void ConfereTamanhoGravado(const Geracao& g, qsizetype bytes, int esperado, const QString& oque);
// Uma entrada no log por campo que estourou: TIPO = o arquivo, ID = registro e posição.
void RegistraEstouros(Geracao& g, const Registro& r);
