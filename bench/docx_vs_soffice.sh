#!/usr/bin/env bash
# Times qz's open + save of the 1,000,000-character chant document (docx_bench)
# and, in the same run, headless LibreOffice Writer converting the same .docx
# to .docx (which is also an open + save), and prints both and their ratio.
#
#   bench/docx_vs_soffice.sh [BUILD_DIR]     (default: build)
set -euo pipefail

build_dir=${1:-build}
bench="$build_dir/bench/docx_bench"
[[ -x "$bench" ]] || { echo "no $bench: build the docx_bench target first" >&2; exit 1; }
command -v soffice >/dev/null || { echo "soffice is not installed (Debian: libreoffice-writer-nogui)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
profile="file://$scratch/profile"

now() { date +%s.%N; }
soffice_convert() {  # input outdir
    soffice --headless "-env:UserInstallation=$profile" --convert-to docx --outdir "$2" "$1" >/dev/null 2>&1
}

"$bench" "--write-sample=$scratch/chant.docx"

# qz: open (read + build the memory document) and save (export + write), one benchmark.
qz_ms=$("$bench" --benchmark_filter='BM_OpenAndSaveDocx' --benchmark_format=csv 2>/dev/null |
        awk -F, '/BM_OpenAndSaveDocx/ { print $3 / 1.0 }')

# Writer: start-up cost alone (a one-paragraph file), then the chant document.
printf 'x' > "$scratch/tiny.txt"
soffice_convert "$scratch/tiny.txt" "$scratch/warm"          # first start creates the profile
start=$(now); soffice_convert "$scratch/tiny.txt" "$scratch/tiny"; end=$(now)
startup_ms=$(echo "($end - $start) * 1000" | bc -l)
start=$(now); soffice_convert "$scratch/chant.docx" "$scratch/out"; end=$(now)
soffice_ms=$(echo "($end - $start) * 1000" | bc -l)
[[ -s "$scratch/out/chant.docx" ]] || { echo "soffice produced no file" >&2; exit 1; }

printf 'document:                      %s (%s bytes)\n' "chant.docx" "$(stat -c %s "$scratch/chant.docx")"
printf 'qz open + save:                %10.1f ms\n' "$qz_ms"
printf 'soffice --convert-to docx:     %10.1f ms  (start-up alone %.1f ms)\n' "$soffice_ms" "$startup_ms"
printf 'ratio soffice / qz:            %10.1f\n' "$(echo "$soffice_ms / $qz_ms" | bc -l)"
printf 'ratio without soffice start-up:%10.1f\n' "$(echo "($soffice_ms - $startup_ms) / $qz_ms" | bc -l)"
