#pragma once
// O motor embutido do Firebird guarda as travas de cada banco numa pasta (FIREBIRD_LOCK). A do
// Debian (/tmp/firebird) pertence ao grupo firebird, e um usuário comum não abria o banco. Antes
// de o motor iniciar, o programa usa uma pasta de travas própria do usuário. O banco continua
// aberto com exclusividade por processo, de modo que pastas de travas diferentes nunca dividem
// um banco: um segundo programa no mesmo banco é recusado com "em uso por outro programa".
#include <QString>

// Define FIREBIRD_LOCK quando o ambiente não o define: $XDG_RUNTIME_DIR/siga-tcmba-firebird ou
// ${TMPDIR:-/tmp}/siga-tcmba-firebird-<uid>, criada só para o usuário (0700) e conferida; uma
// pasta que não passa na conferência (de outro usuário, aberta a outros, um atalho) nunca é
// usada. Chamar no começo do main, antes de qualquer conexão. Devolve a pasta em uso (vazio se
// nenhuma serviu).
QString PreparaMotorEmbutido();
// Vazio quando há pasta de travas; senão por que nenhuma serviu (a abertura de um banco local
// recusa com esse motivo).
QString MotivoPastaTravas();

// Falso quando falta o motor embarcado (o plugin Engine12 na pasta de plugins da biblioteca
// cliente, pacote firebird3.0-server-core no Debian): sem ele um caminho local vira uma conexão
// a "localhost", e o motivo que o motor dá ("servidor não encontrado") engana.
bool MotorEmbarcadoPresente();

// O motivo a mostrar quando falta o motor embarcado.
QString MotivoSemMotorEmbarcado();
