// The figure of a tree window, as its Paint draws it.
#include "exporta.h"

#include "ambiente.h"
#include "quelvo.h"
#include "winmain.h"

SOpcoesFigura OpcoesDaJanela(const CQuelvoArvore& janela, bool fundo) {
    SOpcoesFigura o;
    RECT r;
    GetClientRect(janela.HWindow, &r);
    o.LarguraCliente = r.right - r.left;
    o.AlturaCliente = r.bottom - r.top;
    o.LarguraDesenho = janela.LarguraDesenho(o.LarguraCliente);
    o.Fundo = fundo;
    if (fundo && janela.Timbrado == 1 && Ambiente != nullptr && Ambiente->PermiteTimbrado == 1)
        o.Figura = GLFundo;
    return o;
}
