# The two commands a fresh Debian machine needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DMOSAIGRAM_WERROR=ON
endif

.PHONY: all bootstrap configure build run test bench screenshots clean format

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
	@$(BUILD_DIR)/bench/settings/mosaigram-bench-settings

screenshots: build
	@rm -rf $(BUILD_DIR)/screenshots $(BUILD_DIR)/screenshot-config
	@QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(abspath $(BUILD_DIR))/screenshot-config \
		$(BUILD_DIR)/tests/screenshots/mosaigram-screenshots $(BUILD_DIR)/screenshots

clean:
	@rm -rf $(BUILD_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')
