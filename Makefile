# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# More arguments for ctest, such as --repeat until-fail:3.
CTEST_ARGS ?=

.PHONY: setup build run test sanitize fuzz clean

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run $(BUILD)/glossmark

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600 $(CTEST_ARGS)

# Every test once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: the first report of
# either ends its test with a failure. Leaks are not reported: Qt, fontconfig and the X libraries keep
# allocations to the end of the process by design, and would bury any report of ours.
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
sanitize: setup
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS='$(SANITIZE_FLAGS)' \
	      -DCMAKE_EXE_LINKER_FLAGS='$(SANITIZE_FLAGS)' -DCMAKE_SHARED_LINKER_FLAGS='$(SANITIZE_FLAGS)'
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS) --timeout 1800 $(CTEST_ARGS)

# libFuzzer targets over the tag reader and writer; fixed seed and run count.
fuzz: setup
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DGLOSSMARK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_tags
	cd $(BUILD)-fuzz && ctest -R '^fuzz_' --output-on-failure

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan
