// SPDX-License-Identifier: GPL-3.0-or-later

// The colour scheme: every colour trees are drawn in, chosen from the display's colour count
// and from the user's choice of scheme, reached through the global Ambiente until the program
// ends. The scheme also carries the key size, which scales the boxes and their texts.
#pragma once

#include "gdi.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The default scheme is the palette of the display's colour count; the high-contrast scheme
// (for projectors and low vision) is the same on every display.
enum class EEsquema { Padrao, AltoContraste };

// The scheme's name as the settings and the command line write it ("padrao", "alto-contraste");
// nullopt for any other text.
std::optional<EEsquema> EsquemaDoNome(std::string_view nome);
const char* NomeDoEsquema(EEsquema esquema);

class CAmbiente {
public:
    // 16 or 20 colours (palette displays): the basic palette, no background picture; any other
    // count: the full palette, and the picture may be drawn. The high-contrast scheme has a
    // palette of its own and never the picture.
    explicit CAmbiente(int QtdCores, EEsquema PEsquema = EEsquema::Padrao, int PTamanho = 100);

    COLORREF CorBinariaF;
    COLORREF CorBinariaT;
    COLORREF CorVF;
    COLORREF CorVT;
    COLORREF CorAF;
    COLORREF CorAT;
    COLORREF CorHeapF; // set aside; heap nodes draw as binary nodes
    COLORREF CorHeapT;
    COLORREF CorPrefixFolhaF;
    COLORREF CorPrefixFolhaT;
    COLORREF CorPrefixNoF;
    COLORREF CorPrefixNoT;
    COLORREF CorBTreeF;
    COLORREF CorBTreeT;
    COLORREF CorFundo;
    std::int16_t PermiteTimbrado;
    COLORREF CorFundoEntrada;

    // What the high-contrast scheme draws on its own. In the default scheme every one of these
    // leaves the drawing as the surface's defaults make it: no pen, no font of the scheme's.
    EEsquema Esquema;
    int QtdCores;       // the count the scheme was made for, to make it again
    COLORREF CorAresta; // edges and the B+ tree's arrows
    int LarguraAresta;  // their pen's width at 100 %; 0: the surface's own pen
    COLORREF CorRotulo; // the prefix-code tree's "0" and "1"
    int AlturaRotulo;   // their font's height at 100 %; 0: the surface's own font
    int AlturaBTree;    // the B-tree's and the B+ tree's keys and separators, at 100 %
    // The key size in percent (100, 125, 150 or 200): boxes, rows and texts together.
    int Tamanho;

    bool operator==(const CAmbiente&) const = default;
};

// Null until the first shell window is set up; never reset.
extern CAmbiente* Ambiente;

// The creation step shared by the toolbar's and the frame's set-up: when Ambiente is still
// null, build it from the NUMCOLORS of a surface of `window`, in the scheme and key size chosen
// last (EscolheEsquema, EscolheTamanho).
void CriaAmbiente(HWND window);

// The user's choices. Each takes effect at once on the scheme when there is one (the same
// object, so every pointer to it stays good), else when CriaAmbiente makes it. A size that is
// not one of TamanhosDasChaves is taken as 100.
void EscolheEsquema(EEsquema Esquema);
void EscolheTamanho(int Tamanho);
EEsquema EsquemaEscolhido();
int TamanhoEscolhido();
inline constexpr int TamanhosDasChaves[] = {100, 125, 150, 200};

// A length of the node drawing (box, row, font, offset) at the key size: v itself at 100 % and
// while there is no scheme, so that the layout at 100 % is exactly the one in whole pixels.
// Rounded to the nearest pixel otherwise.
inline int Escala(int v) {
    if (Ambiente == nullptr || Ambiente->Tamanho == 100)
        return v;
    const int p = v * Ambiente->Tamanho;
    return (p >= 0 ? p + 50 : p - 50) / 100;
}

// The font height of a B-tree's (and a B+ tree's) keys at the key size.
inline int AlturaDaBTree() {
    return Escala(Ambiente != nullptr ? Ambiente->AlturaBTree : 14);
}

// Draws in another scheme for as long as it lives (an export in the scheme the user asked
// for), the key size kept; then the scheme as it was. Ambiente must exist.
class CEsquemaTemporario {
public:
    explicit CEsquemaTemporario(EEsquema Esquema);
    ~CEsquemaTemporario();
    CEsquemaTemporario(const CEsquemaTemporario&) = delete;
    CEsquemaTemporario& operator=(const CEsquemaTemporario&) = delete;

private:
    CAmbiente Anterior;
};
