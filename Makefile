# Two entry points for a fresh Debian machine: `make run` and `make test`.
# Both install any missing Debian packages, configure into build/ and build.

PACKAGES := cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
	libsdl2-dev libbullet-dev librecast-dev libimgui-dev libglm-dev nlohmann-json3-dev \
	libcli11-dev libstb-dev libepoxy-dev libgl-dev libopengl-dev libegl-dev libgl1-mesa-dri mesa-utils \
	fonts-dejavu-core xvfb xauth
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

export MESA_SHADER_CACHE_DIR := $(CURDIR)/$(BUILD_DIR)/mesa-cache

# `make package`: dpkg-shlibdeps reads the package's dependencies off the binary, lintian checks it;
# the package proof installs it in a Debian chroot and validates its launcher entry and metainfo.
PACKAGE_TOOLS := file dpkg-dev lintian
PROOF_TOOLS := debootstrap desktop-file-utils appstream

# The sanitizer run: the whole suite again, built by the asan preset (address and
# undefined-behaviour sanitizers). Every address or leak report of any process, a game run by a
# test too, lands in SANITIZER_REPORTS, so it fails the run even where the test expected its
# child to fail anyway; undefined behaviour aborts the process, which no test expects. The
# shuffled whole-binary runs are left to the plain suite: the same cases again would double the
# sanitizer run, the longest part of `make test`.
ASAN_DIR := build-asan
SANITIZER_REPORTS := $(CURDIR)/$(ASAN_DIR)/sanitizer-reports
# Mesa's software driver is unloaded with the GL context, and 240 bytes it keeps are then
# reachable from nowhere: a leak report whose frames lie in a module that is gone, so that no
# suppression can name it. Preloaded, the driver stays to the end, its memory reachable from its
# own data, and nothing needs suppressing (the sanitizer runtime is then not first in the list of
# libraries, which is harmless here: the driver replaces no allocation function).
SANITIZER_PRELOAD = /usr/lib/$(shell gcc -print-multiarch)/dri/swrast_dri.so

FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: run test test-sanitizers build deps bench fuzz fixtures bench-reference clean package package-proof

# Exit code 2 is the game's own one-line refusal (no display, bad option): make adds nothing to it.
run: build
	@./$(BUILD_DIR)/vardune; status=$$?; [ $$status -eq 0 ] || [ $$status -eq 2 ] || exit $$status

test: build
	@$(MAKE) --no-print-directory package-proof
	cd $(BUILD_DIR) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
		ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitizers

test-sanitizers: deps
	@if [ ! -f $(ASAN_DIR)/build.ninja ]; then cmake --preset asan; fi
	cmake --build $(ASAN_DIR) -j $(JOBS)
	@rm -rf $(SANITIZER_REPORTS) && mkdir -p $(SANITIZER_REPORTS)
	@LD_PRELOAD=$(SANITIZER_PRELOAD) ASAN_OPTIONS=log_path=$(SANITIZER_REPORTS)/asan:verify_asan_link_order=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1 \
		ctest --preset asan -j $(JOBS) --exclude-regex '[.]shuffled[.]'; status=$$?; \
	if [ -n "$$(ls -A $(SANITIZER_REPORTS))" ]; then \
		cat $(SANITIZER_REPORTS)/*; echo "sanitizer reports in $(SANITIZER_REPORTS)"; exit 1; fi; \
	exit $$status

build: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@./tools/install-deps.sh $(PACKAGES)

# The Debian package, build/vardune_<version>_amd64.deb, with no lintian error or warning.
package: build
	@./tools/install-deps.sh $(PACKAGE_TOOLS)
	rm -f $(BUILD_DIR)/vardune_*.deb
	cd $(BUILD_DIR) && cpack -G DEB
	lintian --fail-on error,warning $(BUILD_DIR)/vardune_*.deb

# The package installed, played and removed on a clean Debian 12 chroot (needs root: CI is).
package-proof:
	@if [ "$$(id -u)" -ne 0 ]; then echo "package proof skipped: it needs root for its chroot"; else \
		$(MAKE) --no-print-directory package && ./tools/install-deps.sh $(PROOF_TOOLS) && \
		./tools/package-proof.sh $(BUILD_DIR)/vardune_*.deb; fi

bench: build
	./$(BUILD_DIR)/bench/vardune_bench

# Save-file fixtures from the reference formatter (Mono); only needed when the record shapes change.
fixtures: build
	@./tools/install-deps.sh mono-complete
	tests/fixtures/nrbf/generator/make-fixtures.sh $(BUILD_DIR)/vardune

# The save-file codec against the reference formatter on the same records (needs Mono).
bench-reference: build
	@./tools/install-deps.sh mono-complete
	tests/fixtures/nrbf/generator/bench-reference.sh $(BUILD_DIR)

# The save-file reader under libFuzzer with address and undefined-behaviour sanitizers, seeded
# with the fixtures, for FUZZ_SECONDS; inputs that fail land in fuzz/ as crash-* files.
fuzz: deps
	@./tools/install-deps.sh clang libclang-rt-14-dev
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
		cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
			-DVARDUNE_FUZZ=ON -DVARDUNE_TESTS=OFF -DVARDUNE_BENCH=OFF; fi
	cmake --build $(FUZZ_DIR) --target fuzz_save_file -j $(JOBS)
	mkdir -p fuzz/corpus-work
	$(FUZZ_DIR)/fuzz/fuzz_save_file -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -artifact_prefix=fuzz/ \
		fuzz/corpus-work tests/fixtures/nrbf

clean:
	rm -rf $(BUILD_DIR)
