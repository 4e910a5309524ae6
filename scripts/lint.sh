# shellcheck shell=bash
# scripts/test --lint (sourced): clang-tidy (.clang-tidy: bugprone-*, performance-*) over the
# project's own .cpp files, compiled as build/compile_commands.json says, and cppcheck
# (warning, performance, portability; suppressions in scripts/cppcheck.supp). Any finding fails.

# The project's own sources: every .cpp under the program and library folders (not build dirs).
eigene_quellen() {
    local ordner=() o
    for o in common lastaro3d kraftbeiwerte oszilla benchmarks fuzz; do
        [[ -d "$REPO_ROOT/$o" ]] && ordner+=("$REPO_ROOT/$o")
    done
    find "${ordner[@]}" -name '*.cpp' -type f | sort
}

lint_laufen() {
    local verz="$REPO_ROOT/build" rc_tidy=0 rc_cppcheck=0
    # The build provides compile_commands.json and the generated headers (moc, resources).
    konfigurieren "$verz" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    bauen "$verz"

    # Each file with the compile commands of the build that compiles it: build/ for all but the
    # fuzz targets, which only build-fuzz/ has (linted once scripts/test --fuzz has built it).
    local quellen=() datenbanken=() q db
    local -A uebersetzt=()
    for db in "$verz" "$REPO_ROOT/build-fuzz"; do
        [[ -f "$db/compile_commands.json" ]] || continue
        while IFS= read -r q; do [[ -n "${uebersetzt[$q]:-}" ]] || uebersetzt["$q"]="$db"; done \
            < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db/compile_commands.json")
    done
    while IFS= read -r q; do
        if [[ -n "${uebersetzt[$q]:-}" ]]; then
            quellen+=("$q"); datenbanken+=("${uebersetzt[$q]}")
        fi
    done < <(eigene_quellen)
    [[ ${#quellen[@]} -gt 0 ]] || abbruch "Keine Quelldateien in $verz/compile_commands.json."

    local protokolle="$verz/lint" i
    rm -rf "$protokolle"; mkdir -p "$protokolle"
    meldung "clang-tidy: ${#quellen[@]} Dateien …"
    # One process per file, two at a time; each writes its own log so findings stay together.
    # shellcheck disable=SC2016  # the inner script expands its own arguments
    for i in "${!quellen[@]}"; do printf '%s\0%s\0' "${datenbanken[$i]}" "${quellen[$i]}"; done \
        | xargs -0 -P 2 -n 2 bash -c '
            log="$1/$(echo "$3" | tr / _).log"
            clang-tidy -p "$2" --quiet "$3" >"$log" 2>&1 || echo "$3" >>"$1/fehlgeschlagen"
        ' _ "$protokolle" || true
    if [[ -s "$protokolle/fehlgeschlagen" ]]; then
        rc_tidy=1
        while IFS= read -r q; do
            grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Use -system-headers' \
                "$protokolle/$(echo "$q" | tr / _).log" >&2 || true
        done < <(sort "$protokolle/fehlgeschlagen")
        meldung "clang-tidy: Befunde in $(sort -u "$protokolle/fehlgeschlagen" | wc -l) Dateien."
    fi

    # cppcheck reads the sources with the project's include folders only (Qt through its library
    # configuration), which keeps it fast and its findings about our code.
    local einbinden=() d
    while IFS= read -r d; do einbinden+=("-I$d"); done \
        < <(eigene_quellen | xargs -n1 dirname | sort -u)
    meldung "cppcheck: ${#quellen[@]} Dateien …"
    cppcheck --quiet --std=c++20 --language=c++ --library=qt --library=googletest --max-configs=1 -j 2 \
        --enable=warning,performance,portability --inline-suppr \
        --suppressions-list="$REPO_ROOT/scripts/cppcheck.supp" \
        --error-exitcode=1 "${einbinden[@]}" "${quellen[@]}" || rc_cppcheck=$?

    local bestanden=0 fehler=0
    [[ $rc_tidy -eq 0 ]] && bestanden=$((bestanden + 1)) || fehler=$((fehler + 1))
    [[ $rc_cppcheck -eq 0 ]] && bestanden=$((bestanden + 1)) || fehler=$((fehler + 1))
    echo "Lint: ${bestanden} passed, ${fehler} failed"
    [[ $fehler -eq 0 ]]
}
