# Os dois comandos do README: make demo e make test.
BUILD_TYPE ?= Release
BUILD_DIR  ?= build
JOBS       ?= $(shell nproc)
# A pasta da demonstração só muda na linha de comando (make demo DEMO_DIR=...), nunca por uma
# variável de ambiente esquecida.
ifneq ($(origin DEMO_DIR),command line)
DEMO_DIR   := $(CURDIR)/demo
endif

PACOTE_DIR ?= build-pacote
PREFIX     ?= /usr/local

.PHONY: all deps configure build test demo screenshots bench leiautes install pacote verifica-pacote testa-instalacao plataforma-windows clean

all: build

# A lista de pacotes é conferida uma vez (e de novo quando o script muda ou a configuração do
# CMake falha), não a cada make; "make deps" confere sempre.
DEPS_OK := $(BUILD_DIR)/.dependencias-ok

deps:
	@bash scripts/install-deps.sh
	@mkdir -p $(BUILD_DIR) && touch $(DEPS_OK)

$(DEPS_OK): scripts/install-deps.sh
	@bash scripts/install-deps.sh
	@mkdir -p $(BUILD_DIR) && touch $@

# Uma configuração que falha (um pacote removido depois da conferência) confere os pacotes de
# novo, para a mensagem dizer o que falta.
configure: $(DEPS_OK)
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null || \
	  { rm -f $(DEPS_OK); bash scripts/install-deps.sh; exit 1; }

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && LC_ALL=C.UTF-8 ctest --output-on-failure -j $(JOBS)

# A demonstração só precisa do programa e do vora-demo.
demo: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target siga-tcmba vora-demo
	@bash scripts/demo.sh $(BUILD_DIR) $(DEMO_DIR)

screenshots: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target vora-demo siga-capturas
	@bash scripts/screenshots.sh $(BUILD_DIR)

# A referência dos leiautes (uma página por arquivo) em docs/leiautes, a partir das tabelas.
leiautes: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target siga-leiautes
	@$(BUILD_DIR)/tools/siga-leiautes docs/leiautes

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@bash scripts/bench.sh $(BUILD_DIR)

# Os dois programas no PATH, com a entrada do menu e o ícone (PREFIX=/usr/local; DESTDIR vale).
install: configure
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target siga-tcmba vora-demo
	@cmake --install $(BUILD_DIR) --strip

# O pacote Debian (siga-tcmba_*.deb em $(PACOTE_DIR)), num build à parte sem testes.
pacote: $(DEPS_OK)
	@cmake -S . -B $(PACOTE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIGA_TESTES=OFF >/dev/null
	@cmake --build $(PACOTE_DIR) -j $(JOBS)
	@cd $(PACOTE_DIR) && cpack -G DEB
	@ls -1 $(PACOTE_DIR)/siga-tcmba_*.deb

# Confere o pacote sem instalá-lo: dependências, conteúdo, --help e uma geração da demonstração.
verifica-pacote: pacote
	@bash scripts/verifica-pacote.sh $(PACOTE_DIR)

# Instala o pacote num Debian 12 limpo (chroot do debootstrap) e roda a demonstração como usuário
# comum. Precisa de root e de rede; não faz parte da CI.
testa-instalacao: pacote
	@bash scripts/testa-instalacao.sh $(PACOTE_DIR)

# A metade Windows da camada de plataforma, compilada pelo MinGW-w64 num programa de console que a
# exercita (e rodada no Wine, quando ele existe). O build completo para o Windows está no README.
WIN_DIR ?= build-windows
plataforma-windows: deps
	@bash scripts/plataforma-windows.sh $(WIN_DIR)

clean:
	rm -rf $(BUILD_DIR) $(PACOTE_DIR) $(WIN_DIR)
