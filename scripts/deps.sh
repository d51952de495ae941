#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the build needs and is missing. Debian (apt-get); elsewhere, says what to get.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libgtest-dev
          # lupdate and lrelease: the translations of the interface, compiled by the build
          qt6-l10n-tools
          libbenchmark-dev clang
          # the playback's animations: GIF (giflib, its palette by libimagequant) and WebP
          libgif-dev libimagequant-dev libwebp-dev pkg-config
          # the handout's tests read the PDF's pages and texts
          poppler-utils
          libclang-rt-14-dev
          # the sources' check before the builds (scripts/verifica_fontes.sh), which reads the
          # files git knows
          clang-format git
          # the installation's tests: the desktop's validators, the package's tools and Debian's
          # checker of packages, groff for the manual page, file and strings for what is installed
          desktop-file-utils appstream dpkg-dev lintian file groff-base binutils gzip
          # TeX, so that the tests compile the TikZ figures (tikz; beamer for slides)
          texlive-latex-base texlive-pictures texlive-latex-recommended
          # the Portuguese words "Gerar Chaves" draws for a prefix-code tree, taken at build time
          wbrazilian
          # the English word list: the tests tell a Portuguese word left in the English interface
          # from an English word Portuguese spells the same
          wamerican
          # pdftotext and pdfinfo, with which the tests read the printed exercise sheets back
          poppler-utils)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This is not a Debian system: install CMake 3.25+, a C++20 compiler, Qt 6 Widgets, Svg and" \
         "Print Support (development files), giflib, libimagequant and libwebp (development" \
         "files, found through pkg-config), GoogleTest, Google Benchmark and clang with libFuzzer (and, for" \
         "the tests that compile the TikZ figures, LaTeX with the tikz package; for those that read the" \
         "exercise sheets, poppler's pdftotext and pdfinfo), then run this" \
         "again." >&2
    missing=()
    for tool in cmake c++; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
    if [ ${#missing[@]} -gt 0 ]; then exit 1; fi
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
