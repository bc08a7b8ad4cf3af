#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: once in the plain
# optimised build and once built with AddressSanitizer and UndefinedBehaviorSanitizer.
# RUMMY_TEST_CONFIGS="plain" (or "sanitize") runs only one configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

configs="${RUMMY_TEST_CONFIGS:-plain sanitize}"
jobs="$(nproc)"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

for config in $configs; do
  case "$config" in
    plain)
      folder=build
      bash scripts/build.sh "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMMY_SANITIZE=OFF
      ;;
    sanitize)
      folder=build-sanitize
      bash scripts/build.sh "$folder" -DCMAKE_BUILD_TYPE=Debug -DRUMMY_SANITIZE=ON
      export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
      export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
      ;;
    *)
      echo "unknown test configuration: $config" >&2
      exit 2
      ;;
  esac
  echo "== tests: $config =="
  (cd "$folder" && ctest --output-on-failure --timeout 600 -j "$jobs")
done
