# Shared by scripts/run and scripts/test: make sure the build tools are here, then build.
# Sourced, not run.

MW_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MW_BUILD=${MW_BUILD:-$MW_TOP/build}
# fonts-liberation: Liberation Sans Narrow, the stand-in for the forms' "MS Sans Serif".
# libcups2-dev: the print system's client, through which listings reach the printer.
MW_PACKAGES=(cmake g++ ninja-build qt6-base-dev libcups2-dev fonts-dejavu-core fonts-dejavu-extra
             fonts-liberation libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev)
# Only the tests need these: a print system with a PDF queue, and a reader of its PDFs.
MW_TEST_PACKAGES=(cups printer-driver-cups-pdf poppler-utils)

# mw_missing_packages [PACKAGE...]: those not installed (by default of MW_PACKAGES).
mw_missing_packages() {
    local p missing=()
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${MW_PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]}"
}

# mw_install [PACKAGE...]: installs those missing (by default of MW_PACKAGES).
mw_install() {
    local missing
    missing=$(mw_missing_packages "$@")
    [ -z "$missing" ] && return 0
    local cmd="apt-get install -y --no-install-recommends $missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Mendwright needs these packages. Install them as root with:" >&2
        echo "  apt-get update && $cmd" >&2
        return 1
    fi
    echo "Installing: $missing"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive $cmd
}

# The build's progress in a few lines ("[k/n] ..." status lines become a line at every tenth);
# warnings and errors pass as they come.
mw_progress() {
    awk '
        /^\[[0-9]+\/[0-9]+\] / {
            split(substr($1, 2, length($1) - 2), kn, "/")
            tenth = int(kn[1] * 10 / kn[2])
            if (tenth > shown) { shown = tenth; printf "  built %d%% (%d of %d steps)\n", tenth * 10, kn[1], kn[2]; fflush() }
            next
        }
        { print; fflush() }'
}

mw_build() {
    echo "Building in $MW_BUILD"
    cmake -S "$MW_TOP" -B "$MW_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
        cmake --build "$MW_BUILD" -j "$(nproc)" "$@" | mw_progress
}
