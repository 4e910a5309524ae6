# shellcheck shell=bash
# scripts/test --fuzz SECONDS (sourced): builds the libFuzzer targets with clang in build-fuzz/
# and runs each for SECONDS from its seed corpus fuzz/korpus/<target>/ (plus what earlier runs
# found, kept in build-fuzz/korpus/<target>/). A crash, hang, leak or sanitizer report fails;
# the input that caused it is left in build-fuzz/funde/<target>/.

fuzz_laufen() {
    local sekunden="$1" verz="$REPO_ROOT/build-fuzz"
    CC=clang CXX=clang++ konfigurieren "$verz" -DWIND_FUZZ=ON -DWIND_BENCHMARKS=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
    bauen "$verz" fuzz
    sanitizer_umgebung

    local ziel fehlgeschlagen=() bestanden=0
    local ziele
    mapfile -t ziele < <(grep -v '^$' "$verz/fuzz/ziele.txt")
    [[ ${#ziele[@]} -gt 0 ]] || abbruch "Keine Fuzz-Ziele in $verz/fuzz/ziele.txt."
    for ziel in "${ziele[@]}"; do
        local saat="$REPO_ROOT/fuzz/korpus/$ziel" korpus="$verz/korpus/$ziel" funde="$verz/funde/$ziel"
        local protokoll="$verz/protokolle/$ziel.log" woerter=() rc=0
        [[ -d $saat ]] || abbruch "Der Saatkorpus $saat fehlt."
        # Findings of an earlier run were reported then; this run's are the ones left.
        rm -rf "$funde"
        mkdir -p "$korpus" "$funde" "$(dirname "$protokoll")"
        [[ -f "$REPO_ROOT/fuzz/$ziel.dict" ]] && woerter=("-dict=$REPO_ROOT/fuzz/$ziel.dict")
        meldung "Fuzz: $ziel, ${sekunden} s …"
        # Hangs count as failures after 30 s for one input; memory is bounded as in CI.
        ( cd "$funde" && "$verz/fuzz/$ziel" -max_total_time="$sekunden" -timeout=30 \
              -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$funde/" \
              "${woerter[@]}" "$korpus" "$saat" ) >"$protokoll" 2>&1 || rc=$?
        if [[ $rc -eq 0 ]]; then
            bestanden=$((bestanden + 1))
            meldung "  $(grep -E '^Done [0-9]+ runs' "$protokoll" | tail -n 1)"
        else
            fehlgeschlagen+=("$ziel")
            tail -n 60 "$protokoll" >&2
            meldung "  $ziel ist fehlgeschlagen (Protokoll: $protokoll)."
            local fund
            for fund in "$funde"/*; do
                [[ -f $fund ]] && meldung "  Nachstellen: $verz/fuzz/$ziel $fund"
            done
        fi
    done
    echo "Fuzz: ${bestanden} passed, ${#fehlgeschlagen[@]} failed"
    [[ ${#fehlgeschlagen[@]} -eq 0 ]]
}
