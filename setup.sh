# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not run.

sealanes_packages="cmake g++ pkg-config libsdl2-dev libgtest-dev libbenchmark-dev libpng-dev"

# The packages named that are not installed, one a line.
sealanes_missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

sealanes_install_missing() {
  local missing
  # shellcheck disable=SC2086
  mapfile -t missing < <(sealanes_missing_of $sealanes_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" || {
      echo "error: could not install ${missing[*]}" >&2; return 1; }
  else
    echo "error: missing packages; install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}

# Parallel jobs for building and testing: SEALANES_JOBS, else the processors, at most 8.
sealanes_jobs() {
  if [ -n "${SEALANES_JOBS:-}" ]; then echo "$SEALANES_JOBS"; return; fi
  local n
  n=$(nproc 2>/dev/null || echo 2)
  [ "$n" -gt 8 ] && n=8
  echo "$n"
}

# sealanes_build DIR [cmake options...]
sealanes_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$(sealanes_jobs)" || return 1
}

# Packages that only add something (the fuzz targets need clang): installed
# like the others when possible, never a failure when not.
sealanes_install_optional() {
  local missing
  mapfile -t missing < <(sealanes_missing_of "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    { apt-get update -qq && apt-get install -y -qq "${missing[@]}"; } || echo "note: could not install ${missing[*]}" >&2
  else
    echo "note: for the fuzz targets, install: sudo apt-get install ${missing[*]}" >&2
  fi
  return 0
}

# Whether clang can build a libFuzzer program here.
sealanes_has_libfuzzer() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local dir
  dir=$(mktemp -d)
  printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' >"$dir/probe.cpp"
  clang++ -fsanitize=fuzzer "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1
  local ok=$?
  rm -rf "$dir"
  return $ok
}
