#!/usr/bin/env bash
# The installation's tests, one a subcommand (tests/install/CMakeLists.txt registers them):
#
#   entrada  <desktop entry>                   desktop-file-validate says nothing
#   metainfo <metainfo>                        appstreamcli validate --no-net passes, strictly
#   manual   <manual page>                     groff formats the page without a warning
#   pacote   <build dir> <id>                  cpack -G DEB builds the package; it holds what
#                                              the desktop needs, with dependencies from
#                                              dpkg-shlibdeps
#   instalado <build dir> <source dir> <id>    cmake --install into a temporary DESTDIR; the
#                                              copy starts offscreen with the source and build
#                                              folders out of sight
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
}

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

pacote)
    precisa "$QUELVO_CPACK" dpkg-deb dpkg-shlibdeps file
    build=$1 id=$2
    temporaria
    # From the build folder, as the README says; the program already built is taken as it is.
    (cd "$build" && "$QUELVO_CPACK" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) ||
        { cat "$tmp/cpack.log"; falha "cpack -G DEB"; }
    pacotes=("$tmp"/quelvo_*.deb)
    [ ${#pacotes[@]} -eq 1 ] && [ -f "${pacotes[0]}" ] || falha "no single quelvo_*.deb in $tmp"
    deb=${pacotes[0]}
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
    # The Qt libraries the program links, as dpkg-shlibdeps found them in the executable.
    depende=$(dpkg-deb -f "$deb" Depends)
    nomes=$(tr ',|' '\n\n' <<<"$depende" | awk '{print $1}')
    for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6; do
        grep -qxF "$lib" <<<"$nomes" || falha "Depends lacks $lib: $depende"
    done
    ;;

instalado)
    precisa "$QUELVO_CMAKE" file strings
    build=$(cd "$1" && pwd -P) fonte=$(cd "$2" && pwd -P) id=$3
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

    # Started from the copy, in an empty folder, it must reach the first paint of its first tree
    # window and end there (QUELVO_SAIR_APOS_PRIMEIRA_PINTURA); without the hook it would run on
    # and the time limit fail it. Where a private mount namespace can be had, the source and
    # build folders are covered by empty ones first, so that nothing can be read from them.
    inicia='
        set -e
        for pasta in "$1" "$2"; do
            if [ -n "$QUELVO_ESCONDE" ] && [ -d "$pasta" ]; then mount -t tmpfs vazio "$pasta"; fi
        done
        if [ -n "$QUELVO_ESCONDE" ] && [ -e "$2/CMakeLists.txt" ]; then
            echo "the source folder is still visible" >&2; exit 1
        fi
        cd "$3"
        exec timeout 60 "$4"'
    mkdir "$tmp/vazia"
    if unshare -rm true 2>/dev/null; then
        esconde=(unshare -rm)
        export QUELVO_ESCONDE=1
    else
        echo "note: no private mount namespace here; the build folder stays visible"
        esconde=()
        export QUELVO_ESCONDE=
    fi
    status=0
    QT_QPA_PLATFORM=offscreen QUELVO_SAIR_APOS_PRIMEIRA_PINTURA=1 \
        "${esconde[@]}" sh -c "$inicia" sh "$build" "$fonte" "$tmp/vazia" "$programa" || status=$?
    [ "$status" -eq 0 ] || falha "the installed program ended with status $status"
    ;;

*)
    falha "unknown case $caso"
    ;;
esac
