#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The installation's tests, one a subcommand (tests/install/CMakeLists.txt registers them):
#
#   entrada  <desktop entry>                   desktop-file-validate says nothing
#   metainfo <metainfo>                        appstreamcli validate --no-net passes, strictly
#   manual   <manual page>                     groff formats the page without a warning
#   opcoes   <program> <manual page>           the page has an item for each option that
#                                              "quelvo --help" lists, and for no other
#   pacote   <build dir> <id>                  cpack -G DEB builds the package; it holds what
#                                              the desktop needs, with dependencies from
#                                              dpkg-shlibdeps
#   documentos <build dir> <source dir> <version>
#                                              the copyright file is in Debian's machine-readable
#                                              format, the program under GPL-3+ and the font under
#                                              OFL-1.1 with its holders; the changelog's newest
#                                              entry is the project's version, signed by the
#                                              package's maintainer
#   lintian  <build dir>                       lintian finds no error or warning in the package
#                                              but the two an unset QUELVO_MAINTAINER causes
#   instalado <build dir> <source dir> <id> <program in the build folder>
#                                              cmake --install into a temporary DESTDIR; with
#                                              the source and build folders out of sight the
#                                              copy starts offscreen and draws a figure as the
#                                              build folder's program does
#
# A tool that is missing makes the test skip (status 77), saying which.
set -euo pipefail

falha() {
    echo "FALHOU: $*" >&2
    exit 1
}

precisa() {
    for t in "$@"; do
        command -v "$t" >/dev/null 2>&1 || { echo "skipped: $t is not installed (scripts/deps.sh installs it)"; exit 77; }
    done
}

# Sets tmp to a new folder, removed on exit (not in a subshell, or it would go at once).
temporaria() {
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/quelvo-instalacao.XXXXXX")
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$tmp'" EXIT
}

# What an installation must hold under its prefix, whatever else it has.
esperados() {
    local id=$1
    echo bin/quelvo
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for lado in 48 128 256; do echo "share/icons/hicolor/${lado}x$lado/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/man/man1/quelvo.1.gz
    echo share/doc/quelvo/copyright
    echo share/doc/quelvo/changelog.gz
}

# The package builds from the build folder, as the README says, into tmp; sets deb to it.
empacota() {
    local build=$1
    (cd "$build" && "$QUELVO_CPACK" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) ||
        { cat "$tmp/cpack.log"; falha "cpack -G DEB"; }
    local pacotes=("$tmp"/quelvo_*.deb)
    [ ${#pacotes[@]} -eq 1 ] && [ -f "${pacotes[0]}" ] || falha "no single quelvo_*.deb in $tmp"
    deb=${pacotes[0]}
}

# The maintainer the package names when QUELVO_MAINTAINER is left unset (cmake/install.cmake).
SEM_MANTENEDOR=quelvo@localhost

# The CMake that configured the build, and its CPack, unless another is named.
QUELVO_CMAKE=${QUELVO_CMAKE:-cmake}
QUELVO_CPACK=${QUELVO_CPACK:-cpack}
caso=$1
shift
case "$caso" in
entrada)
    precisa desktop-file-validate
    saida=$(desktop-file-validate "$1" 2>&1) || falha "desktop-file-validate: $saida"
    # It only fails on errors; a warning or a hint is a fault here too.
    [ -z "$saida" ] || falha "desktop-file-validate: $saida"
    ;;

metainfo)
    precisa appstreamcli
    # Strict: notes fail too (a missing content rating is only one); the pedantic ones, an id
    # with capitals and no list of releases, are left as they are.
    appstreamcli validate --no-net --no-color --strict "$1" || falha "appstreamcli validate"
    ;;

manual)
    precisa groff
    saida=$(LC_ALL=C.UTF-8 groff -man -K utf8 -Tutf8 -ww -z "$1" 2>&1) || falha "groff: $saida"
    [ -z "$saida" ] || falha "groff: $saida"
    ;;

opcoes)
    programa=$1 pagina=$2
    ajuda=$("$programa" --help) || falha "$programa --help failed"
    # The option lines of the help ("  -h, --help, --ajuda") and the items of the page's OPÇÕES
    # (the line after each .TP), reduced to the names of the options each holds.
    temporaria
    grep '^  -' <<<"$ajuda" | grep -oE -- '--?[a-z][a-z-]*' | LC_ALL=C sort -u >"$tmp/ajuda"
    na_pagina=$(sed -n '/^\.SH OPÇÕES/,/^\.SH /p' "$pagina" | awk 'item { print } { item = /^\.TP/ }' |
        grep -oE '(\\-){1,2}[a-z][a-z-]*' | sed 's/\\//g' | LC_ALL=C sort -u)
    [ -s "$tmp/ajuda" ] || falha "no options in $programa --help"
    faltam=$(comm -23 "$tmp/ajuda" <(echo "$na_pagina") | tr '\n' ' ')
    sobram=$(comm -13 "$tmp/ajuda" <(echo "$na_pagina") | tr '\n' ' ')
    [ -z "$faltam" ] || falha "the manual page lacks $faltam"
    [ -z "$sobram" ] || falha "the manual page has options the program does not: $sobram"
    ;;

pacote)
    precisa "$QUELVO_CPACK" dpkg-deb dpkg-shlibdeps file
    build=$1 id=$2
    temporaria
    # The program already built is taken as it is.
    empacota "$build"
    dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$tmp/lista"
    while read -r f; do
        grep -qxF "usr/$f" "$tmp/lista" || falha "the package lacks /usr/$f"
    done < <(esperados "$id")
    # Everything goes under /usr: nothing in /etc or /opt for dpkg to leave behind.
    if grep -v '^usr/' "$tmp/lista" | grep -v '^$' | grep -q .; then
        falha "files outside /usr: $(grep -v '^usr/' "$tmp/lista" | tr '\n' ' ')"
    fi
    dpkg-deb -x "$deb" "$tmp/raiz"
    file -b "$tmp/raiz/usr/bin/quelvo" | grep -q '^ELF' || falha "/usr/bin/quelvo is not an ELF program"
    [ -x "$tmp/raiz/usr/bin/quelvo" ] || falha "/usr/bin/quelvo is not executable"
    # The Qt libraries the program links and the animations' encoders, as dpkg-shlibdeps found
    # them in the executable.
    depende=$(dpkg-deb -f "$deb" Depends)
    nomes=$(tr ',|' '\n\n' <<<"$depende" | awk '{print $1}')
    for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 \
        libgif7 libimagequant0 libwebp7 libwebpmux3; do
        grep -qxF "$lib" <<<"$nomes" || falha "Depends lacks $lib: $depende"
    done
    # What the program loads by name at run time, which no tool finds in the executable: the
    # platform plugins it cannot start without, and Qt's Portuguese texts.
    grep -qxF qt6-qpa-plugins <<<"$nomes" || falha "Depends lacks qt6-qpa-plugins: $depende"
    recomenda=$(dpkg-deb -f "$deb" Recommends)
    grep -qw qt6-translations-l10n <<<"$recomenda" ||
        falha "Recommends lacks qt6-translations-l10n: $recomenda"
    # The maintainer is the one the build was configured with.
    mantenedor=$(dpkg-deb -f "$deb" Maintainer)
    if [ -n "${QUELVO_MAINTAINER:-}" ]; then
        [ "$mantenedor" = "$QUELVO_MAINTAINER" ] || falha "Maintainer is $mantenedor, not $QUELVO_MAINTAINER"
    else
        grep -qF "<$SEM_MANTENEDOR>" <<<"$mantenedor" || falha "Maintainer is $mantenedor"
    fi
    ;;

documentos)
    precisa gzip dpkg-parsechangelog
    build=$1 fonte=$2 versao=$3
    copyright=$build/debian/copyright
    [ -f "$copyright" ] || falha "no $copyright"
    [ -f "$build/debian/changelog.gz" ] || falha "no $build/debian/changelog.gz"
    temporaria
    # The machine-readable format: paragraphs of fields, a field's further lines indented, the
    # header first; every Files paragraph has its Copyright and License, and each licence it
    # names without a text has one in a License paragraph of its own. Prints what is wrong, and
    # each Files paragraph as "files|licence|copyright lines" for what follows.
    awk -v arquivos="$tmp/arquivos" '
        function fecha() {
            if (!n) return
            if (n == 1 && campo["Format"] != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
                print "the header has no Format line of version 1.0"
            if ("Files" in campo) {
                if (!("Copyright" in campo)) print "Files: " campo["Files"] " has no Copyright"
                if (!("License" in campo)) print "Files: " campo["Files"] " has no License"
                else if (!("License" in mais)) usadas[campo["License"]] = 1
                print campo["Files"] "|" campo["License"] "|" campo["Copyright"] mais["Copyright"] >arquivos
            } else if (n > 1 && "License" in campo) {
                if (!("License" in mais)) print "License: " campo["License"] " has no text"
                com_texto[campo["License"]] = 1
            } else if (n > 1) {
                print "paragraph " n " is neither Files nor License"
            }
            split("", campo); split("", mais); atual = ""; n = 0
        }
        /^$/ { fecha(); next }
        /^[ \t]/ {
            if (atual == "") { print "line " NR " continues no field"; next }
            linha = $0; sub(/^[ \t]+/, "", linha)
            mais[atual] = mais[atual] ";" linha; next
        }
        /^[A-Za-z][A-Za-z-]*:/ {
            if (!n) n = ++paragrafos
            atual = substr($0, 1, index($0, ":") - 1)
            v = substr($0, index($0, ":") + 1); sub(/^[ \t]+/, "", v); sub(/[ \t]+$/, "", v)
            campo[atual] = v; next
        }
        { print "line " NR " is neither a field nor a further line of one: " $0 }
        END {
            fecha()
            for (l in usadas) if (!(l in com_texto)) print "License " l " has no text"
        }' "$copyright" >"$tmp/erros"
    [ ! -s "$tmp/erros" ] || falha "$copyright: $(cat "$tmp/erros")"
    # The program under the GPL, the font under its OFL, with each holder its licence file names.
    grep -qE '^\*\|GPL-3\+\|[0-9]{4}' "$tmp/arquivos" || falha "Files: * is not under GPL-3+ with a holder"
    fonte_linha=$(grep '^resources/fonts/\*|OFL-1\.1|' "$tmp/arquivos") ||
        falha "Files: resources/fonts/* is not under OFL-1.1"
    detentores=$(sed -nE 's/^Copyright \([cC]\) (.+)$/\1/p' "$fonte/resources/fonts/OFL.txt")
    [ -n "$detentores" ] || falha "no holder in resources/fonts/OFL.txt"
    while read -r d; do
        grep -qF "$d" <<<"$fonte_linha" || falha "the font's copyright lacks $d: $fonte_linha"
    done <<<"$detentores"
    # The changelog of a native package, its newest entry for the version packaged and signed by
    # the maintainer named in the package.
    gzip -dc "$build/debian/changelog.gz" >"$tmp/changelog" || falha "changelog.gz is no gzip file"
    [ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Source)" = quelvo ] || falha "the changelog is not quelvo's"
    entrada=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
    [ "$entrada" = "$versao" ] || falha "the changelog's newest entry is $entrada, the project $versao"
    assina=$(dpkg-parsechangelog -l "$tmp/changelog" -S Maintainer)
    if [ -n "${QUELVO_MAINTAINER:-}" ]; then
        [ "$assina" = "$QUELVO_MAINTAINER" ] || falha "the changelog is signed by $assina, not $QUELVO_MAINTAINER"
    else
        grep -qF "<$SEM_MANTENEDOR>" <<<"$assina" || falha "the changelog is signed by $assina"
    fi
    ;;
lintian)
    precisa "$QUELVO_CPACK" lintian
    build=$1
    temporaria
    empacota "$build"
    # Errors and warnings, each as "E: quelvo: tag details"; lintian fails on what is listed
    # here, not on the tags (status 1 is its own failure).
    status=0
    lintian --fail-on none --tag-display-limit 0 --display-level '>=warning' "$deb" \
        >"$tmp/lintian" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { cat "$tmp/lintian"; falha "lintian ended with status $status"; }
    achados=$(grep -E '^[EW]: ' "$tmp/lintian" || true)
    if [ -z "${QUELVO_MAINTAINER:-}" ]; then
        # Left unset, the maintainer's address is on localhost, in the package's Maintainer
        # field and in the changelog it signs: those two, and only for that address, pass.
        achados=$(grep -vxE "E: quelvo: bogus-mail-host Maintainer $SEM_MANTENEDOR" <<<"$achados" |
            grep -vE "^E: quelvo: bogus-mail-host-in-debian-changelog $SEM_MANTENEDOR " || true)
    fi
    [ -z "$achados" ] || falha "lintian: $achados"
    ;;

instalado)
    precisa "$QUELVO_CMAKE" file strings
    build=$(cd "$1" && pwd -P) fonte=$(cd "$2" && pwd -P) id=$3 da_pasta=$4
    temporaria
    case "$tmp/" in "$fonte/"* | "$build/"*) falha "the temporary folder $tmp lies in the tree" ;; esac
    raiz=$tmp/raiz
    DESTDIR=$raiz "$QUELVO_CMAKE" --install "$build" --prefix /usr --strip >"$tmp/install.log" 2>&1 ||
        { cat "$tmp/install.log"; falha "cmake --install"; }
    while read -r f; do
        [ -f "$raiz/usr/$f" ] || falha "the installation lacks /usr/$f"
    done < <(esperados "$id")
    for lado in 48 128 256; do
        png=$raiz/usr/share/icons/hicolor/${lado}x$lado/apps/$id.png
        file -b "$png" | grep -q "^PNG image data, $lado x $lado," ||
            falha "$png is not a $lado x $lado PNG: $(file -b "$png")"
    done
    if command -v appstreamcli >/dev/null 2>&1; then
        # The metainfo's launchable must name the desktop entry installed beside it.
        appstreamcli validate-tree --no-net --no-color --strict "$raiz" || falha "appstreamcli validate-tree"
    fi
    programa=$raiz/usr/bin/quelvo
    # Its texts in 8 bits and in UTF-16, the form QStringLiteral stores, must not name the tree.
    { strings -a "$programa"; strings -a -e l "$programa"; } >"$tmp/textos"
    for pasta in "$fonte" "$build"; do
        if grep -qF "$pasta" "$tmp/textos"; then
            falha "the installed program names $pasta"
        fi
    done

    # The copy runs in an empty folder. Where a private mount namespace can be had, the source
    # and build folders are covered by empty ones first, so that nothing can be read from them.
    esconde='
        set -e
        for pasta in "$1" "$2"; do
            if [ -n "$QUELVO_ESCONDE" ] && [ -d "$pasta" ]; then mount -t tmpfs vazio "$pasta"; fi
        done
        if [ -n "$QUELVO_ESCONDE" ] && [ -e "$2/CMakeLists.txt" ]; then
            echo "the source folder is still visible" >&2; exit 1
        fi
        cd "$3"
        shift 3
        exec timeout 60 "$@"'
    mkdir "$tmp/vazia"
    if unshare -rm true 2>/dev/null; then
        namespace=(unshare -rm)
        export QUELVO_ESCONDE=1
    else
        echo "note: no private mount namespace here; the build folder stays visible"
        namespace=()
        export QUELVO_ESCONDE=
    fi
    na_copia() {
        "${namespace[@]}" sh -c "$esconde" sh "$build" "$fonte" "$tmp/vazia" "$programa" "$@"
    }

    # It must reach the first paint of its first tree window and end there
    # (QUELVO_SAIR_APOS_PRIMEIRA_PINTURA); without the hook it would run on and the time limit
    # fail it.
    status=0
    QT_QPA_PLATFORM=offscreen QUELVO_SAIR_APOS_PRIMEIRA_PINTURA=1 na_copia || status=$?
    [ "$status" -eq 0 ] || falha "the installed program ended with status $status"

    # Its data: a figure over the window's background, with the picture "Fundo" and the keys in
    # the node font, must come out of the copy exactly as out of the build folder's program.
    figura=(--tipo va --chaves "50 30 70 20 40 60 80 10" --marcar 40 --fundo --exportar)
    "$da_pasta" "${figura[@]}" "$tmp/da-pasta.png" || falha "the build folder's program wrote no figure"
    na_copia "${figura[@]}" instalado.png || falha "the installed program wrote no figure"
    cmp -s "$tmp/da-pasta.png" "$tmp/vazia/instalado.png" ||
        falha "the installed program's figure differs from the build folder's"
    ;;

*)
    falha "unknown case $caso"
    ;;
esac
