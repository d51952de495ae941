// SPDX-License-Identifier: GPL-3.0-or-later

#include "passos.h"

// Maps each kind of step to a fixed text identifier, the one quoted beside each enumerator in
// EPasso. The result is a string literal, so callers need not free it and may keep it.
const char* IdentificadorDoPasso(EPasso tipo) {
    // There is no default label, so a compiler that checks switches over enums can report an
    // enumerator added to EPasso without a case here.
    switch (tipo) {
    case EPasso::Compara:
        return "compara";
    case EPasso::Liga:
        return "liga";
    case EPasso::Recolore:
        return "recolore";
    case EPasso::RotacionaEsq:
        return "rotaciona-esq";
    case EPasso::RotacionaDir:
        return "rotaciona-dir";
    case EPasso::Troca:
        return "troca";
    case EPasso::Substitui:
        return "substitui";
    case EPasso::Remove:
        return "remove";
    case EPasso::Encontrado:
        return "encontrado";
    case EPasso::Ausente:
        return "ausente";
    case EPasso::Divide:
        return "divide";
    case EPasso::InsereFolha:
        return "insere-folha";
    case EPasso::RemoveFolha:
        return "remove-folha";
    case EPasso::EmprestaEsq:
        return "empresta-esq";
    case EPasso::EmprestaDir:
        return "empresta-dir";
    case EPasso::Junta:
        return "junta";
    case EPasso::Raiz:
        return "raiz";
    case EPasso::Conta:
        return "conta";
    case EPasso::Une:
        return "une";
    case EPasso::Fator:
        return "fator";
    case EPasso::Para:
        return "para";
    case EPasso::Zig:
        return "zig";
    case EPasso::ZigZig:
        return "zig-zig";
    case EPasso::ZigZag:
        return "zig-zag";
    // B+ tree
    case EPasso::SegueFolha:
        return "segue-folha";

    case EPasso::Continua:
        return "continua";
    case EPasso::Termina:
        return "termina";
    case EPasso::Sucessor:
        return "sucessor";
    case EPasso::PoucasChaves:
        return "poucas-chaves";
    case EPasso::Codigos:
        return "codigos";
    case EPasso::Falta:
        return "falta";
    case EPasso::DesceExtremo:
        return "desce-extremo";
    case EPasso::Extremo:
        return "extremo";
    }
    // Reached only when the value matches no case, such as an integer cast to EPasso beyond its
    // last enumerator; the caller still gets a printable string instead of null.
    return "?";
}
