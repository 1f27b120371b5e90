# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that Pawkeep needs, and the means to install them.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-mixer-dev
    libcairo2-dev librsvg2-dev libpango1.0-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
    libcurl4-openssl-dev libssl-dev ca-certificates libcpp-httplib-dev
    nlohmann-json3-dev libpugixml-dev libcli11-dev libbenchmark-dev libgtest-dev libgmock-dev
    fonts-comfortaa fonts-noto-core fonts-wqy-microhei
    xdg-utils
)

check_packages=(clang-format openssl xvfb xdotool clang libclang-rt-14-dev)

# What scripts/play_through.sh plays and looks with.
play_packages=(xvfb xdotool imagemagick)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

is_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

# Installs those of the given packages that are missing. Other systems name their packages
# differently, so there it lists them and lets the build find out.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! is_debian; then
        echo "This is not Debian. If the build fails, install your system's equivalents of:"
        echo "  ${missing[*]}"
        return 0
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run:"
            echo "  apt-get update && apt-get install ${missing[*]}"
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "Carrying on with the package lists as they are."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
