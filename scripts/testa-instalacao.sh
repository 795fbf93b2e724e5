#!/usr/bin/env bash
# Instala o pacote num Debian 12 limpo e o usa como um usuário faria: cria (uma vez) um chroot
# mínimo do bookworm com o debootstrap, instala o .deb com "apt install ./siga-tcmba_*.deb" (as
# dependências vêm do repositório do Debian), confere a entrada do menu, monta a demonstração e
# gera um mês como usuário comum. Precisa de root e de rede; não roda na CI (mexe na máquina:
# o chroot fica em CHROOT para as próximas vezes).
# Uso: scripts/testa-instalacao.sh PASTA_DO_PACOTE [CHROOT]
set -euo pipefail

PASTA="${1:?uso: scripts/testa-instalacao.sh PASTA_DO_PACOTE [CHROOT]}"
RAIZ="${2:-/var/tmp/siga-tcmba-bookworm}"
ESPELHO="${DEBIAN_ESPELHO:-http://deb.debian.org/debian}"
deb="$(ls -1t "$PASTA"/siga-tcmba_*.deb | head -n 1)"

[ "$(id -u)" = 0 ] || { echo "testa-instalacao: rode como root (chroot e apt)." >&2; exit 1; }
command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap

if [ ! -x "$RAIZ/usr/bin/apt-get" ]; then
  echo "== Criando o Debian 12 limpo em $RAIZ (só desta vez)"
  debootstrap --variant=minbase bookworm "$RAIZ" "$ESPELHO" >/dev/null
fi
if [ ! -f "$RAIZ.limpo.tar" ]; then
  # Um retrato do sistema recém-criado: cada teste parte dele, sem o que o anterior instalou.
  tar -C "$RAIZ" -cf "$RAIZ.limpo.tar" .
else
  echo "== Restaurando o Debian 12 limpo em $RAIZ"
  umount -l "$RAIZ/proc" 2>/dev/null || true
  find "$RAIZ" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
  tar -C "$RAIZ" -xf "$RAIZ.limpo.tar"
fi

mount -t proc proc "$RAIZ/proc"
trap 'umount -l "$RAIZ/proc" 2>/dev/null || true' EXIT
cp /etc/resolv.conf "$RAIZ/etc/resolv.conf"
cp "$deb" "$RAIZ/tmp/"
nome="$(basename "$deb")"

echo "== apt install ./$nome"
chroot "$RAIZ" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  bash -c "apt-get update -q >/dev/null && apt-get install -y -q ./tmp/$nome" >"$RAIZ/tmp/apt.txt" 2>&1 ||
  { cat "$RAIZ/tmp/apt.txt" >&2; echo "testa-instalacao: o apt não instalou o pacote" >&2; exit 1; }
grep -E "^(Setting up|Configurando) siga-tcmba" "$RAIZ/tmp/apt.txt" || true

echo "== O programa instalado, como usuário comum"
chroot "$RAIZ" /usr/sbin/useradd -m contador 2>/dev/null || true
chroot "$RAIZ" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/contador LANG=C.UTF-8 \
  SOURCE_DATE_EPOCH=1365595200 /usr/sbin/runuser -u contador -- bash -euo pipefail -c '
    command -v siga-tcmba vora-demo
    test -f /usr/share/applications/siga-tcmba.desktop
    test -f /usr/share/icons/hicolor/scalable/apps/siga-tcmba.svg
    siga-tcmba --version
    vora-demo --pasta "$HOME/demo" >/dev/null
    set +e
    VORA_DIR="$HOME/demo" siga-tcmba gerar --mes 03 --pasta "$HOME/demo/saida" > "$HOME/geracao.txt" 2>&1
    rc=$?
    set -e
    tail -n 2 "$HOME/geracao.txt"
    [ "$rc" -le 1 ] || { cat "$HOME/geracao.txt" >&2; echo "geração terminou com o código $rc" >&2; exit 1; }
    n=$(find "$HOME/demo/saida" -name "*.txt" -size +0 | wc -l)
    [ "$n" -gt 0 ] || { echo "nenhum arquivo gerado" >&2; exit 1; }
    echo "$n arquivos gerados"
    # A janela principal abre sobre a demonstração (sem tela, pela plataforma offscreen) e
    # continua aberta até o timeout: sair antes é falha ao abrir.
    set +e
    VORA_DIR="$HOME/demo" QT_QPA_PLATFORM=offscreen timeout 5 siga-tcmba > "$HOME/janela.txt" 2>&1; rcj=$?
    set -e
    [ "$rcj" = 124 ] || { cat "$HOME/janela.txt" >&2; echo "a janela não ficou aberta (código $rcj)" >&2; exit 1; }
    echo "a janela abriu"
    # Pelo menu: o comando da entrada, sem VORA_DIR, com a pasta que a janela guarda depois que
    # a pessoa escolhe a demonstração no seletor.
    mkdir -p "$HOME/.config/siga-tcmba"
    printf "[Instalacao]\nPasta=%s/demo/\n" "$HOME" > "$HOME/.config/siga-tcmba/siga-tcmba.conf"
    comando=$(sed -n "s/^Exec=//p" /usr/share/applications/siga-tcmba.desktop | sed "s/ %.//g")
    set +e
    QT_QPA_PLATFORM=offscreen timeout 5 $comando > "$HOME/menu.txt" 2>&1; rcm=$?
    set -e
    [ "$rcm" = 124 ] || { cat "$HOME/menu.txt" >&2; echo "pelo menu, a janela não ficou aberta (código $rcm)" >&2; exit 1; }
    echo "a janela abriu pelo comando do menu, com a pasta escolhida"
  '
echo "testa-instalacao: $nome instala e roda num Debian 12 limpo"
