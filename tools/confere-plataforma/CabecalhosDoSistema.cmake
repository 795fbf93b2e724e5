# Falha quando um fonte fora de src/plataforma inclui um cabeçalho do sistema operacional
# (POSIX ou Windows): só a camada de plataforma conhece o sistema. Os testes ficam de fora:
# os de endurecimento iniciam processos e mandam sinais como o shell faz.
# Uso: cmake -DRAIZ=<fonte do projeto> -P CabecalhosDoSistema.cmake
if(NOT RAIZ)
  message(FATAL_ERROR "defina RAIZ")
endif()
set(PROIBIDOS
  "unistd\\.h" "fcntl\\.h" "sys/[a-z_/]+\\.h" "signal\\.h" "csignal" "dirent\\.h" "pthread\\.h"
  "spawn\\.h" "pwd\\.h" "grp\\.h" "dlfcn\\.h" "termios\\.h" "poll\\.h" "semaphore\\.h" "syslog\\.h"
  "netdb\\.h" "arpa/[a-z_]+\\.h" "netinet/[a-z_]+\\.h" "linux/[a-z_]+\\.h"
  "windows\\.h" "winbase\\.h" "winsock2?\\.h" "ws2tcpip\\.h" "io\\.h" "direct\\.h" "process\\.h"
  "shlobj\\.h" "shellapi\\.h" "tlhelp32\\.h" "fileapi\\.h" "processthreadsapi\\.h" "synchapi\\.h")
string(JOIN "|" alternativas ${PROIBIDOS})
set(padrao "^[ \t]*#[ \t]*include[ \t]*[<\"](${alternativas})[>\"]")
file(GLOB_RECURSE fontes
  ${RAIZ}/src/*.cpp ${RAIZ}/src/*.h ${RAIZ}/suite/*.cpp ${RAIZ}/suite/*.h
  ${RAIZ}/tools/*.cpp ${RAIZ}/tools/*.h ${RAIZ}/bench/*.cpp ${RAIZ}/bench/*.h)
set(achados "")
foreach(fonte ${fontes})
  if(fonte MATCHES "/src/plataforma/")
    continue()
  endif()
  file(STRINGS ${fonte} linhas REGEX "#[ \t]*include")
  foreach(linha ${linhas})
    string(TOLOWER "${linha}" minuscula)
    if(minuscula MATCHES "${padrao}")
      file(RELATIVE_PATH relativo ${RAIZ} ${fonte})
      string(APPEND achados "  ${relativo}: ${linha}\n")
    endif()
  endforeach()
endforeach()
if(achados)
  message(FATAL_ERROR "Cabeçalho do sistema operacional fora de src/plataforma (use a camada de plataforma):\n${achados}")
endif()
list(LENGTH fontes total)
message(STATUS "${total} fontes conferidos: nenhum cabeçalho do sistema fora de src/plataforma")
