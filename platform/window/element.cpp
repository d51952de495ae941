// SPDX-License-Identifier: GPL-3.0-or-later

// Screen elements: the widgets behind each HWND, the backing image of every client area, the
// paint cycle, and the window-manager services that work on an HWND.
#include "window_qt.h"

#include "tapplication.h"
#include "tdialog.h"
#include "twindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// Kept as handles: a stale HWND is only compared, never cast, until it is known to be live.
std::unordered_set<const WindowHandle*>& LiveElements() {
    // Built on the first call, so the set exists before any element registers in it.
    static std::unordered_set<const WindowHandle*> live;
    return live;
}

// x goes in the low 16 bits and y in the next 16. The WORD casts keep the sign of a negative x out
// of y's half: (-1, 2) packs as 0x0002FFFF.
LPARAM PackPoint(int x, int y) {
    return static_cast<LPARAM>(static_cast<WORD>(x)) |
           (static_cast<LPARAM>(static_cast<WORD>(y)) << 16);
}

// The backing image holds device pixels; the client area is measured in logical ones.
QSize LogicalSize(const QImage& image) {
    return image.deviceIndependentSize().toSize();
}

QRect ClientRectOf(const QImage& image) {
    return QRect(QPoint(0, 0), LogicalSize(image));
}

// Rounds outward, so a logical pixel that is only partly covered is included: at ratio 2, device x
// 3 with width 2 spans 1.5 to 2.5 and becomes x 1 with width 2.
QRect LogicalRect(const QRect& device, qreal ratio) {
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
}

void FillImage(QImage& image, const QRect& rect, COLORREF colour) {
    if (rect.isEmpty())
        return;
    // Comes before the painter below is opened, because Qt lets only one painter be active on an
    // image at a time.
    GdiReleaseImage(&image);
    QPainter p(&image);
    p.fillRect(rect, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
}

// Line ends: the control's text reads them as "\r\n"; on screen they are paragraph breaks.
QString ToControlText(QString text) {
    // Both separators become "\n" first, so that one replacement then widens all breaks. The text
    // must not hold "\r\n" already, or it would come out as "\r\r\n".
    text.replace(QChar::LineSeparator, QChar('\n'));
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

QString FromControlText(QString text) {
    // The pairs go first: replacing a lone "\r" before them would make two breaks out of each
    // "\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

// Gives 0 for a key that is not passed on as WM_KEYDOWN; keyPressEvent then leaves it to Qt.
WORD VirtualKey(int key) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    if (key == Qt::Key_Escape)
        return VK_ESCAPE;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return VK_RETURN;
    // Qt's codes for digits and letters are their ASCII values, and so are the Windows virtual
    // keys, so they pass unchanged.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<WORD>(key);
    return 0;
}

} // namespace

// ---- Element ----------------------------------------------------------------------------------

Element::Element(TWindowsObject* o) : owner(o), paint(*this) {
    // From here until the destructor, ElementOf accepts this address as a window handle.
    LiveElements().insert(this);
}

Element::~Element() {
    // Unregistered and disowned before the widgets go: their destruction can still deliver events,
    // and by then ElementOf no longer finds this element and Send returns false.
    LiveElements().erase(this);
    owner = nullptr;
    delete widgets.top.data();
}

// Null for a null handle or a destroyed element. The services further down rely on this to turn
// such handles away.
Element* ElementOf(HWND window) {
    return LiveElements().count(window) != 0 ? static_cast<Element*>(window) : nullptr;
}

// The result tells whether the owner took the message; Flush does a default paint when it did not.
// An element without an owner takes nothing.
bool Element::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    if (owner == nullptr)
        return false;
    TMessage msg;
    msg.Message = message;
    msg.WParam = wParam;
    msg.LParam = lParam;
    return owner->DispatchAMessage(message, msg);
}

QString Element::Text() const {
    if (widgets.edit) {
        // The raw text: toPlainText would turn a no-break space into a blank.
        const QString shown = widgets.edit->document()->toRawText();
        // While the control still shows what SetText left there, the program gets its own string
        // back unchanged. Once the user has edited it, the text is rebuilt from the screen with
        // "\r\n" line ends.
        return shown == text.shown ? text.given : ToControlText(shown);
    }
    // The same comparison for a caption: the title on screen may be trimmed and translated, but
    // the program reads back the string it set.
    if (widgets.top)
        return widgets.top->windowTitle() == text.shown ? text.given : widgets.top->windowTitle();
    return {};
}

void Element::SetText(const QString& given) {
    if (widgets.edit) {
        widgets.edit->setPlainText(FromControlText(given));
        // The shown text is read back from the document, not copied from `given`, because Text
        // compares it with toRawText, where line ends are paragraph separators.
        text = {given, widgets.edit->document()->toRawText()};
        return;
    }
    if (widgets.top) {
        // A caption's trailing blanks are the program's, not the screen's: a maximised MDI
        // child's title would otherwise end in "(4) ]".
        qsizetype end = given.size();
        while (end > 0 && given[end - 1] == QChar(' '))
            --end;
        // The caption on screen in the language chosen; the program reads back its own.
        const QByteArray fonte = given.left(end).toUtf8();
        // `given` keeps the full string, trailing blanks included. A caption without a translation
        // comes back from translate as it went in.
        text = {given, QCoreApplication::translate("Janela", fonte.constData())};
        widgets.top->setWindowTitle(text.shown);
    }
}

void Retranslate(Element* element) {
    if (element == nullptr)
        return;
    // An edit control is passed over, since setting its text again would discard what the user
    // typed. A caption is set from `given`, not from the title on screen, so each change of
    // language starts from the source text; one never set is left alone.
    if (element->widgets.top && !element->widgets.edit && !element->text.given.isNull())
        element->SetText(element->text.given);
    RetranslateMenu(element->menu);
}

// Without any client widget the result is an invalid QSize, -1 by -1.
QSize ElementWidgets::ClientSize() const {
    const QWidget* client = ClientWidget();
    return client != nullptr ? client->size() : QSize();
}

// The first widget present wins, so the order matters: a surface, then the MDI area, then the edit
// control. An element with none of these uses its top widget as its client area.
QWidget* ElementWidgets::ClientWidget() const {
    if (surface)
        return surface.data();
    if (mdiArea)
        return mdiArea.data();
    if (edit)
        return edit.data();
    return top.data();
}

void ClientPaint::Damaged(const QRect& deviceRect) {
    // Drawing through a surface from GetDC, outside painting: on screen before the drawing
    // call returns, so that a button pressed before a long command shows while it runs.
    SurfaceWidget* surface = element_.widgets.surface;
    if (surface == nullptr)
        return;
    const QRect r = LogicalRect(deviceRect, image.devicePixelRatio());
    // While paintEvent runs, repaint would enter it again, so the area is only scheduled. A hidden
    // surface has nothing to show at once either.
    if (painting || !surface->isVisible())
        surface->update(r);
    else
        surface->repaint(r);
}

void ClientPaint::Invalidate(const QRect* rect, bool erase) {
    SurfaceWidget* surface = element_.widgets.surface;
    if (surface == nullptr)
        return;
    // No rectangle means the whole client area; one that reaches outside is cut to it.
    const QRect r = (rect != nullptr ? *rect : ClientRectOf(image)) & ClientRectOf(image);
    // An empty rectangle asks for no paint, but when one is already pending the call goes on, so
    // that its erase flag still counts.
    if (r.isEmpty() && !pending)
        return;
    dirty |= r;
    pending = true;
    pendingErase = pendingErase || erase;
    // At most one Flush waits in the event queue. Further calls before it runs only add to `dirty`
    // and `pendingErase`, so many invalidations end in one WM_PAINT.
    if (!queued) {
        queued = true;
        QMetaObject::invokeMethod(
            surface,
            [this] {
                // Reset before the Flush, so that an Invalidate made while painting can queue the
                // next one.
                queued = false;
                Flush();
            },
            Qt::QueuedConnection);
    }
    // The paint event this schedules flushes as well. Whichever comes first clears `pending`, and
    // the other finds nothing to do.
    surface->update();
}

void ClientPaint::Flush() {
    if (!pending || element_.owner == nullptr)
        return;
    // An owner that does not take WM_PAINT still gets its background erased and the pending state
    // cleared by the pair below. That state is cleared in Begin, not here, so a handler that never
    // calls BeginPaint is sent WM_PAINT again at the next Flush.
    if (!element_.Send(WM_PAINT, 0, 0)) {
        PAINTSTRUCT ps;
        BeginPaint(&element_, &ps);
        EndPaint(&element_, &ps);
    }
}

HDC ClientPaint::Begin(PAINTSTRUCT& ps) {
    // Taken before `dirty` is emptied below, as rcPaint is made from it.
    const QRect r = dirty.boundingRect();
    // Erased part by part: pixels inside the bounding rectangle but outside the dirty region keep
    // their contents.
    if (pendingErase)
        for (const QRect& part : dirty)
            FillImage(image, part, element_.windowClass.background);
    // Cleared before the program draws, so that what it invalidates during the paint is kept for
    // the next one and not lost at the end of this one.
    pending = false;
    pendingErase = false;
    dirty = QRegion();
    // The background has been filled above when that was asked for, so the program has nothing
    // left to erase.
    ps.fErase = FALSE;
    ps.rcPaint.left = static_cast<std::int16_t>(r.left());
    ps.rcPaint.top = static_cast<std::int16_t>(r.top());
    // RECT excludes its right edge while QRect::right() is the last pixel inside: left 0 with
    // width 10 gives right() 9 and so 10 here. An empty area gets right equal to left.
    ps.rcPaint.right = static_cast<std::int16_t>(r.isEmpty() ? r.left() : r.right() + 1);
    ps.rcPaint.bottom = static_cast<std::int16_t>(r.isEmpty() ? r.top() : r.bottom() + 1);
    // Drawn by the paint: shown when the paint is over.
    ps.hdc = CreateDCOnImage(&image, [this](const QRect& d) {
        if (SurfaceWidget* surface = element_.widgets.surface)
            surface->update(LogicalRect(d, image.devicePixelRatio()));
    });
    return ps.hdc;
}

void ClientPaint::ClientResized(const QSize& size) {
    const QSize old = LogicalSize(image);
    // At least one pixel each way, so that the image is never null, even for a collapsed window.
    const QSize next(std::max(size.width(), 1), std::max(size.height(), 1));
    const SurfaceWidget* surface = element_.widgets.surface;
    const qreal ratio = surface != nullptr ? surface->devicePixelRatioF() : 1.0;
    const bool newRatio = ratio != image.devicePixelRatio();
    if (next != old || newRatio) {
        // Done while the old image is still in place, before it is read below and replaced.
        GdiReleaseImage(&image);
        // Sized in device pixels: a client area of 200 by 100 at ratio 1.5 takes 300 by 150. The
        // format has the depth of 32 that WritesMasks needs for writing text straight into the
        // image.
        QImage fresh((QSizeF(next) * ratio).toSize(), QImage::Format_RGB32);
        fresh.setDevicePixelRatio(ratio);
        fresh.fill(Qt::white);
        // At the same ratio the old contents stay at the top left, and only uncovered parts need
        // painting. At another ratio they are not carried over, and the whole area is invalidated
        // below.
        if (!newRatio) {
            QPainter p(&fresh);
            p.drawImage(0, 0, image);
        }
        image = fresh;
    }
    if (newRatio && element_.owner != nullptr && !firstSize) {
        // Another screen or scale: everything is drawn again at the new detail.
        Invalidate(nullptr, true);
    }
    if (element_.owner == nullptr)
        return;
    if (next != old || firstSize) {
        const auto style = element_.windowClass.style;
        // The window class decides: with CS_HREDRAW a change of width repaints everything, with
        // CS_VREDRAW a change of height does. The first size always does.
        const bool redrawAll = firstSize || ((style & CS_HREDRAW) && next.width() != old.width()) ||
                               ((style & CS_VREDRAW) && next.height() != old.height());
        if (redrawAll) {
            Invalidate(nullptr, true);
        } else {
            // Only what was not there before needs painting.
            const QRegion uncovered = QRegion(QRect(QPoint(), next)) - QRect(QPoint(), old);
            // Growing from 100 by 50 to 120 by 50 invalidates just the strip from x 100 to 119;
            // shrinking leaves this region empty and invalidates nothing.
            for (const QRect& part : uncovered)
                Invalidate(&part, true);
        }
        firstSize = false;
        // Sent after the new image is in place, so a handler can already draw at the new size. It
        // carries the size as received, not the one raised to 1, and a change of ratio alone does
        // not send it.
        element_.Send(WM_SIZE, 0, PackPoint(size.width(), size.height()));
    }
}

// ---- Widgets ----------------------------------------------------------------------------------

SurfaceWidget::SurfaceWidget(Element* e, QWidget* parent) : QWidget(parent), element(e) {
    // Qt then skips clearing the widget before a paint event, which is right only because
    // paintEvent covers the whole exposed region from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and WM_MOUSEMOVE would be
    // missing the rest of the time.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    ClientPaint& paint = element->paint;
    // The scale can change without a resize event, so it is checked here too, before the image is
    // copied.
    if (devicePixelRatioF() != paint.image.devicePixelRatio())
        paint.ClientResized(size());
    // Tells Damaged that a paint event is running. The Flush must come before the copy below, so
    // that what is shown includes any pending paint.
    paint.painting = true;
    paint.Flush();
    paint.painting = false;
    QPainter p(this);
    const qreal ratio = paint.image.devicePixelRatio();
    // Rectangle by rectangle: under a clip of one rectangle Qt copies the rows of the image;
    // under the clip of a ragged region (the child controls of a dialog cut out of it) it
    // blends the image row by row, handing a tall one to a pool of new threads.
    const QRegion& region = event->region();
    for (const QRect& r : region) {
        if (region.rectCount() > 1)
            p.setClipRect(r);
        // The source rectangle counts image pixels and the target logical ones: at ratio 2, the
        // widget's 10, 10, 20 by 20 is read from 20, 20, 40 by 40.
        p.drawImage(QRectF(r), paint.image,
                    QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    element->paint.ClientResized(event->size());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // The 1 says that the left button is down, as it does in mouseMoveEvent.
    element->Send(WM_LBUTTONDOWN, 1, PackPoint(p.x(), p.y()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    element->Send(WM_MOUSEMOVE, (event->buttons() & Qt::LeftButton) ? 1 : 0,
                  PackPoint(p.x(), p.y()));
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    const WORD vk = VirtualKey(event->key());
    // QWidget ignores the key, which lets it travel to the parent; a ScrollHost around the surface
    // can then scroll with it.
    if (vk == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The result is not looked at: a key with a virtual code stops here even when the owner does
    // nothing with it.
    element->Send(WM_KEYDOWN, vk, 0);
}

ScrollHost::ScrollHost(Element* e, QWidget* parent) : QAbstractScrollArea(parent), element(e) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
}

bool ScrollHost::viewportEvent(QEvent* event) {
    // The wheel goes to the scroll area, which moves the bars. For everything else, false lets the
    // viewport widget handle the event itself; the base class would take paint, mouse and resize
    // events for the area.
    if (event->type() == QEvent::Wheel)
        return QAbstractScrollArea::viewportEvent(event);
    return false;
}

void ScrollHost::wheelEvent(QWheelEvent* event) {
    // Shift turns the vertical wheel into a horizontal one, as in most desktop programs.
    if ((event->modifiers() & Qt::ShiftModifier) && event->angleDelta().x() == 0) {
        QScrollBar* bar = horizontalScrollBar();
        // Multiplied before the division, so that a fine wheel's small steps still count: with 3
        // lines per notch, a delta of 40 gives 1 line, not 0. A delta of -120 gives -3, which
        // moves the bar forward by three single steps.
        const int lines = QApplication::wheelScrollLines() * event->angleDelta().y() / 120;
        bar->setValue(bar->value() - lines * bar->singleStep());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ScrollHost::keyPressEvent(QKeyEvent* event) {
    // Home and End move along the line; with Ctrl they go to the top and the bottom instead.
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    QScrollBar* bar = ctrl ? verticalScrollBar() : horizontalScrollBar();
    if (event->key() == Qt::Key_Home)
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (event->key() == Qt::Key_End)
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

// Left empty because the base class would update the whole viewport for every movement of a bar.
void ScrollHost::scrollContentsBy(int /*dx*/, int /*dy*/) {}

LimitedEdit::LimitedEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // With the bar always there, the width at which lines wrap does not jump when the text
    // outgrows the box.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

// Counts as the program reads the text, with two characters per line end: "ab\nc" has length 5.
int LimitedEdit::LengthOf(const QString& text) {
    return static_cast<int>(ToControlText(text).size());
}

QString LimitedEdit::Fitting(const QString& text) const {
    // A negative limit means there is none.
    if (limit < 0)
        return text;
    const QTextCursor c = textCursor();
    // The selection is about to be replaced, so its length is free again: with limit 10, a full
    // text and 3 characters selected, there is room for 3.
    const int used = LengthOf(toPlainText()) - LengthOf(c.selectedText());
    // Text set by the program does not pass through here and may exceed the limit; the room is
    // then 0, not negative.
    int room = std::max(limit - used, 0);
    QString out;
    for (const QChar ch : text) {
        const int cost = (ch == QChar('\n')) ? 2 : 1;
        // Stops at the first character that does not fit, so the result is always a prefix of the
        // text. A line break needs room for 2.
        if (cost > room)
            break;
        room -= cost;
        out += ch;
    }
    return out;
}

QString LimitedEdit::FittingPieces(const QString& text, int* leftOut) const {
    *leftOut = 0;
    const QString fits = Fitting(text);
    if (fits.size() == text.size())
        return text;
    const auto blank = [](QChar c) {
        return c == QChar(' ') || c == QChar('\t') || c == QChar('\n');
    };
    // Back to the last blank within what fits, unless the cut falls just before a blank.
    int end = static_cast<int>(fits.size());
    // The index is valid, as `fits` is shorter than the text here. With room for 4, "12 345 6" is
    // first cut to "12 3"; the next character is "4", so the end moves back to 3 and "12 "
    // remains. A single piece too long for the room leaves nothing.
    if (!blank(text[end]))
        while (end > 0 && !blank(text[end - 1]))
            --end;
    // Counts the pieces that begin at or after the cut: "345" and "6" in that example, so 2.
    for (int i = end; i < text.size(); ++i)
        if (!blank(text[i]) && (i == 0 || blank(text[i - 1])))
            ++*leftOut;
    return text.left(end);
}

// A count of 0 stands for a refused keystroke, a higher one for the pieces a paste left out.
// Having no listener is allowed.
void LimitedEdit::Overflow(int leftOut) const {
    if (overflow)
        overflow(leftOut);
}

void LimitedEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!multiLine) {
            // Ignored, the key passes to the parent, where a dialog can use it for its default
            // button.
            event->ignore();
            return;
        }
        if (Fitting(QStringLiteral("\n")).isEmpty()) {
            QApplication::beep();
            Overflow(0);
            return;
        }
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    const QString typed = event->text();
    // Backspace and similar keys carry control characters as their text. They do not count as
    // printable, so deleting still works when the limit is reached.
    const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) {
        return c.isPrint() || c == QChar('\t');
    });
    // Shortcuts are not typed text; a paste is measured in insertFromMimeData instead.
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        if (Fitting(typed).size() < typed.size()) {
            QApplication::beep();
            Overflow(0);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText())
        return;
    // Whole pieces only: a number cut at the limit would be read as another number.
    int leftOut = 0;
    // Line ends are reduced to "\n" first, so that Fitting charges 2 for each one and not 3.
    const QString fitting = FittingPieces(FromControlText(source->text()), &leftOut);
    // Inserting replaces the selection, so when nothing fits the selected text is left as it is.
    if (!fitting.isEmpty())
        insertPlainText(fitting);
    if (leftOut > 0) {
        QApplication::beep();
        Overflow(leftOut);
    }
}

void LimitedEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (!commit.isEmpty() && Fitting(commit).size() < commit.size()) {
        // The commit text is cut to what fits, while the preedit text and the replacement range
        // are passed on as they came, so that the composition continues normally.
        QInputMethodEvent trimmed(event->preeditString(), event->attributes());
        trimmed.setCommitString(Fitting(commit), event->replacementStart(),
                                event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&trimmed);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

ChildFrameWidget::ChildFrameWidget(Element* e) : ClosedByOwner(e) {
    // The system menu's own shortcuts (Ctrl+W, Ctrl+F4 and the like) would make the program's
    // menu shortcuts ambiguous while a child has the focus, and then neither would run; the
    // program's menu carries the ones it wants.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions())
            action->setShortcuts({});
}

bool ChildFrameWidget::ShownNormally() const {
    return (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == 0;
}

// While the child is minimised or maximised this is the last geometry it had when shown normally,
// or the current one if none was recorded.
QRect ChildFrameWidget::NormalGeometry() const {
    return ShownNormally() || !normal_.isValid() ? geometry() : normal_;
}

void ChildFrameWidget::KeepNormalGeometry() {
    // Geometry that comes from minimising or maximising is not recorded, or the place to restore
    // the child to would be lost.
    if (ShownNormally())
        normal_ = geometry();
}

void ChildFrameWidget::moveEvent(QMoveEvent* event) {
    ClosedByOwner::moveEvent(event);
    KeepNormalGeometry();
}

void ChildFrameWidget::resizeEvent(QResizeEvent* event) {
    ClosedByOwner::resizeEvent(event);
    KeepNormalGeometry();
}

DialogWidget::DialogWidget(Element* e, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), element(e) {}

void DialogWidget::changeEvent(QEvent* event) {
    // Qt sends this when a translator is installed or removed; the caption and the menu are then
    // set again from their source texts.
    if (event->type() == QEvent::LanguageChange)
        Retranslate(element);
    QDialog::changeEvent(event);
}

void DialogWidget::reject() {
    // Qt calls reject for Escape and for the close button. The base version is not called, so
    // whether the dialog closes is up to TDialog::Cancel, and an owner of another type does
    // nothing.
    if (element->owner == nullptr)
        return;
    TMessage msg;
    if (auto* dialog = dynamic_cast<TDialog*>(element->owner))
        dialog->Cancel(msg);
}

void PostClose(Element* element) {
    // Dropped with the widget, should it go first.
    QMetaObject::invokeMethod(
        element->widgets.top.data(),
        [element] {
            // Runs from the event loop, after the calling handler has returned, so the window is
            // not closed underneath it. The owner is checked at that time, not when the close is
            // posted.
            if (element->owner != nullptr)
                element->owner->CloseWindow();
        },
        Qt::QueuedConnection);
}

QWidget* ParentClientWidget(TWindowsObject* object) {
    if (object == nullptr || object->Parent == nullptr)
        return nullptr;
    Element* p = ElementOf(object->Parent->HWindow);
    return p != nullptr ? p->widgets.ClientWidget() : nullptr;
}

// Climbs past ancestors that have no widget yet. Taking window() of the first one found means that
// a dialog opened from an MDI child belongs to the frame around it.
QWidget* OwnerWidget(TWindowsObject* object) {
    for (TWindowsObject* o = object != nullptr ? object->Parent : nullptr; o != nullptr;
         o = o->Parent) {
        Element* e = ElementOf(o->HWindow);
        if (e != nullptr && e->widgets.top)
            return e->widgets.top->window();
    }
    return nullptr;
}

// ---- Services on an HWND ----------------------------------------------------------------------

int CopyText(const std::string& s, char* text, int maxCount) {
    // `maxCount` includes the closing zero and must be at least 1: "abcdef" with 4 is copied as
    // "abc" and 3 is returned.
    const int n = std::min(static_cast<int>(s.size()), maxCount - 1);
    std::memcpy(text, s.data(), static_cast<std::size_t>(n));
    text[n] = '\0';
    return n;
}

// Null for a dead handle, and `paint` is then left as it was. On success the caller owes an
// EndPaint, which deletes the device context made by Begin.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    Element* e = ElementOf(window);
    return e != nullptr && paint != nullptr ? e->paint.Begin(*paint) : nullptr;
}

void EndPaint(HWND /*window*/, const PAINTSTRUCT* paint) {
    if (paint != nullptr && paint->hdc != nullptr)
        DeleteDC(paint->hdc);
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    Element* e = ElementOf(window);
    if (e == nullptr)
        return FALSE;
    if (rect == nullptr) {
        e->paint.Invalidate(nullptr, erase != FALSE);
    } else {
        // RECT leaves out its right and bottom edges while this QRect constructor includes them,
        // hence the -1: 0 to 10 becomes 0 to 9, still 10 wide.
        const QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
        e->paint.Invalidate(&r, erase != FALSE);
    }
    return TRUE;
}

void UpdateWindow(HWND window) {
    // Paints at once instead of waiting for the queued Flush; nothing happens when no paint is
    // pending.
    if (Element* e = ElementOf(window))
        e->paint.Flush();
}

BOOL GetClientRect(HWND window, RECT* rect) {
    Element* e = ElementOf(window);
    if (e == nullptr || rect == nullptr)
        return FALSE;
    const QSize s = e->widgets.ClientSize();
    *rect = RECT{0, 0, static_cast<std::int16_t>(s.width()), static_cast<std::int16_t>(s.height())};
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL /*repaint*/) {
    Element* e = ElementOf(window);
    if (e == nullptr || !e->widgets.top)
        return FALSE;
    QWidget* w = e->widgets.top;
    if (w->isWindow()) {
        // The size given is the outer frame's; Qt sizes the inside.
        const QSize extra = w->frameGeometry().size() - w->geometry().size();
        // For a top-level window Qt's move places the outer frame but resize sets the inside. With
        // a frame adding 2 by 30, a request for 400 by 300 resizes to 398 by 270.
        w->move(x, y);
        w->resize(std::max(width - extra.width(), 1), std::max(height - extra.height(), 1));
    } else {
        w->setGeometry(x, y, width, height);
    }
    return TRUE;
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    Element* e = ElementOf(window);
    if (e == nullptr || !e->widgets.top || placement == nullptr)
        return FALSE;
    QWidget* w = e->widgets.top;
    // Minimised is tested first, because a Qt window can be both at once when it was minimised
    // from maximised.
    placement->showCmd = w->isMinimized()   ? SW_SHOWMINIMIZED
                         : w->isMaximized() ? SW_SHOWMAXIMIZED
                                            : SW_SHOWNORMAL;
    QRect r = w->geometry();
    // An MDI child keeps its own record, since Qt's normalGeometry is invalid for widgets that are
    // not top-level.
    if (auto* child = dynamic_cast<ChildFrameWidget*>(w)) {
        r = child->NormalGeometry();
    } else if (w->isWindow()) {
        // The outer frame, as MoveWindow takes it, about the inside Qt keeps while it is not
        // shown normally.
        const QRect inside = placement->showCmd == SW_SHOWNORMAL || !w->normalGeometry().isValid()
                                 ? w->geometry()
                                 : w->normalGeometry();
        const QRect g = w->geometry(), f = w->frameGeometry();
        r = inside.marginsAdded(QMargins(g.left() - f.left(), g.top() - f.top(),
                                         f.right() - g.right(), f.bottom() - g.bottom()));
    }
    // Right and bottom lie one past the last pixel, so that SetWindowPlacement gets the same width
    // and height back by subtracting.
    placement->rcNormalPosition = RECT{static_cast<std::int16_t>(r.left()),
                                       static_cast<std::int16_t>(r.top()),
                                       static_cast<std::int16_t>(r.left() + r.width()),
                                       static_cast<std::int16_t>(r.top() + r.height())};
    return TRUE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement) {
    Element* e = ElementOf(window);
    if (e == nullptr || !e->widgets.top || placement == nullptr)
        return FALSE;
    QWidget* w = e->widgets.top;
    // Back to normal first, so that the rectangle set below becomes the one the window returns to
    // after being minimised or maximised again.
    if (w->isMinimized() || w->isMaximized())
        w->showNormal();
    const RECT& r = placement->rcNormalPosition;
    MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    if (placement->showCmd == SW_SHOWMINIMIZED)
        w->showMinimized();
    else if (placement->showCmd == SW_SHOWMAXIMIZED)
        w->showMaximized();
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return ElementOf(window) != nullptr ? TRUE : FALSE;
}

HWND SetFocus(HWND window) {
    Element* e = ElementOf(window);
    if (e == nullptr)
        return nullptr;
    if (QWidget* w = e->widgets.ClientWidget())
        w->setFocus(Qt::OtherFocusReason);
    // The answer is the window given, not the one that had the focus before.
    return window;
}

int GetWindowText(HWND window, char* text, int maxCount) {
    if (text == nullptr || maxCount <= 0)
        return 0;
    Element* e = ElementOf(window);
    return CopyText(e != nullptr ? Cp1252FromQString(e->Text()) : std::string(), text, maxCount);
}

int GetWindowTextLength(HWND window) {
    Element* e = ElementOf(window);
    // Counted in Windows-1252 characters without the closing zero, so a buffer for GetWindowText
    // needs one more.
    return e != nullptr ? static_cast<int>(Cp1252FromQString(e->Text()).size()) : 0;
}

void SetWindowText(HWND window, const char* text) {
    if (Element* e = ElementOf(window))
        e->SetText(QStringFromCp1252(text != nullptr ? text : ""));
}

int GetSystemMetrics(int index) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || (index != SM_CXSCREEN && index != SM_CYSCREEN))
        return 0;
    // In Qt's logical pixels, of the primary screen only.
    return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
}

// ---- For tests --------------------------------------------------------------------------------

QWidget* TopWidgetOf(HWND window) {
    Element* e = ElementOf(window);
    return e != nullptr ? e->widgets.top.data() : nullptr;
}

QMainWindow* MainWindowOf(HWND frame) {
    // The cast gives null both for a dead handle and for a window that is not a main window.
    return qobject_cast<QMainWindow*>(TopWidgetOf(frame));
}

QWidget* ClientWidgetOf(HWND window) {
    Element* e = ElementOf(window);
    return e != nullptr ? e->widgets.ClientWidget() : nullptr;
}

QPlainTextEdit* EditWidgetOf(HWND window) {
    Element* e = ElementOf(window);
    return e != nullptr ? e->widgets.edit.data() : nullptr;
}

void WhenEditOverflows(HWND edit, std::function<void(int leftOut, int limit)> told) {
    auto* limited = dynamic_cast<LimitedEdit*>(EditWidgetOf(edit));
    if (limited == nullptr)
        return;
    // The function is stored in the control whose pointer it captures, so it cannot outlive it by
    // itself. The limit is read when the overflow happens, and a new listener replaces the earlier
    // one.
    limited->overflow = [limited, told = std::move(told)](int leftOut) {
        if (told)
            told(leftOut, limited->limit);
    };
}

QMdiArea* MdiAreaOf(HWND frame) {
    Element* e = ElementOf(frame);
    return e != nullptr ? e->widgets.mdiArea.data() : nullptr;
}
