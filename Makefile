# make run: install what is missing, build, start the trainer.  make test: the same set-up, then every test.
# make install PREFIX=/usr/local: install there (default /opt/qor).  make uninstall: remove what that put in place.
# make fuzz: see below.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

# make fuzz: the RTF reader under libFuzzer with AddressSanitizer and the undefined-behaviour checks, built with clang
# in $(FUZZ_BUILD), for FUZZ_SECONDS on one core. The corpus grows in $(FUZZ_BUILD)/fuzz/corpus from the shipped and
# test RTF files; crashes, hangs and leaks land in $(FUZZ_BUILD)/fuzz/findings.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
FUZZ_MAX_LEN ?= 65536
FUZZ_ASAN_OPTIONS ?= malloc_context_size=8:quarantine_size_mb=64
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build run test bench fuzz install uninstall clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/bin/qor

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && { echo "== $$b"; "$$b"; }; done; true

fuzz: deps
	@command -v clang++ >/dev/null 2>&1 || { echo "make fuzz needs clang (apt-get install clang)"; exit 1; }
	@if [ ! -f $(FUZZ_BUILD)/CMakeCache.txt ]; then CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G "$(GENERATOR)" \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_FUZZ=ON -DQOR_BUILD_TESTS=OFF -DQOR_BUILD_BENCH=OFF $(LAUNCHER); fi
	cmake --build $(FUZZ_BUILD) --target rtf_reader_fuzz -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/fuzz/corpus $(FUZZ_BUILD)/fuzz/seeds $(FUZZ_BUILD)/fuzz/findings
	cp data/help/*.rtf tests/data/rtf/*.rtf $(FUZZ_BUILD)/fuzz/seeds/
	cd $(FUZZ_BUILD)/fuzz && ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) UBSAN_OPTIONS=print_stacktrace=1 \
		../tests/fuzz/rtf_reader_fuzz -dict=$(CURDIR)/tests/fuzz/rtf.dict -max_total_time=$(FUZZ_SECONDS) \
		-len_control=0 -max_len=$(FUZZ_MAX_LEN) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
		-artifact_prefix=findings/ corpus seeds

install: build
	cmake --install $(BUILD) --prefix $(or $(PREFIX),/opt/qor)

uninstall:
	cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P cmake/Uninstall.cmake

clean:
	rm -rf $(BUILD)
