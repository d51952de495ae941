// SPDX-License-Identifier: GPL-3.0-or-later

// Dialogs: real modal runs of templates, the input and file dialogs answered as a user would,
// templates and the edit control's limit.
#include "support/dialogos.h"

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
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using quelvo_test::Dialogos;

// Dialogs run here through blocking ExecDialog calls, with replies registered beforehand on a
// Dialogos object and taken up in order as dialogs appear. What a reply learns is copied into
// locals of the test, since the widget may be gone once the call returns. Input and file dialogs
// hand their result back through a buffer or string that belongs to the test, which is then
// compared for OK and for cancel. The last two tests look at a parsed dialog template and at an
// edit control bound to one, without a modal run.
void Pump() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Reports its own destruction through a flag outside the object, because the object can't be asked
// afterwards. The flag must outlive the dialog.
class Counted : public TDialog {
public:
    explicit Counted(bool* gone) : TDialog(nullptr, "SOBRE"), gone_(gone) {}
    ~Counted() override { *gone_ = true; }

private:
    bool* gone_;
};

class WindowDialogs : public ::testing::Test {
protected:
    void TearDown() override {
        // Closing work still waiting in the event queue has to finish before the modal check means
        // anything.
        Pump();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    TModule& module = *DefaultModule();
};

} // namespace

TEST_F(WindowDialogs, TemplateDialogRunsModallyAndEscCancels) {
    bool gone = false;
    QString title;
    QSize size;
    Dialogos usuario;
    usuario.Responde([&](QWidget* w) {
        title = w->windowTitle();
        size = w->size();
        // Only a key press is sent, with no release; the press alone must cancel the dialog.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &esc);
    });
    EXPECT_EQ(module.ExecDialog(new Counted(&gone)), IDCANCEL);
    // ExecDialog has deleted the dialog by the time it returns, so callers pass a new object and
    // must not delete it or use it again.
    EXPECT_TRUE(gone);
    EXPECT_EQ(title, QStringLiteral("Sobre o Quelvo"));
    EXPECT_EQ(size, QSize(400, 300));
}

TEST_F(WindowDialogs, InputDialogFillsTheBufferOnOkOnly) {
    // Six bytes hold five characters and the terminator. The starting text must appear in the
    // field.
    char buffer[6] = "ab";
    {
        Dialogos usuario;
        usuario.Responde([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Título"));
            EXPECT_EQ(d->labelText(), QStringLiteral("Pergunta ?"));
            EXPECT_TRUE(quelvo_test::Botoes(d).contains(QStringLiteral("&OK")));
            EXPECT_TRUE(quelvo_test::Botoes(d).contains(QStringLiteral("&Cancela")));
            QLineEdit* field = quelvo_test::CampoDe(d);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(), QStringLiteral("ab")) << "starts with the buffer";
            // Typing stops at the buffer's size.
            quelvo_test::Digita(field, QStringLiteral("çã1234"));
            // Six characters were typed and the last is refused. The limit counts Windows-1252
            // bytes, so each accented letter takes one: 2 + 3 = 5, plus the terminator. In UTF-8
            // the same text would need 7 bytes.
            EXPECT_EQ(field->text(), QStringLiteral("çã123"));
            quelvo_test::Ok(d);
        });
        const std::string title = Cp1252FromUtf8("Título");
        EXPECT_EQ(module.ExecDialog(new TInputDialog(nullptr, title.c_str(), "Pergunta ?", buffer,
                                                     sizeof buffer)),
                  IDOK);
        EXPECT_EQ(Utf8FromCp1252(buffer), "çã123");
    }
    // Both ways of cancelling type something first, so text that leaked into the buffer would
    // show. The buffer must still hold what the accepted run above left there.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancela");
        Dialogos usuario;
        usuario.Responde([esc](QWidget* w) {
            quelvo_test::Digita(quelvo_test::CampoDe(w), QStringLiteral("zz"));
            if (esc)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                quelvo_test::Cancela(w);
        });
        EXPECT_EQ(module.ExecDialog(new TInputDialog(nullptr, "t", "p", buffer, sizeof buffer)),
                  IDCANCEL);
        EXPECT_EQ(Utf8FromCp1252(buffer), "çã123");
    }
}

namespace {

// Files in a folder of their own; the process's working folder is another and stays so.
class FileDialogs : public WindowDialogs {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The files are empty; it is enough that they exist. Each one is closed when f goes out of
        // scope.
        for (const char* name : {"a.txt", "b.txt", "c.dat"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("proj.v2")));
        // Recorded before a dialog runs, to be compared in TearDown: browsing into another folder
        // must not move the process.
        workingFolder = QDir::currentPath();
    }
    void TearDown() override {
        EXPECT_EQ(QDir::currentPath(), workingFolder) << "the working folder never changes";
        // This override hides the base version, so the check for leftover modal widgets has to be
        // called explicitly.
        WindowDialogs::TearDown();
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    QString workingFolder;
};

} // namespace

TEST_F(FileDialogs, OpenShowsTextFilesAndTakesOnlyOneThatExists) {
    // The string is both input and output: it gives the starting folder and receives the chosen
    // path. It must stay alive while the dialog runs.
    std::string path = Cp1252FromQString(Path("a.txt"));
    Dialogos usuario;
    // Three replies are lined up for one ExecDialog call: the file dialog, the message box about
    // the missing name, and the file dialog once more.
    usuario.Responde([this](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Abrir Arquivo"));
        EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Arquivos de texto (*.txt)")});
        EXPECT_EQ(QDir(d->directory()), QDir(dir.path())) << "starts in the file's folder";
        quelvo_test::DigitaEConfirma(d, Path("missing.txt"));
    });
    // A name that is not there: the dialog says so and stays open.
    bool told = false;
    usuario.Responde([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        told = box->text().contains(QStringLiteral("missing.txt"));
        quelvo_test::Ok(box);
    });
    // The same dialog gets a second answer here, this time with a file made in SetUp, so the run
    // can end with OK.
    usuario.Responde([this](QWidget* w) { quelvo_test::DigitaEConfirma(w, Path("b.txt")); });
    EXPECT_EQ(module.ExecDialog(new TFileDialog(nullptr, SD_FILEOPEN, path)), IDOK);
    EXPECT_TRUE(told);
    EXPECT_EQ(path, Cp1252FromQString(Path("b.txt")));
}

TEST_F(FileDialogs, SaveOffersTheNameAndAPatternStartsInTheWorkingFolder) {
    // This file isn't among those SetUp makes, so accepting the name raises no question about
    // replacing one.
    std::string save = Cp1252FromQString(Path("SemNome.txt"));
    {
        Dialogos usuario;
        usuario.Responde([this](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Salvar Como"));
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(QDir(d->directory()), QDir(dir.path()));
            EXPECT_EQ(quelvo_test::CampoDe(d)->text(), QStringLiteral("SemNome.txt"));
            quelvo_test::Ok(d);
        });
        EXPECT_EQ(module.ExecDialog(new TFileDialog(nullptr, SD_FILESAVE, save)), IDOK);
        EXPECT_EQ(QString::fromStdString(save), Path("SemNome.txt"));
    }
    // A pattern carries no folder, so the dialog falls back to the working folder and offers no
    // name. After cancelling, the string still holds the pattern.
    std::string cancelled = "*.txt";
    Dialogos usuario;
    usuario.Responde([this](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(QDir(d->directory()), QDir(workingFolder));
        EXPECT_EQ(quelvo_test::CampoDe(d)->text(), QString());
        quelvo_test::Cancela(d);
    });
    EXPECT_EQ(module.ExecDialog(new TFileDialog(nullptr, SD_FILEOPEN, cancelled)), IDCANCEL);
    EXPECT_EQ(cancelled, "*.txt");
}

TEST_F(WindowDialogs, DialogScriptGivesPositionStyleCaptionAndControls) {
    DialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate("Ferramentas", t)); // names ignore case
    EXPECT_EQ(t.x, 4);
    EXPECT_EQ(t.y, 163);
    EXPECT_EQ(t.w, 208);
    EXPECT_EQ(t.h, 50);
    EXPECT_EQ(t.style, WS_VISIBLE | WS_CAPTION);
    EXPECT_EQ(t.caption, "Entrada de Dados");
    int icons = 0, shades = 0, edits = 0;
    for (const DialogItem& item : t.items) {
        // Each comparison adds 0 or 1, so the sums count the items of a kind without branching.
        icons += item.kind == DialogItem::Icon;
        shades += item.kind == DialogItem::Control && item.className == "BorShade";
        if (item.kind == DialogItem::Edit) {
            ++edits;
            EXPECT_EQ(item.id, 150);
            EXPECT_EQ(item.x, 2);
            EXPECT_EQ(item.y, 27);
            EXPECT_EQ(item.w, 205);
            EXPECT_EQ(item.h, 21);
            // Only this one bit is tested, since the style may carry others.
            EXPECT_TRUE(item.style & ES_MULTILINE);
        }
    }
    EXPECT_EQ(icons, 13);
    EXPECT_EQ(shades, 4);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(t.items.front().text, "INovo");
    EXPECT_FALSE(LoadDialogTemplate("NOPE", t));
}

TEST_F(WindowDialogs, EditControlOfATemplateIsBoundByIdAndLimitsTyping) {
    TDialog dialog(nullptr, "FERRAMENTAS");
    // Made before Create, so that creating the dialog can bind it to the template's edit item with
    // id 150. The size 6 includes the terminator, which leaves five characters for typing.
    auto* edit = new TEdit(&dialog, 150, 6);
    ASSERT_TRUE(dialog.Create());
    Pump();
    ASSERT_NE(edit->HWindow, nullptr);
    QPlainTextEdit* widget = EditWidgetOf(edit->HWindow);
    ASSERT_NE(widget, nullptr);
    for (QChar c : QStringLiteral("1234567")) {
        // The key code is 0 and only the text is filled in: the control must work from the
        // character the event carries.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &key);
    }
    char text[32];
    GetWindowText(edit->HWindow, text, sizeof text);
    // Seven keys were sent; the sixth and seventh were refused.
    EXPECT_STREQ(text, "12345");
    // Text set by the program isn't cut to the typing limit. The widget keeps a single newline,
    // while the length counts it as two characters again: 1 + 2 + 7 = 10.
    SetWindowText(edit->HWindow, "a\r\nbcdefgh");
    EXPECT_EQ(widget->toPlainText(), QStringLiteral("a\nbcdefgh"));
    EXPECT_EQ(GetWindowTextLength(edit->HWindow), 10);
}
