# Two entry points: `make run` builds and runs Velmor, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 8

.PHONY: setup run test tsan bench fuzz

setup:
	@tools/setup.sh

run: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target Velmor
	build/release/velmor/Velmor $(ARGS)

test: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

tsan: setup
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	tools/fuzz.sh $(FUZZ_SECONDS)
