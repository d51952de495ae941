#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The translations against the sources.

Fails when translations/quelvo_en.ts is not what lupdate makes of the sources (a text of the
sources missing, or an entry whose text the sources no longer have), when an entry is unfinished
or empty, when a translation drops or adds a %1/%d argument, or when a menu text with a mnemonic
lost it; and when the table of the resource scripts' texts is stale (scripts/textos_recursos.py).

  scripts/verifica_traducoes.py [LUPDATE]      check (LUPDATE: the path of Qt's lupdate)
  scripts/verifica_traducoes.py [LUPDATE] --atualiza   bring the .ts up to date with the sources
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS = os.path.join(ROOT, "translations", "quelvo_en.ts")
PASTAS = ["shell", "platform", "render", "model"]
ARGUMENTO = re.compile(r"%(?:\d+|[dcsi])")


def lupdate(exe, ts):
    subprocess.run([exe, "-silent", "-tr-function-alias", "translate+=Traduz", "-no-obsolete",
                    "-locations", "none", "-source-language", "pt_BR", "-target-language", "en",
                    *PASTAS, "-ts", ts], cwd=ROOT, check=True)


def defeitos_das_entradas(ts):
    defeitos = []
    for contexto in ET.parse(ts).getroot().findall("context"):
        nome = contexto.find("name").text
        for m in contexto.findall("message"):
            fonte = m.find("source").text or ""
            t = m.find("translation")
            texto = t.text or ""
            onde = f"{nome}: \"{fonte}\""
            if t.get("type") in ("unfinished", "obsolete", "vanished") or not texto:
                defeitos.append(f"{onde} has no English form")
                continue
            if sorted(ARGUMENTO.findall(fonte)) != sorted(ARGUMENTO.findall(texto)):
                defeitos.append(f"{onde}: the arguments differ in \"{texto}\"")
            if nome == "Menu" and ("&" in fonte) != ("&" in texto):
                defeitos.append(f"{onde}: the mnemonic is lost or added in \"{texto}\"")
    return defeitos


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    exe = args[0] if args else (shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    if "--atualiza" in sys.argv:
        lupdate(exe, TS)
        return 0
    defeitos = []
    if subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "textos_recursos.py"),
                       "--verifica"]).returncode != 0:
        defeitos.append("the table of the resource scripts' texts is stale")
    with tempfile.TemporaryDirectory() as pasta:
        copia = os.path.join(pasta, "quelvo_en.ts")
        shutil.copy(TS, copia)
        lupdate(exe, copia)
        with open(TS, encoding="utf-8") as a, open(copia, encoding="utf-8") as b:
            if a.read() != b.read():
                defeitos.append("translations/quelvo_en.ts is not the sources' list of texts: "
                                "run scripts/verifica_traducoes.py --atualiza and translate")
        defeitos += defeitos_das_entradas(copia)
    for d in defeitos:
        print(d, file=sys.stderr)
    return 1 if defeitos else 0


if __name__ == "__main__":
    sys.exit(main())
