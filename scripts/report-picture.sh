#!/usr/bin/env bash
# Makes docs/report.png, the README's picture of a lab report: the two pages of the report that
# the journal's test makes from five runs (tests/journal_view/LabReportTest.cpp), rendered by
# poppler's pdftoppm side by side. Run ./test.sh first to build the tests.
#
# Usage: scripts/report-picture.sh [build folder, build/ if not given]
set -euo pipefail
cd "$(dirname "$0")/.."

readonly build=${1:-build}
readonly tests=$build/tests/journal_view
readonly out=docs/report.png
readonly dpi=90

[ -x "$tests/journal_view_tests" ] || { echo "error: no $tests/journal_view_tests: run ./test.sh first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kalvex-report.XXXXXX")
trap 'rm -rf "$work"' EXIT

(cd "$tests" && env LC_ALL=C QT_QPA_PLATFORM=offscreen ./journal_view_tests \
    --gtest_filter='LabReport.FiveRuns*' >"$work/test.log" 2>&1) ||
    { cat "$work/test.log" >&2; exit 1; }
pdftoppm -png -r "$dpi" "$tests/lab-report-five-runs.pdf" "$work/page"
convert "$work"/page-*.png -bordercolor '#b4b4b4' -border 1 -background '#e6e6e6' \
    -splice 16x16 +append -gravity southeast -splice 16x16 +repage "$out"
echo "wrote $out"
