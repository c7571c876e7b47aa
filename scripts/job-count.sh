# Sourced by the build scripts: takes a leading "-j N" (or "-jN") off the
# arguments and sets JOBS to it, or to the cores this process may use.
#   . scripts/job-count.sh; take_job_count "$@"; set -- "${REST[@]}"
take_job_count() {
  JOBS=$(nproc)
  REST=("$@")
  case "${1:-}" in
    -j) JOBS=${2:-}; REST=("${@:3}") ;;
    -j*) JOBS=${1#-j}; REST=("${@:2}") ;;
    *) return 0 ;;
  esac
  if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
    echo "$(basename "$0"): -j needs a whole number of jobs above 0, not \"$JOBS\"" >&2
    exit 2
  fi
}
