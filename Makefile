# The two commands a fresh Debian machine needs: `make run` and `make test`.
#
# Every target uses the one configuration in $(BUILD_DIR), made once with the options below;
# CMake is run again only when those options change (CMake itself notices edited
# CMakeLists.txt files). `make run` builds only the two programs, `make test` everything.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
WERROR := ON
else
WERROR := OFF
endif
CONFIGURE_OPTIONS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSAIGRAM_WERROR=$(WERROR) $(CMAKE_FLAGS)
OPTIONS_STAMP := $(BUILD_DIR)/configure-options
PROGRAMS := mosaigram mosaigram-cli
MAKEFLAGS += --no-print-directory

# The checks beside `make test`, each in its own build folder so none reconfigures $(BUILD_DIR).
ASAN_BUILD_DIR ?= build-asan
CLANG_BUILD_DIR ?= build-clang
FUZZ_BUILD_DIR ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= engine splitter settings cli picture
SANITIZER_OPTIONS = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The steps of a target run in the order written (CMake builds in parallel itself).
.NOTPARALLEL:
.PHONY: all bootstrap configure build programs run test bench screenshots translations package \
	package-check check-reproducible clean format format-check test-sanitize test-clang fuzz FORCE

all: build

# Installs missing Debian packages (with sudo when not root); only the targets that start
# something call it, never one that only builds.
bootstrap:
	@scripts/bootstrap

# Checked every time, rewritten only when the options differ: an unchanged stamp keeps the
# configuration.
$(OPTIONS_STAMP): FORCE
	@mkdir -p $(BUILD_DIR)
	@echo '$(CONFIGURE_OPTIONS)' | cmp -s - $@ || echo '$(CONFIGURE_OPTIONS)' > $@

$(BUILD_DIR)/CMakeCache.txt: $(OPTIONS_STAMP)
	@cmake -S . -B $(BUILD_DIR) $(CONFIGURE_OPTIONS) || { rm -f $@; exit 1; }

configure: $(BUILD_DIR)/CMakeCache.txt

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

programs: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target $(PROGRAMS)

run: bootstrap programs
	@$(BUILD_DIR)/app/mosaigram

test: bootstrap build
	@cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

bench: bootstrap configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target mosaigram-bench mosaigram-bench-preview \
		mosaigram-bench-render mosaigram-bench-startup mosaigram-bench-settings mosaigram-bench-cli \
		mosaigram-bench-lettering mosaigram-bench-share
	@$(BUILD_DIR)/bench/mosaigram-bench
	@QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(abspath $(BUILD_DIR))/bench-config \
		$(BUILD_DIR)/bench/preview/mosaigram-bench-preview
	@$(BUILD_DIR)/bench/render/mosaigram-bench-render
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/startup/mosaigram-bench-startup
	@$(BUILD_DIR)/bench/cli/mosaigram-bench-cli
	@$(BUILD_DIR)/bench/settings/mosaigram-bench-settings
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/lettering/mosaigram-bench-lettering
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/share/mosaigram-bench-share

screenshots: bootstrap configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target mosaigram-screenshots
	@rm -rf $(BUILD_DIR)/screenshots $(BUILD_DIR)/screenshot-config
	@QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(abspath $(BUILD_DIR))/screenshot-config \
		$(BUILD_DIR)/tests/screenshots/mosaigram-screenshots $(BUILD_DIR)/screenshots

# Refreshes the translation files in i18n/ from the code: new texts arrive unfinished (the build
# then fails until they are translated), texts gone from the code leave.
translations: configure
	@cmake --build $(BUILD_DIR) --target update_translations

# The Debian package, $(BUILD_DIR)/mosaigram_<version>_<arch>.deb, built from debian/ by
# dpkg-buildpackage (no root) in a copy of the sources; it runs the test suite unless
# DEB_BUILD_OPTIONS=nocheck. `make package-check` then runs lintian and hardening-check on it.
package:
	@scripts/package $(BUILD_DIR)

package-check:
	@scripts/check-package $(BUILD_DIR)

# Builds the package twice, in two folders, and compares the two (see the script): slow, so
# run before a release rather than in every CI run.
check-reproducible:
	@scripts/check-reproducible $(BUILD_DIR)/reproducible

clean:
	@rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(CLANG_BUILD_DIR) $(FUZZ_BUILD_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check: bootstrap
	@clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')
	@echo "format-check: every source file is formatted"

# The whole test suite in a Debug build (Q_ASSERT live) with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first finding fails the test that made it.
test-sanitize: bootstrap
	@cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DMOSAIGRAM_SANITIZE=ON \
		-DMOSAIGRAM_BENCH=OFF -DMOSAIGRAM_WERROR=$(WERROR) $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(ASAN_BUILD_DIR) --parallel $(JOBS)
	@cd $(ASAN_BUILD_DIR) && $(SANITIZER_OPTIONS) ctest --output-on-failure --parallel $(JOBS)

# Everything built with clang, warnings as errors, and the test suite run on it.
test-clang: bootstrap
	@cmake -S . -B $(CLANG_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSAIGRAM_WERROR=ON -DMOSAIGRAM_BENCH=OFF > /dev/null
	@cmake --build $(CLANG_BUILD_DIR) --parallel $(JOBS)
	@cd $(CLANG_BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

# Builds the fuzz targets (clang, libFuzzer, both sanitizers, Q_ASSERT live) and runs each for
# FUZZ_SECONDS over its seeds; `make fuzz FUZZ_SECONDS=600` for a longer run, or FUZZ_RUNS and
# FUZZ_SEED in the environment for a run that gives the same answer every time (see scripts/fuzz).
fuzz: bootstrap
	@cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DMOSAIGRAM_FUZZ=ON -DMOSAIGRAM_WERROR=$(WERROR) \
		$(CMAKE_FLAGS) > /dev/null
	@cmake --build $(FUZZ_BUILD_DIR) --parallel $(JOBS)
	@$(SANITIZER_OPTIONS) scripts/fuzz $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)
