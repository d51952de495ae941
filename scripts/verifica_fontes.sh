#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the project's own sources before anything is built: every C++ file is formatted as
# .clang-format says, and every C++ file, CMake file and script opens with its licence line
# (after the "#!" line, in a script). Data and what comes from elsewhere are not looked at: the
# pictures, the font, the fuzzers' seeds, anything under a third_party folder, and what git
# ignores (the build folders).
#
#   scripts/verifica_fontes.sh [tree]             says what is wrong; fails if anything is
#   scripts/verifica_fontes.sh --corrige [tree]   adds the missing licence lines and formats
#                                                 every C++ file, then checks again
#
# tree is the project's folder unless another is named. The formatting is clang-format 14's
# (another version formats some constructs differently); CLANG_FORMAT names the program.
set -euo pipefail

SPDX_CPP='// SPDX-License-Identifier: GPL-3.0-or-later'
SPDX_HASH='# SPDX-License-Identifier: GPL-3.0-or-later'

corrige=0
if [ "${1:-}" = --corrige ]; then
    corrige=1
    shift
fi
raiz=$(cd "${1:-$(dirname "$0")/..}" && pwd)
[ -f "$raiz/.clang-format" ] || { echo "no .clang-format in $raiz" >&2; exit 2; }

if [ -z "${CLANG_FORMAT:-}" ]; then
    CLANG_FORMAT=clang-format
    command -v clang-format-14 >/dev/null 2>&1 && CLANG_FORMAT=clang-format-14
fi
command -v "$CLANG_FORMAT" >/dev/null 2>&1 ||
    { echo "$CLANG_FORMAT is not installed (scripts/deps.sh installs it)" >&2; exit 2; }
versao=$("$CLANG_FORMAT" --version | grep -oE 'version [0-9]+' | grep -oE '[0-9]+' || true)
[ "$versao" = 14 ] || echo "note: $CLANG_FORMAT is version ${versao:-unknown}, not 14; it may" \
                          "format some lines otherwise than the sources are" >&2

# The files to look at, relative to the tree: git's own and new ones it does not ignore, or,
# outside a git checkout, everything but the build folders.
arquivos() {
    if git -C "$raiz" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$raiz" ls-files --cached --others --exclude-standard
    else
        (cd "$raiz" && find . \( -name .git -o -name 'build*' -o -name .cache \) -prune -o \
            -type f -print | sed 's|^\./||')
    fi | grep -vE '^(resources/(bitmaps|icons|fonts)/|fuzz/corpus/)|(^|/)third_party/' |
        LC_ALL=C sort -u
}

# What comment a file takes: "cpp" (// and clang-format), "hash" (#) or nothing.
tipo() {
    case "$1" in
    *.cpp | *.cc | *.cxx | *.h | *.hpp) echo cpp ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.bash | *.py) echo hash ;;
    *) head -c 2 "$raiz/$1" 2>/dev/null | grep -q '^#!' && echo hash || true ;;
    esac
}

# The line that must hold the licence: the first, or the second after a "#!".
linha_licenca() {
    local f=$raiz/$1
    if [ "$2" = hash ] && head -c 2 "$f" | grep -q '^#!'; then
        sed -n 2p "$f"
    else
        sed -n 1p "$f"
    fi
}

# Puts the licence line where linha_licenca reads it, with a blank line after it unless one is
# there already.
poe_licenca() {
    local f=$raiz/$1 linha=$SPDX_CPP antes=0
    [ "$2" = hash ] && linha=$SPDX_HASH
    [ "$2" = hash ] && head -c 2 "$f" | grep -q '^#!' && antes=1
    local novo
    novo=$(mktemp "$f.XXXXXX")
    {
        head -n "$antes" "$f"
        echo "$linha"
        [ -z "$(sed -n "$((antes + 1))p" "$f")" ] || echo
        tail -n +"$((antes + 1))" "$f"
    } >"$novo"
    chmod --reference="$f" "$novo"
    mv "$novo" "$f"
}

cpp=()
sem_licenca=()
while IFS= read -r f; do
    [ -f "$raiz/$f" ] && [ ! -L "$raiz/$f" ] || continue
    t=$(tipo "$f")
    [ -n "$t" ] || continue
    [ "$t" = cpp ] && cpp+=("$f")
    esperada=$SPDX_CPP
    [ "$t" = hash ] && esperada=$SPDX_HASH
    # A "#!" below the first line is one the system does not read: the licence line went above it.
    if [ "$t" = hash ] && sed -n 2p "$raiz/$f" | grep -q '^#!'; then
        sem_licenca+=("$f")
        continue
    fi
    [ "$(linha_licenca "$f" "$t")" = "$esperada" ] && continue
    if [ $corrige -eq 1 ] && ! head -n 3 "$raiz/$f" | grep -q SPDX-License-Identifier; then
        poe_licenca "$f" "$t"
    else
        sem_licenca+=("$f")
    fi
done < <(arquivos)

jobs=$(nproc 2>/dev/null || echo 2)
estilo=--style=file:$raiz/.clang-format
if [ $corrige -eq 1 ] && [ ${#cpp[@]} -gt 0 ]; then
    (cd "$raiz" && printf '%s\0' "${cpp[@]}" | xargs -0 -n 16 -P "$jobs" "$CLANG_FORMAT" "$estilo" -i)
fi

# clang-format --dry-run names each place it would change as "file:line:col: error: ...".
mal_formatados=()
if [ ${#cpp[@]} -gt 0 ]; then
    while IFS= read -r f; do
        [ -n "$f" ] && mal_formatados+=("$f")
    done < <(cd "$raiz" && printf '%s\0' "${cpp[@]}" |
        { xargs -0 -n 16 -P "$jobs" "$CLANG_FORMAT" "$estilo" --dry-run 2>&1 || true; } |
        sed -nE 's/^(.+):[0-9]+:[0-9]+: (error|warning): code should be clang-formatted.*/\1/p' |
        LC_ALL=C sort | uniq -c | awk '{ n = $1; $1 = ""; sub(/^ /, ""); print $0 " (" n (n == 1 ? " place)" : " places)") }')
fi

falhou=0
if [ ${#sem_licenca[@]} -gt 0 ]; then
    falhou=1
    echo "These files do not open with their licence line ('$SPDX_CPP', or '$SPDX_HASH'" \
         "after any '#!' line):"
    printf '  %s\n' "${sem_licenca[@]}"
fi
if [ ${#mal_formatados[@]} -gt 0 ]; then
    falhou=1
    echo "These files are not formatted as .clang-format says (see the changes with" \
         "'$CLANG_FORMAT --style=file FILE | diff FILE -'):"
    printf '  %s\n' "${mal_formatados[@]}"
fi
if [ $falhou -eq 1 ]; then
    [ $corrige -eq 1 ] || echo "scripts/verifica_fontes.sh --corrige adds the lines and formats the files."
    exit 1
fi
echo "sources: ${#cpp[@]} C++ files formatted; every source opens with its licence line"
