// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: the program's help document, shown at its index in a browser window of
// the program.
#include "window_qt.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Esc and Ctrl+W close the help window, ahead of the frame's shortcuts of the same keys.
class HelpBrowser : public QTextBrowser {
protected:
    static bool Closes(const QKeyEvent* key) {
        return key->matches(QKeySequence::Cancel) || key->matches(QKeySequence::Close) ||
               (key->key() == Qt::Key_W && key->modifiers() == Qt::ControlModifier);
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && Closes(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QTextBrowser::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (Closes(event)) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

QPointer<QTextBrowser> browser;
QString language;

// The index in the language chosen, or the Portuguese one when that language has none.
QUrl Index() {
    const QString traduzido = QStringLiteral(":/help/%1/index.html").arg(language);
    if (!language.isEmpty() && QFile::exists(traduzido))
        return QUrl(QStringLiteral("qrc") + traduzido);
    return QUrl(QStringLiteral("qrc:/help/index.html"));
}

void ShowIndex() {
    browser->setWindowTitle(QCoreApplication::translate("Ajuda", "Ajuda do Quelvo de Árvores"));
    browser->setSource(Index());
    if (browser->document()->isEmpty())
        browser->setHtml(QCoreApplication::translate(
            "Ajuda", "<h1>Ajuda</h1><p>O documento de ajuda não foi encontrado.</p>"));
}

} // namespace

QWidget* HelpWindow() {
    return browser.data();
}

BOOL WinHelp(HWND window, const char* /*file*/, UINT command, DWORD /*data*/) {
    if (command == HELP_QUIT) {
        delete browser.data();
        return TRUE;
    }
    if (command != HELP_INDEX)
        return FALSE;
    if (!browser) {
        // A window of its own, like the platform's help engine, so the program stays usable.
        browser = new HelpBrowser;
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setOpenExternalLinks(true);
        browser->resize(640, 560);
    }
    ShowIndex();
    if (Element* e = ElementOf(window); e != nullptr && e->widgets.top)
        browser->move(e->widgets.top->window()->geometry().topLeft() + QPoint(40, 40));
    browser->show();
    browser->raise();
    return TRUE;
}

void SetHelpLanguage(const std::string& chosen) {
    language = chosen == "pt" ? QString() : QString::fromStdString(chosen);
    if (browser)
        ShowIndex();
}
