# SPDX-License-Identifier: MIT
# Thin wrapper over CMake. `make run` and `make test` each do all set-up on a fresh Debian machine.
BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake options, such as -DHANDTOOLS_WERROR=ON in CI.
CMAKE_FLAGS ?=

# Where make install lays the suite: /usr/local as for every CMake project (sudo make install);
# PREFIX=~/.local installs for one user. DESTDIR stages the install under another root.
PREFIX ?= /usr/local
DESTDIR ?=
# A "~" that the shell left alone (zsh, or PREFIX given through the environment) is the home folder.
prefix := $(abspath $(patsubst ~%,$(HOME)%,$(PREFIX)))
destdir := $(if $(DESTDIR),$(abspath $(patsubst ~%,$(HOME)%,$(DESTDIR))))
# The Debian package is built in a folder of its own, with Debian's hardening flags.
PACKAGE_BUILD ?= build-package

.PHONY: all deps configure build run test bench fuzz mutate render-check render-real format clean \
	install uninstall package fresh-check

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/launcher

# Every test that did not run, and every skipped case, is named with its reason after the run
# (CTest keeps only the first KiB of a passing test's output unless told otherwise).
test: build
	rm -f "$(abspath $(BUILD))/test-report.xml"; status=0; ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) \
	    --test-output-size-passed 4000000 --output-junit "$(abspath $(BUILD))/test-report.xml" \
	    || status=$$?; \
	python3 scripts/test-summary "$(abspath $(BUILD))/test-report.xml"; exit $$status

# Says so before building when this user may not write the prefix: sudo where there is sudo,
# a root shell where there is none, or PREFIX=~/.local.
may_write = folder="$(destdir)$(prefix)"; while [ ! -e "$$folder" ]; do folder=$$(dirname "$$folder"); done; \
	[ -w "$$folder" ] || { echo "make $@: $$(id -un) may not write $$folder. As root: sudo make $@ \
	(where there is no sudo, make $@ in a root shell). For yourself alone: make $@ PREFIX=~/.local" >&2; \
	exit 1; }

install:
	@$(may_write)
	$(MAKE) build
	DESTDIR="$(destdir)" cmake --install $(BUILD) --prefix "$(prefix)"

# Removes what the last install into this PREFIX (and DESTDIR) laid, by that install's manifest.
uninstall:
	@$(may_write)
	bash scripts/uninstall --prefix "$(prefix)" $(if $(destdir),--destdir "$(destdir)")

# build-package/package/handtools_VERSION_ARCH.deb, checked by lintian.
package:
	bash scripts/install-deps --package
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	    cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB
	lintian --fail-on error $(PACKAGE_BUILD)/package/handtools_*.deb

bench: build
	bash scripts/install-deps --bench
	bash scripts/bench $(BUILD)
	bash scripts/bench-site $(BUILD)
	bash scripts/bench-startup $(BUILD)
	bash scripts/bench-clipboard $(BUILD)
	bash scripts/bench-glyphory $(BUILD)
	bash scripts/bench-snipdeck $(BUILD)

fuzz: deps
	bash scripts/fuzz

# Not part of test: each fault of tests/mutants.txt and tests/mutants-blind.txt is built and the
# suite run against it.
mutate: deps
	python3 scripts/mutate $(MUTATE_FLAGS)

# Not part of test: it installs a browser and renders every page.
render-check: build
	bash scripts/install-deps --render-check
	bash scripts/render-check $(BUILD)

# Not part of test: it downloads documentation packages (never installs them) and renders a
# sample of their pages before and after --safe.
render-real: build
	bash scripts/install-deps --render-check
	bash scripts/render-real $(BUILD)

# Not part of test: the README's two commands on a throw-away bare Debian 12 root (root only;
# it fetches every package anew, some minutes).
fresh-check:
	bash scripts/install-deps --fresh-check
	bash scripts/fresh-check --jobs $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
