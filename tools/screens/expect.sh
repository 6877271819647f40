# Sourced by the screen tools: each ends by checking that its runs reached the screens it shoots, so a
# script whose taps went astray fails instead of leaving pictures of the wrong screen.
# reached LOG TEXT WHAT: exits 1, naming WHAT, when the log LOG has no line with TEXT.
reached() {
    if ! grep -qF -- "$2" "$1" 2>/dev/null; then
        echo "$(basename "$0"): did not reach $3 (no \"$2\" in $1)" >&2
        exit 1
    fi
}
