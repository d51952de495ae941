#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The texts of the resource scripts as a C++ table that lupdate reads.

The menus and the dialogs' captions are read from resources/*/*.rc at run time, where lupdate
cannot see them; shell/traducao/textos_recursos.cpp lists them with QT_TRANSLATE_NOOP, the menu
items under the context "Menu" (without the shortcuts after the tab) and the captions under
"Janela".

  scripts/textos_recursos.py             write the table
  scripts/textos_recursos.py --verifica  fail when the table is not the one the scripts give
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAIDA = os.path.join(ROOT, "shell", "traducao", "textos_recursos.cpp")
SCRIPTS = ["resources/menus/MENUMDI.rc", "resources/dialogs/FERRAMENTAS.rc",
           "resources/dialogs/SOBRE.rc"]
ITEM = re.compile(r'^\s*(POPUP|MENUITEM|CAPTION)\s+"((?:[^"\\]|\\.)*)"', re.M)


def textos():
    vistos = []
    for script in SCRIPTS:
        with open(os.path.join(ROOT, script), encoding="utf-8") as f:
            for tipo, texto in ITEM.findall(f.read()):
                contexto = "Janela" if tipo == "CAPTION" else "Menu"
                texto = texto.split("\\t")[0]
                if (contexto, texto) not in vistos:
                    vistos.append((contexto, texto))
    return vistos


def tabela():
    linhas = ["// SPDX-License-Identifier: GPL-3.0-or-later", "",
              "// Written by scripts/textos_recursos.py from the resource scripts: do not edit.",
              '#include "traducao.h"', "", "#include <QtGlobal>", "",
              "const STextoDeRecurso TextosDosRecursos[] = {"]
    for contexto, texto in textos():
        linhas.append(f'    {{"{contexto}", QT_TRANSLATE_NOOP("{contexto}", "{texto}")}},')
    linhas.append("};")
    linhas.append("const int QtdTextosDosRecursos =")
    linhas.append("    static_cast<int>(sizeof TextosDosRecursos / sizeof TextosDosRecursos[0]);")
    return "\n".join(linhas) + "\n"


def main():
    esperado = tabela()
    if "--verifica" in sys.argv[1:]:
        with open(SAIDA, encoding="utf-8") as f:
            if f.read() != esperado:
                print(f"{SAIDA} is not the table of the resource scripts: run "
                      "scripts/textos_recursos.py", file=sys.stderr)
                return 1
        return 0
    with open(SAIDA, "w", encoding="utf-8") as f:
        f.write(esperado)
    return 0


if __name__ == "__main__":
    sys.exit(main())
