# The two commands a newcomer needs: `make test` and `make demo`. Both set up a fresh machine.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Extra cmake settings for a new build folder, e.g. CMAKE_ARGS=-DTB_WERROR=OFF.
CMAKE_ARGS ?=
# make install: where the programs go (PREFIX) and a staging root for packagers (DESTDIR).
PREFIX ?= /usr/local
DESTDIR ?=

# Builds print warnings and errors only: no directory chatter from the nested makes.
MAKEFLAGS += --no-print-directory

.PHONY: all build test demo deps bench clean install package

all: build

deps:
	@scripts/install-deps

# Ninja where it is installed (install-deps brings it), for a quiet and quick build.
$(BUILD_DIR)/CMakeCache.txt: | deps
	@cmake -S . -B $(BUILD_DIR) $$(command -v ninja >/dev/null && echo -GNinja) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING $(CMAKE_ARGS) >/dev/null

build: deps $(BUILD_DIR)/CMakeCache.txt
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --quiet

# One line per suite, the failures in full; ctest's whole output in $(BUILD_DIR)/Testing/ctest.log.
test: build
	@scripts/run-tests $(BUILD_DIR) $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian package tapebank-utils_<version>_<arch>.deb, in the build folder.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

demo: build
	@scripts/demo

bench: build
	@bench/run

clean:
	rm -rf $(BUILD_DIR)
