# Os dois comandos do README: make demo e make test.
BUILD_TYPE ?= Release
BUILD_DIR  ?= build
JOBS       ?= $(shell nproc)
# A pasta da demonstração só muda na linha de comando (make demo DEMO_DIR=...), nunca por uma
# variável de ambiente esquecida.
ifneq ($(origin DEMO_DIR),command line)
DEMO_DIR   := $(CURDIR)/demo
endif

.PHONY: all deps configure build test demo screenshots bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

demo: build
	@bash scripts/demo.sh $(BUILD_DIR) $(DEMO_DIR)

screenshots: build
	@bash scripts/screenshots.sh $(BUILD_DIR)

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchs
	@bash scripts/bench.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
