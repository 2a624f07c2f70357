# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# More arguments for ctest, such as --repeat until-fail:3.
CTEST_ARGS ?=

.PHONY: setup build run test fuzz clean

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run $(BUILD)/glossmark

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600 $(CTEST_ARGS)

# libFuzzer targets over the tag reader and writer; fixed seed and run count.
fuzz: setup
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DGLOSSMARK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_tags
	cd $(BUILD)-fuzz && ctest -R '^fuzz_' --output-on-failure

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz
