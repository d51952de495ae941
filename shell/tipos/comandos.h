// SPDX-License-Identifier: GPL-3.0-or-later

// Every command id of the menu and the toolbar, in one place. The menu resource
// (resources/menus/MENUMDI.rc) names its items by these names, which the program hands to the
// window layer with its module; the window layer's own ids (window list, tile, cascade, new
// child) are in platform/window/user.h and the resource names them CM_... as there.
#pragma once

#include "twindowsobject.h"

// name, id
#define QUELVO_COMANDOS(X)                                                                         \
    /* Operações. */                                                                             \
    X(Insere, 101)                                                                                 \
    X(Deleta, 102)                                                                                 \
    X(Busca, 103)                                                                                  \
    X(Sucessor, 104) /* rotation to the left about the marked node */                              \
    X(Anterior, 105) /* rotation to the right about the marked node */                             \
    X(Primeiro, 106) /* marks the node of the smallest key */                                      \
    X(Ultimo, 107)   /* marks the node of the largest key */                                       \
    X(EmTodas, 108)  /* the same keys into every tree window */                                    \
    X(TabelaCodigos, 109)                                                                          \
    X(MostraViolacao, 110)                                                                         \
    X(Desfazer, 111)                                                                               \
    X(Refazer, 112)                                                                                \
    X(GeraChaves, 113)                                                                             \
    X(DesfazerEmTodas, 281) /* the last EmTodas broadcast, undone in every window */               \
    /* Help and repaint. */                                                                        \
    X(Ajuda, 201)                                                                                  \
    X(Limpa, 202)                                                                                  \
    /* Tipos: the kind's command id is also the value of ArvoreSelecionada. */                     \
    X(Binaria, 203)                                                                                \
    X(VA, 204)                                                                                     \
    X(Heap, 205)                                                                                   \
    X(Prefix, 206)                                                                                 \
    X(BTree, 207)                                                                                  \
    /* The kinds after the first five, numbered in the menu's order. */                            \
    X(AVL, 270)                                                                                    \
    X(BMais, 271)                                                                                  \
    X(Splay, 272)                                                                                  \
    X(Treap, 273)                                                                                  \
    X(MantemChaves, 274) /* a kind change rebuilds the new tree from the window's keys */          \
    /* Configurações. */                                                                         \
    X(FatorLargura, 208)                                                                           \
    X(Timbrado, 209)                                                                               \
    X(AjustaLargura, 210)                                                                          \
    X(MostraPassos, 211)                                                                           \
    /* Configurações: the tree window's zoom. */                                                 \
    X(AjustaJanela, 360) /* the whole tree in the window */                                        \
    X(AumentaZoom, 361)                                                                            \
    X(DiminuiZoom, 362)                                                                            \
    X(Zoom100, 363)                                                                                \
    /* Configurações → Cores, → Tamanho das Chaves. */                                       \
    X(CoresPadrao, 340)                                                                            \
    X(CoresAltoContraste, 341)                                                                     \
    X(Tamanho100, 342)                                                                             \
    X(Tamanho125, 343)                                                                             \
    X(Tamanho150, 344)                                                                             \
    X(Tamanho200, 345)                                                                             \
    X(IdiomaPortugues, 370)                                                                        \
    X(IdiomaIngles, 371)                                                                           \
    /* Arquivo. */                                                                                 \
    X(Abrir, 220)                                                                                  \
    X(Salvar, 221)                                                                                 \
    X(SalvarComo, 222)                                                                             \
    X(ExportaFigura, 223)                                                                          \
    X(ExportaFiguraComFundo, 224)                                                                  \
    X(CopiaFigura, 225)                                                                            \
    X(SalvaSessao, 226)                                                                            \
    X(AbreSessao, 227)                                                                             \
    X(FechaJanela, 228)                                                                            \
    /* Arquivo: a playback's steps as documents, printing. */                                      \
    X(ExportaPassos, 300)                                                                          \
    X(Imprime, 301)                                                                                \
    X(VisualizaImpressao, 302)                                                                     \
    /* Ajuda. */                                                                                   \
    X(Sobre, 250)                                                                                  \
    /* Janelas. */                                                                                 \
    X(ComparaTipos, 260)                                                                           \
    X(EntradaDeDados, 280)                                                                         \
    /* Keyboard and screen reader. */                                                              \
    X(DescreveArvore, 350)                                                                         \
    /* Exercícios: 320 to 339. */                                                                 \
    X(NovoExercicio, 320)                                                                          \
    X(AbreCodigo, 321)                                                                             \
    X(FolhaParaImprimir, 322)

namespace cm {

#define QUELVO_CONSTANTE(nome, id) constexpr UINT nome = id;
QUELVO_COMANDOS(QUELVO_CONSTANTE)
#undef QUELVO_CONSTANTE

// The names the menu resource may use for the ids above.
inline constexpr CommandName Nomes[] = {
#define QUELVO_NOME(nome, id) {#nome, id},
    QUELVO_COMANDOS(QUELVO_NOME)
#undef QUELVO_NOME
};

// The commands that work on a tree window: off in the menu while no tree window is open. The
// kinds' commands (tipos_arvore.h) are too.
inline constexpr UINT DeArvore[] = {Insere,        Deleta,
                                    Busca,         Sucessor,
                                    Anterior,      Primeiro,
                                    Ultimo,        EmTodas,
                                    TabelaCodigos, MostraViolacao,
                                    Desfazer,      Refazer,
                                    GeraChaves,    Limpa,
                                    FatorLargura,  AjustaLargura,
                                    ExportaFigura, ExportaFiguraComFundo,
                                    CopiaFigura,   ExportaPassos,
                                    Imprime,       VisualizaImpressao,
                                    FechaJanela,   DescreveArvore,
                                    AjustaJanela,  AumentaZoom,
                                    DiminuiZoom,   Zoom100};

} // namespace cm
