// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started offscreen for a test: the application object, its full-screen frame
// with the toolbar and tree window 1, torn down after the test with a check that no drawing
// object or surface was left alive. Also the user's hands: typing into the entry field,
// clicking and moving over the toolbar, choosing menu items, sizing a tree window.
#pragma once

#include "ambiente.h"
#include "comandos.h"
#include "ferramen.h"
#include "mdiframe.h"
#include "programa.h"
#include "quelvo.h"
#include "tdialog.h"
#include "window_qt.h"

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMouseEvent>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quelvo_test {

// Runs what the event loop has pending: deferred paints, layouts, shows.
inline void Pump() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

inline COLORREF PixelOf(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// A pixel of a window's backing image, in client coordinates.
inline COLORREF Pixel(HWND window, int x, int y) {
    return PixelOf(ElementOf(window)->paint.image, x, y);
}

inline QImage Image(HWND window) {
    return ElementOf(window)->paint.image.copy();
}

// The keys of a tree in order, as a blank-separated text.
inline std::string InOrder(const CNo* node) {
    std::string out;
    std::vector<const CNo*> stack;
    while (node != nullptr || !stack.empty()) {
        while (node != nullptr) {
            stack.push_back(node);
            node = node->FilhoEsq;
        }
        node = stack.back();
        stack.pop_back();
        // Appended piece by piece: a temporary "" or " " + key trips GCC 12's -Wrestrict at -O3.
        if (!out.empty())
            out += ' ';
        out += std::to_string(node->Chave);
        node = node->FilhoDir;
    }
    return out;
}

class QuelvoApp : public ::testing::Test {
protected:
    void SetUp() override {
        objectsBefore_ = GdiLiveObjects();
        surfacesBefore_ = GdiLiveSurfaces();
        // Every test starts as the first start on a machine.
        QSettings().clear();
        static ModuleHandle instance{"quelvo", cm::Nomes};
        app = std::make_unique<TMyApp>("Tree Quelvo", &instance, nullptr, "", SW_SHOWNORMAL);
        MontaPrograma(*app);
        app->InitInstance();
        frame = dynamic_cast<CMDIFrame*>(app->MainWindow);
        ASSERT_NE(frame, nullptr);
        ferramentas = frame->Ferramentas;
        Pump();
    }

    void TearDown() override {
        if (QWidget* help = HelpWindow())
            delete help;
        app->ShutDown();
        app.reset(); // the pictures go with it
        Pump();
        EXPECT_EQ(GdiLiveObjects(), objectsBefore_) << "a drawing object was left alive";
        EXPECT_EQ(GdiLiveSurfaces(), surfacesBefore_) << "a surface was left alive";
    }

    // Between steps of a scenario only the two pictures may be alive.
    void ExpectOnlyPictures() const {
        const int pictures =
            (FiguraDeFundo() != nullptr ? 1 : 0) + (FiguraSobre() != nullptr ? 1 : 0);
        EXPECT_EQ(GdiLiveObjects(), objectsBefore_ + pictures);
        EXPECT_EQ(GdiLiveSurfaces(), surfacesBefore_);
    }

    // The open tree windows, in creation order.
    std::vector<CQuelvoArvore*> Janelas() const {
        std::vector<CQuelvoArvore*> out;
        for (TWindowsObject* child : frame->ChildList())
            if (auto* j = dynamic_cast<CQuelvoArvore*>(child))
                out.push_back(j);
        return out;
    }

    CQuelvoArvore* Ativa() const { return dynamic_cast<CQuelvoArvore*>(frame->ActiveChild); }

    HWND EntradaWindow() const { return ferramentas->Entrada->HWindow; }

    // Text set by the program, from UTF-8.
    void Escreve(const char* utf8) const {
        SetWindowText(EntradaWindow(), Cp1252FromUtf8(utf8).c_str());
    }

    // The entry field's text as it holds it (Windows-1252), read whole however long.
    std::string TextoInteiro() const {
        std::string texto(static_cast<std::size_t>(GetWindowTextLength(EntradaWindow())) + 1, '\0');
        texto.resize(static_cast<std::size_t>(
            GetWindowText(EntradaWindow(), texto.data(), static_cast<int>(texto.size()))));
        return texto;
    }

    // The entry field's text in UTF-8.
    std::string Texto() const {
        char buffer[1000];
        GetWindowText(EntradaWindow(), buffer, sizeof buffer);
        return Utf8FromCp1252(buffer);
    }

    void Mouse(HWND window, QEvent::Type type, int x, int y) const {
        QWidget* surface = ClientWidgetOf(window);
        const QPointF local(x, y);
        QMouseEvent event(type, local, surface->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                              ? Qt::NoButton
                              : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &event);
    }

    // A click on the toolbar's client area; the command it runs is over when this returns.
    void ClicaFerramenta(int x, int y) const {
        Mouse(ferramentas->HWindow, QEvent::MouseButtonPress, x, y);
        Mouse(ferramentas->HWindow, QEvent::MouseButtonRelease, x, y);
        Pump();
    }

    void Clica(CQuelvoArvore* janela, int x, int y) const {
        Mouse(janela->HWindow, QEvent::MouseButtonPress, x, y);
        Mouse(janela->HWindow, QEvent::MouseButtonRelease, x, y);
        Pump();
    }

    // Gives a tree window's client area the size w x h.
    void TamanhoCliente(CQuelvoArvore* janela, int w, int h) const {
        Pump();
        QWidget* outer = TopWidgetOf(janela->HWindow);
        QWidget* client = ClientWidgetOf(janela->HWindow);
        const int extraW = outer->width() - client->width();
        const int extraH = outer->height() - client->height();
        MoveWindow(janela->HWindow, 0, 0, w + extraW, h + extraH, TRUE);
        Pump();
    }

    // Runs a tree command on a window as the menu does when that window is active.
    void Comando(CQuelvoArvore* janela, UINT id) const {
        janela->RouteCommand(id);
        Pump();
    }

    std::unique_ptr<TMyApp> app;
    CMDIFrame* frame = nullptr;
    TFerramentas* ferramentas = nullptr;

private:
    int objectsBefore_ = 0;
    int surfacesBefore_ = 0;
};

} // namespace quelvo_test
