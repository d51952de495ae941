// Dialogs: the answerer hook, real modal runs, the input and file dialogs, templates and the
// edit control's limit.
#include "tdialog.h"
#include "tedit.h"
#include "tfiledialog.h"
#include "tinputdialog.h"
#include "window_qt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Answers dialogs in two ways. An answerer set with SetDialogAnswerer decides ExecDialog's result
// without a window, while WhenModal queues an action that runs inside the real modal loop and
// works the dialog's child widgets, found by control id. Either has to be in place before
// ExecDialog is called, since that call returns only with the result. The answerer outlasts the
// call, so the fixture clears it after each test. The last two tests check a loaded template and
// an edit control without a modal run.
void Pump() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Runs `act` on the modal dialog once its loop is running.
void WhenModal(std::function<void(QWidget*)> act) {
    // A timer of 0 fires only when an event loop runs, and the next one to run is the dialog's own
    // inside ExecDialog. The action is captured by value because WhenModal has returned by then.
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

// Looks the child up by its object name, which is the control id in decimal, and by its type. The
// result is null when either does not match.
template <class T> T* Find(QWidget* w, int id) {
    return w->findChild<T*>(QString::number(id));
}

// Gathers the texts of labels first and push buttons after them, with the & of a shortcut left in.
// Callers only ask whether a text is present, so the order does not matter to them.
QStringList Labels(QWidget* w) {
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    for (QPushButton* b : w->findChildren<QPushButton*>())
        out << b->text();
    return out;
}

class Counted : public TDialog {
public:
    // The pointer must stay valid until the dialog is deleted, because the destructor sets the
    // flag through it.
    explicit Counted(bool* gone) : TDialog(nullptr, "SOBRE"), gone_(gone) {}
    ~Counted() override { *gone_ = true; }

private:
    bool* gone_;
};

class WindowDialogs : public ::testing::Test {
protected:
    void TearDown() override {
        // An answerer left in place would answer the next test's dialogs without a window, and it
        // may hold references to locals of a test that has ended.
        SetDialogAnswerer({});
        Pump();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    TModule& module = *DefaultModule();
};

} // namespace

TEST_F(WindowDialogs, AnswererDecidesAndTheDialogIsDeletedAfterwards) {
    bool gone = false;
    // Starts as true, so finding it false also proves that the answerer was called.
    bool hadWindow = true;
    SetDialogAnswerer([&](TDialog& d) {
        hadWindow = d.HWindow != nullptr;
        return IDOK;
    });
    EXPECT_EQ(module.ExecDialog(new Counted(&gone)), IDOK);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(hadWindow) << "no window unless the answerer makes one";

    // Reset, so that the second run has to delete its own dialog to pass.
    gone = false;
    SetDialogAnswerer([](TDialog&) { return IDCANCEL; });
    EXPECT_EQ(module.ExecDialog(new Counted(&gone)), IDCANCEL);
    EXPECT_TRUE(gone);
}

TEST_F(WindowDialogs, TemplateDialogRunsModallyAndEscCancels) {
    bool gone = false;
    QString title;
    QSize size;
    WhenModal([&](QWidget* w) {
        // Taken while the dialog exists; it is deleted before ExecDialog returns.
        title = w->windowTitle();
        size = w->size();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key directly to the dialog, whichever widget has the focus.
        QCoreApplication::sendEvent(w, &esc);
    });
    EXPECT_EQ(module.ExecDialog(new Counted(&gone)), IDCANCEL);
    EXPECT_TRUE(gone);
    EXPECT_EQ(title, QStringLiteral("Sobre o Quelvo"));
    EXPECT_EQ(size, QSize(388, 298));
}

TEST_F(WindowDialogs, InputDialogFillsTheBufferOnOkOnly) {
    char buffer[6] = "ab";
    WhenModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Título"));
        EXPECT_TRUE(Labels(w).contains(QStringLiteral("Pergunta ?")));
        EXPECT_TRUE(Labels(w).contains(QStringLiteral("&OK")));
        EXPECT_TRUE(Labels(w).contains(QStringLiteral("&Cancela")));
        auto* field = Find<QLineEdit>(w, ID_INPUTTEXT);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), QStringLiteral("ab")) << "starts with the buffer";
        // The six byte buffer less one for the closing zero.
        EXPECT_EQ(field->maxLength(), 5);
        // Four characters, and four bytes in code page 1252, so they fit with the closing zero;
        // the accented ones test the conversion on the way back.
        field->setText(QStringLiteral("çã12"));
        Find<QPushButton>(w, IDOK)->click();
    });
    const std::string title = Cp1252FromUtf8("Título");
    EXPECT_EQ(module.ExecDialog(
                  new TInputDialog(nullptr, title.c_str(), "Pergunta ?", buffer, sizeof buffer)),
              IDOK);
    EXPECT_EQ(Utf8FromCp1252(buffer), "çã12");

    // Cancelling must leave the text that the accepted run above put in the buffer.
    WhenModal([](QWidget* w) {
        Find<QLineEdit>(w, ID_INPUTTEXT)->setText(QStringLiteral("zz"));
        Find<QPushButton>(w, IDCANCEL)->click();
    });
    EXPECT_EQ(module.ExecDialog(new TInputDialog(nullptr, "t", "p", buffer, sizeof buffer)),
              IDCANCEL);
    EXPECT_EQ(Utf8FromCp1252(buffer), "çã12");
}

TEST_F(WindowDialogs, FileDialogListsTextFilesAndReturnsTheChosenPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.txt", "b.txt", "c.dat"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // The working folder belongs to the whole process, so it is noted here and put back at the
    // end.
    const QString keep = QDir::currentPath();
    // The patterns and names below carry no folder, so the dialog resolves them against this one.
    QDir::setCurrent(dir.path());

    std::string path = "*.txt";
    WhenModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Abrir Arquivo"));
        for (const char* text :
             {"&Nome:", "Diretório:", "&Arquivos:", "&Diretórios:", "&OK", "&Cancela"})
            EXPECT_TRUE(Labels(w).contains(QString::fromUtf8(text))) << text;
        auto* files = Find<QListWidget>(w, ID_FLIST);
        QStringList names;
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        // An exact comparison: c.dat must be filtered out and the names must come in this order.
        EXPECT_EQ(names, (QStringList{"a.txt", "b.txt"}));
        auto* dirs = Find<QListWidget>(w, ID_DLIST);
        QStringList dnames;
        for (int i = 0; i < dirs->count(); ++i)
            dnames << dirs->item(i)->text();
        // Folders are listed in brackets. Only presence is checked, so the list may hold other
        // entries.
        EXPECT_TRUE(dnames.contains(QStringLiteral("[sub]")));
        EXPECT_TRUE(dnames.contains(QStringLiteral("[..]")));
        // A file that is not there cannot be opened: the dialog stays.
        auto* name = Find<QLineEdit>(w, ID_FNAME);
        name->setText(QStringLiteral("missing.txt"));
        Find<QPushButton>(w, IDOK)->click();
        // The click is handled before click() returns, so a dialog that had accepted the missing
        // name would already be closed here.
        EXPECT_TRUE(w->isVisible());
        name->setText(QStringLiteral("b.txt"));
        Find<QPushButton>(w, IDOK)->click();
    });
    EXPECT_EQ(module.ExecDialog(new TFileDialog(nullptr, SD_FILEOPEN, path)), IDOK);
    // Only a bare name was typed, yet the caller gets the full path.
    EXPECT_EQ(QString::fromStdString(path), QDir(dir.path()).absoluteFilePath("b.txt"));

    // For saving, the name need not exist: no file called this was created above.
    std::string save = "SemNome.txt";
    WhenModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Salvar Como"));
        EXPECT_EQ(Find<QLineEdit>(w, ID_FNAME)->text(), QStringLiteral("SemNome.txt"));
        Find<QPushButton>(w, IDOK)->click();
    });
    EXPECT_EQ(module.ExecDialog(new TFileDialog(nullptr, SD_FILESAVE, save)), IDOK);
    EXPECT_EQ(QString::fromStdString(save), QDir(dir.path()).absoluteFilePath("SemNome.txt"));

    std::string cancelled = "*.txt";
    WhenModal([](QWidget* w) { Find<QPushButton>(w, IDCANCEL)->click(); });
    EXPECT_EQ(module.ExecDialog(new TFileDialog(nullptr, SD_FILEOPEN, cancelled)), IDCANCEL);
    EXPECT_EQ(cancelled, "*.txt");
    // Put back before the temporary folder is removed at the end of the scope, so the process does
    // not stand in a deleted folder.
    QDir::setCurrent(keep);
}

TEST_F(WindowDialogs, DialogScriptGivesPositionStyleCaptionAndControls) {
    DialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate("Ferramentas", t)); // names ignore case
    EXPECT_EQ(t.x, 4);
    EXPECT_EQ(t.y, 163);
    EXPECT_EQ(t.w, 208);
    EXPECT_EQ(t.h, 50);
    // Compared for equality, so an extra style bit fails the test as much as a missing one.
    EXPECT_EQ(t.style, WS_VISIBLE | WS_CAPTION);
    EXPECT_EQ(t.caption, "Entrada de Dados");
    int icons = 0, shades = 0, edits = 0;
    for (const DialogItem& item : t.items) {
        icons += item.kind == DialogItem::Icon;
        shades += item.kind == DialogItem::Control && item.className == "BorShade";
        // The count of 1 below shows that these checks ran exactly once.
        if (item.kind == DialogItem::Edit) {
            ++edits;
            EXPECT_EQ(item.id, 150);
            EXPECT_EQ(item.x, 2);
            EXPECT_EQ(item.y, 27);
            EXPECT_EQ(item.w, 205);
            EXPECT_EQ(item.h, 21);
            EXPECT_TRUE(item.style & ES_MULTILINE);
        }
    }
    EXPECT_EQ(icons, 13);
    EXPECT_EQ(shades, 4);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(t.items.front().text, "INovo");
    // An unknown name is reported by the return value.
    EXPECT_FALSE(LoadDialogTemplate("NOPE", t));
}

TEST_F(WindowDialogs, EditControlOfATemplateIsBoundByIdAndLimitsTyping) {
    TDialog dialog(nullptr, "FERRAMENTAS");
    // Attached to the dialog before Create, which then binds it to control 150. A size of 6 leaves
    // room for five typed characters.
    auto* edit = new TEdit(&dialog, 150, 6);
    ASSERT_TRUE(dialog.Create());
    Pump();
    ASSERT_NE(edit->HWindow, nullptr);
    QPlainTextEdit* widget = EditWidgetOf(edit->HWindow);
    ASSERT_NE(widget, nullptr);
    for (QChar c : QStringLiteral("1234567")) {
        // One event per character, with the text carrying the character and no real key code.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &key);
    }
    char text[32];
    GetWindowText(edit->HWindow, text, sizeof text);
    // Seven characters were sent, and the last two were refused.
    EXPECT_STREQ(text, "12345");
    SetWindowText(edit->HWindow, "a\r\nbcdefgh");
    EXPECT_EQ(widget->toPlainText(), QStringLiteral("a\nbcdefgh"));
    // Nine characters in the widget, but ten here, since the line break counts as carriage return
    // and line feed. Text set by the program may pass the typing limit.
    EXPECT_EQ(GetWindowTextLength(edit->HWindow), 10);
}
