#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The sources' check (scripts/verifica_fontes.sh), run on small trees made here, one case a
# subcommand (tests/scripts/CMakeLists.txt registers them):
#
#   arrumada    a tidy tree passes, its untidy data and ignored files unseen
#   defeitos    each fault alone fails the check, which names the file
#   corrige     --corrige makes an untidy tree pass and changes nothing else
#
# A tool that is missing makes the test skip (status 77), saying which.
set -euo pipefail

verifica=$1 estilo=$2 caso=$3

falha() {
    echo "FALHOU: $*" >&2
    exit 1
}

for t in clang-format git; do
    command -v "$t" >/dev/null 2>&1 || { echo "skipped: $t is not installed (scripts/deps.sh installs it)"; exit 77; }
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quelvo-fontes.XXXXXX")
# shellcheck disable=SC2064 # the folder is known now
trap "rm -rf '$tmp'" EXIT

# A tree holding one file of each kind the check reads, each as it should be, and beside them
# what it must not read: the font's folder, the fuzzers' seeds, a third-party folder and a build
# folder, whose files would fail it.
arvore() {
    local r=$1
    mkdir -p "$r"/{model,scripts,cmake,.ci,resources/fonts,fuzz/corpus/x,third_party/lib,build/gerado}
    cp "$estilo" "$r/.clang-format"
    printf '%s\n' '// SPDX-License-Identifier: GPL-3.0-or-later' '' '// A node.' '#pragma once' '' \
        'struct No {' '    int chave = 0;' '};' >"$r/model/no.h"
    printf '%s\n' '// SPDX-License-Identifier: GPL-3.0-or-later' '' '#include "no.h"' '' \
        'int Dobro(int x) {' '    return 2 * x;' '}' >"$r/model/no.cpp"
    printf '%s\n' '# SPDX-License-Identifier: GPL-3.0-or-later' '' 'add_library(m STATIC no.cpp)' \
        >"$r/model/CMakeLists.txt"
    printf '%s\n' '# SPDX-License-Identifier: GPL-3.0-or-later' '' 'set(X 1)' >"$r/cmake/x.cmake"
    printf '%s\n' '#!/usr/bin/env bash' '# SPDX-License-Identifier: GPL-3.0-or-later' '' 'echo ok' \
        >"$r/scripts/ok.sh"
    # A script without a suffix is known by its first line.
    printf '%s\n' '#!/bin/sh' '# SPDX-License-Identifier: GPL-3.0-or-later' 'exec true' >"$r/.ci/run"
    chmod +x "$r/scripts/ok.sh" "$r/.ci/run"
    # A file the check takes no comment in.
    printf '%s\n' 'texto' >"$r/model/notas.txt"
    local feio='int  f( int x ){return x;}'
    for pasta in resources/fonts fuzz/corpus/x third_party/lib build/gerado; do
        echo "$feio" >"$r/$pasta/alheio.h"
        printf '%s\n' '#!/bin/sh' 'true' >"$r/$pasta/alheio.sh"
    done
}

# Runs the check on a tree; sets saida to what it printed and status to its exit status.
verifica() {
    status=0
    saida=$("$verifica" "$@" 2>&1) || status=$?
}

case "$caso" in
arrumada)
    # Outside a git checkout the build folders are left out by name; in one, by git's ignore list.
    arvore "$tmp/a"
    verifica "$tmp/a"
    [ "$status" -eq 0 ] || falha "a tidy tree fails outside git: $saida"
    grep -q '2 C++ files' <<<"$saida" || falha "not both C++ files were read: $saida"
    arvore "$tmp/g"
    mv "$tmp/g/build" "$tmp/g/saida"
    echo /saida/ >"$tmp/g/.gitignore"
    git -C "$tmp/g" init -q
    verifica "$tmp/g"
    [ "$status" -eq 0 ] || falha "a tidy tree fails in git: $saida"
    # A file git does not know yet, and does not ignore, is read.
    echo 'int  x;' >"$tmp/g/model/novo.cpp"
    verifica "$tmp/g"
    [ "$status" -ne 0 ] && grep -q 'model/novo.cpp' <<<"$saida" ||
        falha "a new file git does not ignore was not read: $saida"
    ;;

defeitos)
    arvore "$tmp/arrumada"
    # One fault a row: the file it breaks, and how.
    while IFS='|' read -r nome arquivo defeito; do
        r=$tmp/$nome
        arvore "$r"
        case "$defeito" in
        sem-linha) sed -i '/SPDX-License-Identifier/d' "$r/$arquivo" ;;
        linha-abaixo) sed -i '1{h;d};2{G}' "$r/$arquivo" ;;
        outra-licenca) sed -i 's/GPL-3.0-or-later/MIT/' "$r/$arquivo" ;;
        antes-do-shebang) sed -i '1{h;d};2{G}' "$r/$arquivo" ;;
        mal-formatado) sed -i 's/    return 2 \* x;/  return 2*x;/' "$r/$arquivo" ;;
        includes-fora-de-ordem) printf '%s\n' '#include <vector>' '#include <map>' >>"$r/$arquivo" ;;
        esac
        cmp -s "$r/$arquivo" "$tmp/arrumada/$arquivo" && falha "$nome: the fault was not made"
        verifica "$r"
        [ "$status" -eq 1 ] || falha "$nome: the check passed (status $status): $saida"
        grep -qF "  $arquivo" <<<"$saida" || falha "$nome: $arquivo is not named: $saida"
    done <<'CASOS'
cpp_without_the_line|model/no.cpp|sem-linha
header_with_the_line_below_its_first|model/no.h|linha-abaixo
cpp_under_another_licence|model/no.cpp|outra-licenca
cmake_without_the_line|model/CMakeLists.txt|sem-linha
cmake_module_without_the_line|cmake/x.cmake|sem-linha
script_without_the_line|scripts/ok.sh|sem-linha
script_with_the_line_above_its_shebang|scripts/ok.sh|antes-do-shebang
script_without_suffix_without_the_line|.ci/run|sem-linha
cpp_badly_indented|model/no.cpp|mal-formatado
header_includes_out_of_order|model/no.h|includes-fora-de-ordem
CASOS
    ;;

corrige)
    r=$tmp/c
    arvore "$r"
    cp -a "$r" "$tmp/arrumada"
    # Every licence line gone, and the code made untidy.
    # Every licence line gone, the blank line after it left in place, and the code made untidy.
    for f in model/no.cpp model/CMakeLists.txt cmake/x.cmake scripts/ok.sh .ci/run; do
        sed -i '/SPDX-License-Identifier/d' "$r/$f"
    done
    sed -i 's/    return 2 \* x;/  return 2*x;/' "$r/model/no.cpp"
    # A header opening with code, not a comment: the line goes above it, then a blank line.
    sed -i '1,3d' "$r/model/no.h"
    verifica "$r"
    [ "$status" -eq 1 ] || falha "the untidy tree passes: $saida"
    verifica --corrige "$r"
    [ "$status" -eq 0 ] || falha "--corrige leaves the tree failing: $saida"
    verifica "$r"
    [ "$status" -eq 0 ] || falha "the check fails after --corrige: $saida"
    # Back as it was made, but for the header's first comment (deleted above) and the blank line
    # that goes after the line in .ci/run.
    for f in model/CMakeLists.txt cmake/x.cmake scripts/ok.sh model/no.cpp; do
        cmp -s "$r/$f" "$tmp/arrumada/$f" || falha "$f after --corrige: $(diff "$tmp/arrumada/$f" "$r/$f")"
    done
    diff <(sed '3d' "$tmp/arrumada/model/no.h") "$r/model/no.h" >/dev/null ||
        falha "model/no.h after --corrige: $(diff <(sed '3d' "$tmp/arrumada/model/no.h") "$r/model/no.h")"
    diff <(printf '%s\n' '#!/bin/sh' '# SPDX-License-Identifier: GPL-3.0-or-later' '' 'exec true') \
        "$r/.ci/run" >/dev/null || falha ".ci/run after --corrige: $(cat "$r/.ci/run")"
    [ -x "$r/scripts/ok.sh" ] && [ -x "$r/.ci/run" ] || falha "--corrige made a script not executable"
    # What the check does not read, --corrige does not touch.
    diff -r "$tmp/arrumada/resources" "$r/resources" && diff -r "$tmp/arrumada/fuzz" "$r/fuzz" &&
        diff -r "$tmp/arrumada/third_party" "$r/third_party" && diff -r "$tmp/arrumada/build" "$r/build" &&
        cmp -s "$tmp/arrumada/model/notas.txt" "$r/model/notas.txt" ||
        falha "--corrige changed a file it must not read"
    ;;

*)
    falha "unknown case $caso"
    ;;
esac
