# Shared by ./play, ./test and CI. Source it from the project's root.

PACKAGES=(
    g++ cmake ninja-build ccache mold pkgconf
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libfreetype-dev libopenal-dev
    libglm-dev libbullet-dev libboost1.81-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-league-spartan fonts-dejavu-core
)

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so these packages (or their equals) are taken to be installed: $*" >&2
        return
    fi

    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q ' ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: sets the machine up and builds the target, or else what the preset builds. Warnings are errors
# when KESTREL_WERROR=ON.
build() {
    install_packages "${PACKAGES[@]}"
    cmake --preset "$1" -DKESTREL_WERROR="${KESTREL_WERROR:-OFF}" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"} >&2
}
