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

# The steps of a target run in the order written (CMake builds in parallel itself).
.NOTPARALLEL:
.PHONY: all bootstrap configure build programs run test bench screenshots package clean format \
	FORCE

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
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target mosaigram-bench mosaigram-bench-preview
	@$(BUILD_DIR)/bench/mosaigram-bench
	@QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(abspath $(BUILD_DIR))/bench-config \
		$(BUILD_DIR)/bench/preview/mosaigram-bench-preview
	@$(BUILD_DIR)/bench/render/mosaigram-bench-render
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/startup/mosaigram-bench-startup
	@$(BUILD_DIR)/bench/settings/mosaigram-bench-settings

screenshots: bootstrap configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target mosaigram-screenshots
	@rm -rf $(BUILD_DIR)/screenshots $(BUILD_DIR)/screenshot-config
	@QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(abspath $(BUILD_DIR))/screenshot-config \
		$(BUILD_DIR)/tests/screenshots/mosaigram-screenshots $(BUILD_DIR)/screenshots

# The Debian package, $(BUILD_DIR)/mosaigram_<version>_<arch>.deb.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	@rm -rf $(BUILD_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')
