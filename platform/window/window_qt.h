// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt side of the window layer: the screen element behind every HWND and the widgets that
// show it. The shell never includes this header; the layer's sources and the tests do (tests
// reach the widgets to type, click and choose menu items as a user would).
#pragma once

#include "command_name.h"
#include "gdi_qt.h"
#include "user.h"
#include "widgets.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class Element;
class TWindowsObject;
class QMdiArea;
class QMenuBar;
class SurfaceWidget;
class LimitedEdit;
class ScrollHost;

// ---- Menus ------------------------------------------------------------------------------------

class QAction;

struct MenuItem {
    UINT id = 0;
    std::string text; // Windows-1252
    UINT flags = 0;   // MF_CHECKED, MF_GRAYED, MF_SEPARATOR, MF_POPUP
    HMENU popup = nullptr;
    bool windowList = false;  // appended by the frame: the list of open children
    QPointer<QAction> action; // on screen, once a frame shows the menu
};

struct MenuHandle {
    ~MenuHandle();
    std::vector<MenuItem> items;
    HMENU parent = nullptr; // the menu this one is a popup of
    QPointer<QMenu> screen; // a popup's menu on screen
    // The top menu's: runs the command of an item the user chose.
    std::function<void(UINT)> choose;
};

// The menu read from a resource script, or null when there is none of that name. An item's
// command is a number, a CM_... id or one of `names`.
HMENU ParseMenuScript(const std::string& script, const std::string& name,
                      std::span<const CommandName> names = {});
// Puts `menu` on `bar`, one action per item, made once; `choose` runs a chosen item's command.
void ShowMenuBar(QMenuBar* bar, HMENU menu, std::function<void(UINT)> choose);
// Shows every item's text again in the language now installed (after a LanguageChange).
void RetranslateMenu(HMENU menu);
// Replaces the window-list items of `popup` with `list`, reusing the actions on screen.
void SetWindowList(HMENU popup, std::vector<MenuItem> list);
// The action on screen of the item with command `id`, or null.
QAction* MenuAction(HMENU menu, UINT id);

// ---- Dialog templates -------------------------------------------------------------------------

struct DialogItem {
    enum Kind { Edit, Icon, Control } kind = Control;
    std::string text; // Windows-1252: the icon's name for Icon
    int id = -1;
    std::string className; // Control: its window class, e.g. "BorShade"
    DWORD style = 0;
    int x = 0, y = 0, w = 0, h = 0; // dialog units
};

struct DialogTemplate {
    int x = 0, y = 0, w = 0, h = 0; // dialog units
    DWORD style = 0;
    std::string caption; // Windows-1252
    std::vector<DialogItem> items;
};

// The template read from a resource script; false when there is none of that name.
bool ParseDialogScript(const std::string& script, const std::string& name, DialogTemplate& out);
// The template `name` of the program's resources (":/dialogs/<NAME>.rc"); false when missing.
bool LoadDialogTemplate(const std::string& name, DialogTemplate& out);

// Two pixels per dialog unit, both ways.
constexpr int DialogUnit = 2;

// ---- Screen elements --------------------------------------------------------------------------

// The widgets on screen behind an element; each is null where the element has none.
struct ElementWidgets {
    QPointer<QWidget> top;
    QPointer<SurfaceWidget> surface; // the client area, showing the backing image
    QPointer<ScrollHost> scrollArea; // a window's: holds the surface as its viewport
    QPointer<LimitedEdit> edit;
    QPointer<QMdiArea> mdiArea; // the frame's client area
    QSize ClientSize() const;
    QWidget* ClientWidget() const;
};

// The backing image of an element's client area and the paint that is due on it.
class ClientPaint {
public:
    explicit ClientPaint(Element& element) : element_(element) { image.fill(Qt::white); }
    ~ClientPaint() { GdiReleaseImage(&image); }

    // Drawn outside painting: repainted on screen at once.
    void Damaged(const QRect& deviceRect);
    // Records a part to paint (the whole client area when null) and has the paint run soon.
    void Invalidate(const QRect* rect, bool erase);
    // Runs the due paint now, if any.
    void Flush();
    // BeginPaint's part: takes the due paint, erased first if asked, and a surface on the image.
    HDC Begin(PAINTSTRUCT& ps);
    // The client area has a new size: the image follows (keeping what overlaps), WM_SIZE is
    // sent and the uncovered part, or all of it for a class that redraws on resize, is
    // invalidated.
    void ClientResized(const QSize& size);

    QImage image{1, 1, QImage::Format_RGB32};
    long shownXPos = 0, shownYPos = 0; // scroller position the image shows
    bool painting = false;             // the paint event is running the owner's paint
    bool pending = false;              // a paint is due,
    bool pendingErase = false;         // erasing the background first
    QRegion dirty;                     // what the due paint covers

private:
    Element& element_;
    bool queued = false; // a Flush is on its way
    bool firstSize = true;
};

// A caption or an edit control's text as the program gave it and as it went on screen (without
// trailing blanks; line ends as paragraph breaks): it reads back exactly as given, a lone "\n"
// or "\r" included, until what is shown changes; then an edit control's line ends read "\r\n".
struct GivenText {
    QString given, shown;
};

// A dialog's controls from its template: the edit controls by id, and the items the dialog
// draws itself (icons, shaded panels).
struct DialogControls {
    std::map<int, QPointer<LimitedEdit>> edits;
    std::vector<DialogItem> drawnItems;
};

// What stands behind an HWND: the object it belongs to, its class and menu, and its parts.
class Element : public WindowHandle {
public:
    explicit Element(TWindowsObject* owner);
    ~Element() override;

    QImage* BackingImage() override { return &paint.image; }
    void Damaged(const QRect& deviceRect) override { paint.Damaged(deviceRect); }
    // Sends a message to the owner's dispatch table; false when nothing there takes it.
    bool Send(UINT message, WPARAM wParam, LPARAM lParam);
    QString Text() const;
    void SetText(const QString& given);

    TWindowsObject* owner; // null once the object is going away
    WNDCLASS windowClass;
    HMENU menu = nullptr;
    ElementWidgets widgets;
    ClientPaint paint;
    GivenText text;
    DialogControls dialog;
};

// The element behind `window`, or null for a window that does not exist (any more).
Element* ElementOf(HWND window);

// The client area of a window: shows the backing image and turns mouse and key input into
// messages for the owner.
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(Element* element, QWidget* parent);
    Element* element;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A window's client area with its scroll bars: Qt's scroll area, whose viewport is the surface.
// The wheel (Shift+wheel and a horizontal wheel across), the arrow keys, Page Up/Down and
// Home/End (Ctrl+Home/End: top and bottom) move the bars as in any Qt program; the bars tell
// the window's scroller, which repaints the view.
class ScrollHost : public QAbstractScrollArea {
public:
    ScrollHost(Element* element, QWidget* parent);
    Element* element;
    bool syncing = false; // the bars are being set from the scroller

protected:
    // The surface paints and takes the mouse and keys itself; only the wheel scrolls here.
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The scroller repaints: nothing is moved on screen by hand.
    void scrollContentsBy(int dx, int dy) override;
};

// The edit control: plain text with a limit on what the user types or pastes.
class LimitedEdit : public QPlainTextEdit {
public:
    explicit LimitedEdit(QWidget* parent);
    int limit = -1;        // characters, counting a line end as two; -1: none
    bool multiLine = true; // Enter starts a new line
    // Told when the limit refused something the user typed (0) or left pieces of a paste out
    // (how many); may be empty.
    std::function<void(int leftOut)> overflow;

    // The text as the control holds it, line ends as "\r\n".
    static int LengthOf(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters (line ends as two) of `text` fit in place of the selection.
    QString Fitting(const QString& text) const;
    // The longest start of `text` that fits and cuts no piece between blanks (space, tab, line
    // end); leftOut is set to the number of pieces that did not fit.
    QString FittingPieces(const QString& text, int* leftOut) const;
    void Overflow(int leftOut) const;
};

// Copies `s` into `text`, at most maxCount - 1 characters, terminated; returns the length.
int CopyText(const std::string& s, char* text, int maxCount);
// Asks the owner to close itself once the current event is over.
void PostClose(Element* element);

// Shows the element's caption and menu again in the language installed now.
void Retranslate(Element* element);

// A top-level window or MDI child frame whose close box asks the owner.
template <class Base>
class ClosedByOwner : public Base {
public:
    explicit ClosedByOwner(Element* e) : Base(nullptr), element(e) {}
    Element* element;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            Retranslate(element);
        Base::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        PostClose(element);
    }
};

// The frame's top-level widget.
using FrameWidget = ClosedByOwner<QMainWindow>;
// A top-level window that is not a frame.
using TopWidget = ClosedByOwner<QWidget>;

// An MDI child's frame. It remembers its last place while shown normally: Qt keeps the place
// of a minimised or maximised child to itself.
class ChildFrameWidget : public ClosedByOwner<QMdiSubWindow> {
public:
    explicit ChildFrameWidget(Element* element);
    // The geometry it had when last neither minimised nor maximised (its own while it is so).
    QRect NormalGeometry() const;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ShownNormally() const;
    void KeepNormalGeometry();
    QRect normal_;
};

// Every dialog's widget, modal or not.
class DialogWidget : public QDialog {
public:
    DialogWidget(Element* element, QWidget* parent, Qt::WindowFlags flags);
    Element* element;

    // Esc and the close box (through QDialog's closeEvent): the dialog's own Cancel decides.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
};

// The widget under which a window's element goes: the client widget of its parent, the
// frame's MDI area for an MDI child, or null for a top-level window.
QWidget* ParentClientWidget(TWindowsObject* object);
// The nearest widget a new top-level window should be owned by.
QWidget* OwnerWidget(TWindowsObject* object);
// Shows `window` now, or when `owner` is shown if it is not yet; `place` runs just before.
void ShowWithOwner(QWidget* window, QWidget* owner, std::function<void()> place);
// Dialog window flags: a caption without close box for a dialog without WS_SYSMENU.
Qt::WindowFlags DialogFlags(DWORD style, bool tool);

// ---- For tests --------------------------------------------------------------------------------

// The frame's MDI client area; null for another window.
QMdiArea* MdiAreaOf(HWND frame);
// Triggers the menu item `id` on screen, as a user choosing it would.
bool ChooseMenuItem(HWND frame, UINT id);
// The help window, when open.
QWidget* HelpWindow();
