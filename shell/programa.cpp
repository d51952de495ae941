// SPDX-License-Identifier: GPL-3.0-or-later

#include "programa.h"

#include "acessibilidade.h"
#include "aparencia.h"
#include "comparacao.h"
#include "figuras.h"
#include "idioma.h"
#include "instala.h"
#include "mostra_passos.h"
#include "sessoes.h"

#include <memory>

void MontaPrograma(TMyApp& app) {
    // One line a feature; the order is the order they are told of what happens.
    // The screen reader hears a step before the player paints it.
    app.Extensoes.push_back([](CMDIFrame& f) { return std::make_unique<CAcessibilidade>(f); });
    app.Extensoes.push_back([](CMDIFrame& f) { return std::make_unique<CComparacao>(f); });
    app.Extensoes.push_back([](CMDIFrame& f) { return std::make_unique<CMostraPassos>(f); });
    app.Extensoes.push_back([](CMDIFrame&) { return std::make_unique<CFiguras>(); });
    app.Extensoes.push_back([](CMDIFrame& f) { return std::make_unique<CSessoes>(f); });
    app.Extensoes.push_back([](CMDIFrame&) { return std::make_unique<CAparencia>(); });
    app.Extensoes.push_back([](CMDIFrame&) { return std::make_unique<CExercicios>(); });
    app.Extensoes.push_back([](CMDIFrame&) { return std::make_unique<CIdioma>(); });
}

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow) {
    TMyApp MyApp("Tree Quelvo", hInstance, hPrevInstance, lpCmdLine, nCmdShow);
    MontaPrograma(MyApp);
    MyApp.Run();
    // The pictures go with the application object, after the last window.
    return MyApp.Status;
}
