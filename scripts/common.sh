# Shared by scripts/play, scripts/test and .ci/run, which source it from the root of the checkout.

build_packages=(
  clang-16 lld-16 cmake ninja-build ccache pkg-config
  libsdl2-dev libx11-dev libsdl2-mixer-dev libvorbis-dev libpango1.0-dev libicu-dev librsvg2-dev libbox2d-dev
  libmecab-dev mecab-ipadic-utf8
  nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev ca-certificates libcpp-httplib-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri tzdata xdg-utils
  fontconfig fonts-mplus fonts-noto-cjk fonts-noto-core fonts-noto-color-emoji
)
sanitizer_packages=(libclang-rt-16-dev llvm-16)

fail() {
  echo "$0: $*" >&2
  exit 1
}

# Installs those of the named Debian packages that are missing, and asks for sudo only then.
install_packages() {
  command -v dpkg-query >/dev/null || fail "this script needs Debian 12; see the README for other systems"
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --target "${@:-all}"
}
