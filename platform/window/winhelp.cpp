// The help window: the program's help document, shown at its index in a browser window of
// the program.
#include "window_qt.h"

#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

QPointer<QTextBrowser>& Browser() {
    static QPointer<QTextBrowser> browser;
    return browser;
}

} // namespace

QWidget* HelpWindow() {
    return Browser().data();
}

BOOL WinHelp(HWND window, const char* /*file*/, UINT command, DWORD /*data*/) {
    QPointer<QTextBrowser>& browser = Browser();
    if (command == HELP_QUIT) {
        delete browser.data();
        return TRUE;
    }
    if (command != HELP_INDEX)
        return FALSE;
    if (!browser) {
        // A window of its own, like the platform's help engine, so the program stays usable.
        browser = new QTextBrowser;
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(QStringLiteral("Ajuda do Quelvo de Árvores"));
        browser->setOpenExternalLinks(true);
        browser->resize(640, 560);
        for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape),
                                        QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            auto* close = new QShortcut(key, browser);
            QObject::connect(close, &QShortcut::activated, browser, &QWidget::close);
        }
    }
    const QUrl index(QStringLiteral("qrc:/help/index.html"));
    browser->setSource(index);
    if (browser->document()->isEmpty())
        browser->setHtml(QStringLiteral("<h1>Ajuda</h1><p>O documento de ajuda não foi "
                                        "encontrado.</p>"));
    if (Element* e = ElementOf(window); e != nullptr && e->top)
        browser->move(e->top->window()->geometry().topLeft() + QPoint(40, 40));
    browser->show();
    browser->raise();
    return TRUE;
}
