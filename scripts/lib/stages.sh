# The stages of scripts/test: each one timed and recorded, and a summary at the end whatever
# happens. Source it after common.sh.
# shellcheck shell=bash

QUORVANE_STAGE_ROWS=()
QUORVANE_STAGE_DIR=$(mktemp -d)
# Test counts of the ctest stages, one "passed failed skipped" line each: written by the stage's
# subshell, read back for the closing line.
QUORVANE_STAGE_COUNTS=$QUORVANE_STAGE_DIR/counts
: >"$QUORVANE_STAGE_COUNTS"

# stage NAME COMMAND [ARGS...]: runs the command in a subshell with errexit on (a function called
# from an `if` would run with errexit off and carry on past its first failure), records how it
# ended and how long it took, and ends the run on a failure.
stage() {
  local name=$1 start=$SECONDS status counted
  shift
  say "$name"
  counted=$(wc -l <"$QUORVANE_STAGE_COUNTS")
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  if [ "$status" -eq 0 ]; then
    stage_record "$name" passed "$((SECONDS - start))" ""
  else
    stage_record "$name" failed "$((SECONDS - start))" "exit code $status"
    # A stage that failed without a failed test (a build, the fuzzers) counts as one failure, so
    # that the closing line never reads as a clean run.
    tail -n "+$((counted + 1))" "$QUORVANE_STAGE_COUNTS" | awk '$2 > 0 { f = 1 } END { exit !f }' ||
      echo "0 1 0" >>"$QUORVANE_STAGE_COUNTS"
    exit "$status"
  fi
}

# stage_not_run NAME REASON: a stage this run leaves out, said at that point and in the summary.
stage_not_run() {
  say "$1: not run"
  note "$2"
  stage_record "$1" "not run" 0 "$2"
}

# stage_record NAME STATUS SECONDS REASON
stage_record() {
  QUORVANE_STAGE_ROWS+=("$1|$2|$3|$4")
}

# ctest_counted --preset NAME|--test-dir DIR [CTEST ARGUMENTS...]: runs ctest, shows its output,
# and adds its counts to the closing line. Tests of the build that the further arguments leave
# out are counted as skipped.
ctest_counted() {
  local log=$QUORVANE_STAGE_DIR/ctest.log total ran failed
  total=$(ctest "$1" "$2" -N | sed -n 's/^Total Tests: //p')
  local status=0
  ctest "$@" 2>&1 | tee "$log" || status=$?
  ran=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  failed=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$log" | tail -n 1)
  echo "$((${ran:-0} - ${failed:-0})) ${failed:-0} $((${total:-0} - ${ran:-0}))" >>"$QUORVANE_STAGE_COUNTS"
  return "$status"
}

# The summary: each stage with how it ended and its wall time, then the closing line that CI reads.
stage_summary() {
  local row name status seconds reason passed=0 failed=0 skipped=0 p f s
  say "Summary"
  for row in "${QUORVANE_STAGE_ROWS[@]}"; do
    IFS='|' read -r name status seconds reason <<<"$row"
    if [ "$status" = "not run" ]; then
      printf '    %-36s %-8s %s\n' "$name" "$status" "$reason"
    else
      printf '    %-36s %-8s %5d s%s\n' "$name" "$status" "$seconds" "${reason:+ ($reason)}"
    fi
  done
  while read -r p f s; do
    passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
  done <"$QUORVANE_STAGE_COUNTS"
  rm -rf "$QUORVANE_STAGE_DIR"
  if [ "$skipped" -gt 0 ]; then
    echo "tests: $passed passed, $failed failed, $skipped skipped"
  else
    echo "tests: $passed passed, $failed failed"
  fi
}
