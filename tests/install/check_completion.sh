#!/usr/bin/env bash
# Drives mosaigram-cli's bash completion of picture file names in a scratch folder holding a
# folder with a space in its name, pictures with and without a space, and a file that is not
# a picture: first the candidates the completion function offers, then what a user at an
# interactive bash (real readline, on a pseudo-terminal) ends up running after pressing Tab.
#
#   check_completion.sh COMPLETION_FILE SCRATCH_DIR
set -euo pipefail

completion=$(realpath "$1")
scratch=$2
bash_completion=/usr/share/bash-completion/bash_completion
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -r "$bash_completion" ] || { echo "bash-completion is not installed" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/files/my pics"
cd "$scratch/files"
touch a.png 'a b.png' SHOT.PNG notes.txt 'my pics/c.png'

# The candidates for the word after --png, one a line, sorted.
candidates() {
    bash -c 'source "$1"; source "$2"; COMP_WORDS=(mosaigram-cli --png "$3"); COMP_CWORD=2
             _mosaigram_cli; printf "%s\n" "${COMPREPLY[@]}" | sort' \
        candidates "$bash_completion" "$completion" "$1"
}
check_candidates() {
    local got
    got=$(candidates "$1" | paste -sd '|')
    [ "$got" = "$2" ] || fail "after --png '$1' the candidates are '$got', not '$2'"
}
check_candidates '' 'SHOT.PNG|a b.png|a.png|my pics'
check_candidates 'a' 'a b.png|a.png'
check_candidates 'my' 'my pics'
check_candidates 'n' ''

# Each line is typed into an interactive bash, Tab included, and run: mosaigram-cli is a shell
# function there that records the words it was given, one run a line.
cat >"$scratch/bashrc" <<RC
PS1='$ '
source "$bash_completion"
source "$completion"
mosaigram-cli() { printf '<%s>' "\$@" >>"$scratch/runs"; echo >>"$scratch/runs"; }
RC
: >"$scratch/inputrc"
typed=(
    'mosaigram-cli --png my\t'        # a folder gets "/", not a space
    'mosaigram-cli --png my\tc\t'     # and its pictures complete after it
    'mosaigram-cli --png a\\ \t'      # a space typed escaped
    'mosaigram-cli --png "a \t'       # a space typed inside quotes
    'mosaigram-cli --png SH\t'        # a picture ending in capitals
    'mosaigram-cli --png n\t'         # no other file
    'mosaigram-cli --pre\t 2'         # options complete as before
)
expected=(
    '<--png><my pics/>'
    '<--png><my pics/c.png>'
    '<--png><a b.png>'
    '<--png><a b.png>'
    '<--png><SHOT.PNG>'
    '<--png><n>'
    '<--preset><2>'
)
# A line left open (an unmatched quote) would keep bash reading: the time limit ends it.
: >"$scratch/runs"
{ printf '%b\n' "${typed[@]}"; echo exit; } |
    HOME=$scratch INPUTRC=$scratch/inputrc TERM=dumb timeout 30 \
        script -q -c "bash --rcfile '$scratch/bashrc' -i" "$scratch/typescript" >/dev/null ||
    fail "the interactive bash did not end by itself (see $scratch/typescript)"
mapfile -t runs <"$scratch/runs"
for i in "${!typed[@]}"; do
    [ "${runs[i]-}" = "${expected[i]}" ] ||
        fail "typing '${typed[i]}' runs '${runs[i]-nothing}', not '${expected[i]}'"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; scratch folder left in $scratch" >&2
    exit 1
fi
rm -rf "$scratch"
echo "bash completion checked"
