#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for SECONDS each (default 8) from its seed corpus in
# fuzz/corpus/<Target>. What a run finds new goes to build/fuzz/corpus/<Target>, never into the
# seeds kept in the repository. A target that fails stops the script with its report; the input
# that made it fail is kept in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-8}"
mkdir -p build/fuzz/findings
for target in build/fuzz/fuzz/Fuzz*; do
  name="$(basename "$target")"
  mkdir -p "build/fuzz/corpus/$name"
  log="build/fuzz/findings/$name.log"
  # The engine logs every input it rejects: the target's own stderr is closed, the reports stay.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -close_fd_mask=2 \
      -artifact_prefix="build/fuzz/findings/$name-" "build/fuzz/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "$name failed; its input is in build/fuzz/findings" >&2
    exit 1
  fi
  echo "$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
done
