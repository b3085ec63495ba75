# The two commands a newcomer needs: `make test` and `make demo`. Both set up a fresh machine.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# How many tests run at once: twice the jobs, at least twelve. Most tests spend their time
# waiting on what they drive (a terminal's screen, the alarm's tones, Traffic's line), not on
# a core.
TEST_JOBS ?= $(shell n=$$(( $(JOBS) * 2 )); [ $$n -ge 12 ] || n=12; echo $$n)
# Extra cmake settings for a new build folder, e.g. CMAKE_ARGS=-DTB_WERROR=ON (as CI builds).
CMAKE_ARGS ?=
# make install: where the programs go (PREFIX) and a staging root for packagers (DESTDIR).
PREFIX ?= /usr/local
DESTDIR ?=

# Builds show their progress (on a terminal ninja's one counting line, elsewhere a line per
# step) and warnings and errors in full; no directory chatter from the nested makes.
MAKEFLAGS += --no-print-directory

.PHONY: all build test test-asan test-tsan fuzz demo deps bench clean install package

all: build

deps:
	@scripts/install-deps

# Ninja where it is installed (install-deps brings it), for a quick build.
CONFIGURE = cmake -S . $$(command -v ninja >/dev/null && echo -GNinja) --log-level=WARNING

# Optimised, with the functions and line tables a backtrace needs (-g1): full debugging
# information is a fifth of a fresh build. CMAKE_ARGS may ask for more.
$(BUILD_DIR)/CMakeCache.txt: | deps
	@$(CONFIGURE) -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" $(CMAKE_ARGS) >/dev/null

build: deps $(BUILD_DIR)/CMakeCache.txt
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# One line per suite, the failures in full; ctest's whole output in $(BUILD_DIR)/Testing/ctest.log.
test: build
	@scripts/run-tests $(BUILD_DIR) $(TEST_JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian package tapebank-utils_<version>_<arch>.deb, in the build folder.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The checks CI adds to `make test` (.ci/run), each built with clang in a folder of its own:
#   make test-asan   the suite under AddressSanitizer and UndefinedBehaviorSanitizer (the
#                    install checks left out: they test packaging, not the programs' memory)
#   make test-tsan   the serial and terminal tests under ThreadSanitizer
#   make fuzz        every fuzz target for FUZZ_SECONDS from its seeds, in the test-asan build
# Any report fails the test it came from.
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
FUZZ_SECONDS ?= 20
# Unoptimised with line tables only: quick to build, and every report still names its lines.
SANITIZED = -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" -DTB_TEST_TIMEOUT=180
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-suppressions.txt:print_suppressions=0
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

$(ASAN_DIR)/CMakeCache.txt: | deps
	@$(CONFIGURE) -B $(ASAN_DIR) $(SANITIZED) -DTB_SANITIZE=address,undefined -DTB_FUZZ=ON >/dev/null

$(TSAN_DIR)/CMakeCache.txt: | deps
	@$(CONFIGURE) -B $(TSAN_DIR) $(SANITIZED) -DTB_SANITIZE=thread >/dev/null

test-asan: deps $(ASAN_DIR)/CMakeCache.txt
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@$(ASAN_ENV) scripts/run-tests $(ASAN_DIR) $(TEST_JOBS) -LE '^install$$'

test-tsan: deps $(TSAN_DIR)/CMakeCache.txt
	@cmake --build $(TSAN_DIR) -j $(JOBS) --target platform_core_tests platform_files_tests platform_terminal_tests platform_serial_tests platform_process_tests platform_printer_tests station_traffic_sim_tests
	@$(TSAN_ENV) scripts/run-tests $(TSAN_DIR) $(TEST_JOBS) -L '^(platform_.*|station_traffic_sim)$$'

fuzz: deps $(ASAN_DIR)/CMakeCache.txt
	@cmake --build $(ASAN_DIR) -j $(JOBS) --target $(patsubst fuzz/%.cpp,%,$(wildcard fuzz/*_fuzz.cpp))
	@$(ASAN_ENV) fuzz/run $(ASAN_DIR) $(FUZZ_SECONDS) $(JOBS)

demo: build
	@scripts/demo

bench: build
	@bench/run

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR)
