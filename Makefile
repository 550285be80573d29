# The two commands a fresh Debian machine needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DMOSAIGRAM_WERROR=ON
endif

# The checks beside `make test`, each in its own build folder so none reconfigures $(BUILD_DIR).
ASAN_BUILD_DIR ?= build-asan
CLANG_BUILD_DIR ?= build-clang
FUZZ_BUILD_DIR ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= engine splitter settings cli picture
SANITIZER_OPTIONS = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all bootstrap configure build run test bench screenshots clean format format-check \
	test-sanitize test-clang fuzz

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@$(BUILD_DIR)/app/mosaigram

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

bench: build
	@$(BUILD_DIR)/bench/mosaigram-bench
	@QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(abspath $(BUILD_DIR))/bench-config \
		$(BUILD_DIR)/bench/preview/mosaigram-bench-preview
	@$(BUILD_DIR)/bench/render/mosaigram-bench-render

screenshots: build
	@rm -rf $(BUILD_DIR)/screenshots $(BUILD_DIR)/screenshot-config
	@QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(abspath $(BUILD_DIR))/screenshot-config \
		$(BUILD_DIR)/tests/screenshots/mosaigram-screenshots $(BUILD_DIR)/screenshots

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
		-DMOSAIGRAM_BENCH=OFF $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(ASAN_BUILD_DIR) --parallel $(JOBS)
	@cd $(ASAN_BUILD_DIR) && $(SANITIZER_OPTIONS) ctest --output-on-failure --parallel $(JOBS)

# Everything built with clang, warnings as errors, and the test suite run on it.
test-clang: bootstrap
	@cmake -S . -B $(CLANG_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSAIGRAM_WERROR=ON -DMOSAIGRAM_BENCH=OFF > /dev/null
	@cmake --build $(CLANG_BUILD_DIR) --parallel $(JOBS)
	@cd $(CLANG_BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

# Builds the fuzz targets (clang, libFuzzer, both sanitizers, Q_ASSERT live) and runs each for
# FUZZ_SECONDS over its seeds; `make fuzz FUZZ_SECONDS=600` for a longer run.
fuzz: bootstrap
	@cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DMOSAIGRAM_FUZZ=ON $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(FUZZ_BUILD_DIR) --parallel $(JOBS)
	@$(SANITIZER_OPTIONS) scripts/fuzz $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)
