# The everyday commands. Each installs what packages.txt lists and the machine lacks.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: play build test test-asan soak bench balance format check-format tidy packages clean

play: build
	build/release/bin/brisquel

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

test: build
	cmake --build --preset release -j $(JOBS) --target tests
	ctest --preset release -j $(JOBS)

test-asan: build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS) --target all tests
	ctest --preset asan -j $(JOBS)

# The release build is fast enough for every wild table, and the only one whose memory can be judged.
soak: build build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	tests/soak/soak --jobs $(JOBS) build/asan races monkey kills full-disk
	tests/soak/soak --jobs $(JOBS) build/release tables growth

bench: build
	cmake --build --preset release -j $(JOBS) --target brisquel-bench
	build/release/bin/brisquel-bench
	bench/whole-game build/release/bin

balance: build
	tools/balance build/release/bin/brisquel-drive --jobs $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: build/release/build.ninja
	tools/tidy build/release

packages:
	@tools/install-packages packages.txt

clean:
	rm -rf build

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
