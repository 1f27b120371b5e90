# shellcheck shell=bash
# What ./play and ./check share. Source it with $root set to the top of the checkout.

# shellcheck source=scripts/packages.sh
source "${root:?}/scripts/packages.sh"

# One job a core, but no more than the memory holds: a compiler can take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET
build() (
    cd "$root" || exit
    if [[ ! -f build/$1/build.ninja || CMakePresets.json -nt build/$1/build.ninja ]]; then
        cmake --preset "$1" --log-level=WARNING
    fi
    cmake --build --preset "$1" --parallel "$(job_count)"
)
