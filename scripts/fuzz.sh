#!/usr/bin/env bash
# Runs the fuzzers side by side: scripts/fuzz.sh [seconds] [fuzzer...]
# Corpus, log and findings of each are kept in build/fuzz/runs/. tests/*/fuzz/<fuzzer>.dict holds its keywords.
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
shift || true
(($#)) || set -- $(basename -s .cpp tests/*/fuzz/*.cpp)
install_packages build fuzz
build fuzz "$@"

run_fuzzer() {
    local folder=build/fuzz/runs/$1 dictionary
    dictionary=$(compgen -G "tests/*/fuzz/$1.dict" || true)
    mkdir -p "$folder/corpus"
    if "build/fuzz/bin/$1" -max_total_time="$seconds" -artifact_prefix="$folder/" ${dictionary:+-dict="$dictionary"} \
        "$folder/corpus" 2>"$folder/log"; then
        echo "$1: $(tail -n 1 "$folder/log")"
    else
        echo "$1: FAILED, see $folder/log"
        return 1
    fi
}

jobs=()
for fuzzer in "$@"; do
    run_fuzzer "$fuzzer" &
    jobs+=($!)
done
status=0
for job in "${jobs[@]}"; do
    wait "$job" || status=1
done
exit "$status"
