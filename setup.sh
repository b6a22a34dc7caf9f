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

# sealanes_build DIR [cmake options...]
sealanes_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" || return 1
}
