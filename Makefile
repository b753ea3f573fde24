# Terrarch: the commands of the README. Each target does its own set-up on a fresh machine.
PRESET ?= default
BUILD  := build/$(PRESET)
ARGS   ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake --preset $(PRESET); fi

build: configure
	cmake --build --preset $(PRESET)

# Only the game program and the libraries it links: a first run waits for no test or benchmark.
run: configure
	cmake --build --preset $(PRESET) --target terrarch
	$(BUILD)/terrarch $(ARGS)

test: build
	ctest --preset $(PRESET)

bench: PRESET = default
bench: build
	@set -e; for b in $$(find $(BUILD)/bench -maxdepth 2 -type f -name 'bench_*' -perm -u+x | sort); do \
	  echo "== $$b"; $$b; done

clean:
	rm -rf build
