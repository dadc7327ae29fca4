# SPDX-License-Identifier: MIT
# Thin wrapper over CMake. `make run` and `make test` each do all set-up on a fresh Debian machine.
BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake options, such as -DHANDTOOLS_WERROR=ON in CI.
CMAKE_FLAGS ?=

# Where make install lays the suite: the user's own folder, so the snippet file can be added to.
PREFIX ?= $(HOME)/.local

.PHONY: all deps configure build run test bench fuzz render-check render-real format clean install uninstall

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/launcher

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	bash scripts/uninstall $(BUILD)

bench: build
	bash scripts/bench $(BUILD)
	bash scripts/bench-startup $(BUILD)
	bash scripts/bench-clipboard $(BUILD)
	bash scripts/bench-glyphory $(BUILD)

fuzz: deps
	bash scripts/fuzz

# Not part of test: it installs a browser and renders every page.
render-check: build
	bash scripts/install-deps --render-check
	bash scripts/render-check $(BUILD)

# Not part of test: it downloads documentation packages (never installs them) and renders a
# sample of their pages before and after --safe.
render-real: build
	bash scripts/install-deps --render-check
	bash scripts/render-real $(BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
