# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not run.

sealanes_packages="cmake g++ pkg-config libsdl2-dev libgtest-dev libbenchmark-dev libpng-dev"

sealanes_install_missing() {
  local missing=()
  local p
  for p in $sealanes_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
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
