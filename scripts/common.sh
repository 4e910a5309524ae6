# shellcheck shell=bash
# Shared helpers of scripts/run and scripts/test (sourced).

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"

# Debian packages needed to build, test and run the suite.
BENOETIGTE_PAKETE=(
    qt6-base-dev libqcustomplot-dev libqcustomplot2.1-qt6 libfftw3-dev libxlsxwriter-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core
    qt6-svg-dev desktop-file-utils
    xvfb xauth xdotool imagemagick poppler-utils
    cmake g++ ninja-build pkg-config
    clang libclang-rt-14-dev clang-tidy cppcheck
    locales qt6-translations-l10n unzip
)

meldung() { printf '%s\n' "$*" >&2; }
abbruch() { meldung "$*"; exit 1; }

paket_installiert() {
    dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed$'
}

# Runs a command as root (directly, or through sudo).
als_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        command -v sudo >/dev/null 2>&1 \
            || abbruch "\"$*\" braucht root, aber sudo ist nicht vorhanden. Bitte als root ausführen."
        sudo "$@"
    fi
}

# The German locale (decimal comma) that the tests switch to, generated when missing.
gebietsschema_sicherstellen() {
    locale -a 2>/dev/null | grep -Eqi '^de_DE\.utf-?8$' && return 0
    meldung "Erzeuge das Gebietsschema de_DE.UTF-8 …"
    als_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 \
        || abbruch "Das Gebietsschema de_DE.UTF-8 konnte nicht erzeugt werden."
}

# Installs missing packages (apt-get update only when something is missing) and the locale.
pakete_sicherstellen() {
    pakete_installieren
    gebietsschema_sicherstellen
}

pakete_installieren() {
    local fehlend=() p
    command -v dpkg >/dev/null 2>&1 || abbruch "dpkg nicht gefunden: Diese Skripte sind für Debian 12 gedacht."
    for p in "${BENOETIGTE_PAKETE[@]}"; do
        paket_installiert "$p" || fehlend+=("$p")
    done
    [[ ${#fehlend[@]} -eq 0 ]] && return 0

    meldung "Installiere fehlende Pakete: ${fehlend[*]}"
    als_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2 \
        || abbruch "apt-get update ist fehlgeschlagen."
    als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        "${fehlend[@]}" >&2 \
        || abbruch "Die Installation der Pakete ist fehlgeschlagen."
}

# Sanitizer settings of the sanitizer tests and the fuzz runs.
sanitizer_umgebung() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_init_order=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$REPO_ROOT/scripts/lsan.supp:print_suppressions=0"
}

# cache_weicht_ab BUILD_DIR [-DNAME=VALUE…]: true when an option differs from BUILD_DIR's cache.
cache_weicht_ab() {
    local verz="$1" opt name wert; shift
    for opt in "$@"; do
        [[ $opt =~ ^-D([A-Za-z_0-9]+)(:[A-Z]+)?=(.*)$ ]] || continue
        name="${BASH_REMATCH[1]}"; wert="${BASH_REMATCH[3]}"
        [[ "$(sed -n "s/^${name}\(:[A-Z]*\)\{0,1\}=//p" "$verz/CMakeCache.txt")" == "$wert" ]] || return 0
    done
    return 1
}

# konfigurieren BUILD_DIR [CMAKE_OPTIONS…]: configures BUILD_DIR unless already done with
# these options. ccache is used when installed.
konfigurieren() {
    local verz="$1"; shift
    [[ -f "$REPO_ROOT/CMakeLists.txt" ]] \
        || abbruch "Das CMake-Projekt fehlt noch ($REPO_ROOT/CMakeLists.txt)."
    if command -v ccache >/dev/null 2>&1; then
        set -- "$@" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    fi
    if [[ -f "$verz/CMakeCache.txt" && ( -f "$verz/build.ninja" || -f "$verz/Makefile" ) ]] \
        && ! cache_weicht_ab "$verz" "$@"; then
        return 0
    fi
    local gen=(-G Ninja)
    # An existing cache already fixes the generator.
    [[ -f "$verz/CMakeCache.txt" ]] && gen=()
    meldung "Konfiguriere $(basename "$verz")/ …"
    local log rc=0
    log="$(mktemp)"
    cmake -S "$REPO_ROOT" -B "$verz" "${gen[@]}" "$@" >"$log" 2>&1 || rc=$?
    if [[ $rc -ne 0 ]]; then
        cat "$log" >&2
        rm -f "$log"
        abbruch "CMake-Konfiguration fehlgeschlagen."
    fi
    rm -f "$log"
}

# bauen BUILD_DIR [TARGET…]: incremental build; progress lines are hidden, compiler warnings
# and errors go to stderr (so stdout of a program run stays clean).
bauen() {
    local verz="$1" rc=0 ziele=(); shift
    [[ $# -gt 0 ]] && ziele=(--target "$@")
    cmake --build "$verz" "${ziele[@]}" 2>&1 \
        | { grep -Ev '^\[[0-9]+/[0-9]+\] |^ninja: no work to do\.$' || true; } >&2 \
        || rc=$?
    [[ $rc -eq 0 ]] || abbruch "Build fehlgeschlagen."
}
