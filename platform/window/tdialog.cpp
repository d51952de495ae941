// SPDX-License-Identifier: GPL-3.0-or-later

#include "tdialog.h"

#include "layer_hooks.h"

#include "tedit.h"
#include "window_qt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>

namespace {

// Builds a dialog's window from its template and runs it modally or modelessly. CreateFromTemplate
// turns edit items into real widgets and stores the other items, which WMPaint draws later.
// SetupWindow then ties each TEdit child to the widget with its id, so the widgets must exist
// before it runs. Execute wraps the same creation in a modal loop, while a modeless dialog is
// shown at once or when its owner appears.
constexpr COLORREF DialogBackground = RGB(192, 192, 192);
constexpr COLORREF Shadow = RGB(128, 128, 128);
constexpr COLORREF Light = RGB(255, 255, 255);

// Shows a window once its owner has been shown. The window is the watcher's parent and the
// context of the queued show: if it goes first, neither runs.
class OwnerShowWatcher : public QObject {
public:
    OwnerShowWatcher(QWidget* window, QWidget* owner, std::function<void()> place)
        : QObject(window), place_(std::move(place)) {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // One show is enough: without this, hiding and showing the owner again before the
            // deferred delete would queue a second show.
            watched->removeEventFilter(this);
            // The queued call carries its own copy of place_, because this watcher may be deleted
            // before the call runs.
            auto* window = static_cast<QWidget*>(parent());
            // After the owner is in place on screen.
            QMetaObject::invokeMethod(
                window,
                [window, place = place_] {
                    place();
                    window->show();
                },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> place_;
};

// A name without a picture is cached as a null image, so it is searched for only once. The
// reference points into the cache, and a later call that inserts may move the entry: use it before
// asking for another icon.
const QImage& IconImage(const std::string& name) {
    static QHash<QString, QImage> cache;
    const QString key = QStringFromCp1252(name);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage image;
        for (const char* ext : {".png", ".bmp"}) {
            image = ReadResourceImage(QStringLiteral(":/icons/") + key + QLatin1String(ext));
            if (!image.isNull())
                break;
        }
        it =
            cache.insert(key, image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32));
    }
    return *it;
}

// An icon control: the picture copied onto the dialog's surface (no picture, nothing drawn).
void DrawIconItem(HDC dc, const DialogItem& item) {
    const QImage& image = IconImage(item.text);
    if (image.isNull())
        return;
    HBITMAP bitmap = CreateBitmapFromImage(image);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP before = SelectObject(memory, bitmap);
    BitBlt(dc, item.x * DialogUnit, item.y * DialogUnit, image.width(), image.height(), memory, 0,
           0, SRCCOPY);
    // A bitmap must not be deleted while selected into a device context, so the old one goes back
    // first.
    SelectObject(memory, before);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// LineTo leaves out the end point, so x2 or y2 is one past the last pixel: from x 0 to 10 draws
// pixels 0 to 9.
void Line(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HPEN before = SelectObject(dc, pen);
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
    SelectObject(dc, before);
    DeleteObject(pen);
}

// The shaded panels: a recessed group (1), dip lines (2 horizontal, 3 vertical), a raised
// group (6); the bumps (4, 5) are dips drawn the other way round.
void DrawShadeItem(HDC dc, const DialogItem& item) {
    const int x = item.x * DialogUnit;
    const int y = item.y * DialogUnit;
    const int w = item.w * DialogUnit;
    const int h = item.h * DialogUnit;
    switch (item.style & 0xF) {
    case 1:
    case 6: {
        const COLORREF topLeft = (item.style & 0xF) == 1 ? Shadow : Light;
        const COLORREF bottomRight = (item.style & 0xF) == 1 ? Light : Shadow;
        // The first two lines stop one pixel short, leaving the top right and bottom left corners
        // to the other colour. With x 0 and w 10 this one covers 0 to 8, and the right edge is
        // drawn at 9.
        Line(dc, topLeft, x, y, x + w - 1, y);
        Line(dc, topLeft, x, y, x, y + h - 1);
        Line(dc, bottomRight, x, y + h - 1, x + w, y + h - 1);
        Line(dc, bottomRight, x + w - 1, y, x + w - 1, y + h);
        break;
    }
    case 2:
    case 4:
        Line(dc, (item.style & 0xF) == 2 ? Shadow : Light, x, y, x + w, y);
        Line(dc, (item.style & 0xF) == 2 ? Light : Shadow, x, y + 1, x + w, y + 1);
        break;
    case 3:
    case 5:
        Line(dc, (item.style & 0xF) == 3 ? Shadow : Light, x, y, x, y + h);
        Line(dc, (item.style & 0xF) == 3 ? Light : Shadow, x + 1, y, x + 1, y + h);
        break;
    default:
        break;
    }
}

} // namespace

// The caller keeps nothing: a waiting watcher belongs to the window and deletes itself after the
// owner's first show.
void ShowWithOwner(QWidget* window, QWidget* owner, std::function<void()> place) {
    if (owner == nullptr || owner->isVisible()) {
        place();
        window->show();
        return;
    }
    new OwnerShowWatcher(window, owner, std::move(place));
}

Qt::WindowFlags DialogFlags(DWORD style, bool tool) {
    // CustomizeWindowHint drops Qt's default title bar hints, so the caption and close box appear
    // only when the style bits ask for them.
    Qt::WindowFlags flags = (tool ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

TDialog::TDialog(TWindowsObject* AParent, const char* name, TModule* AModule)
    : TWindowsObject(AParent, AModule), TemplateName(name != nullptr ? name : "") {
    RespondTo(WM_PAINT, &TDialog::WMPaint);
}

TDialog::~TDialog() {
    // Children go first, since a bound TEdit refers to a widget inside this dialog's window.
    DestroyChildren();
    Destroy();
}

BOOL TDialog::Create() {
    return CreateFromTemplate();
}

BOOL TDialog::CreateFromTemplate() {
    if (HWindow != nullptr)
        return TRUE;
    DialogTemplate t;
    // A template that cannot be loaded is replaced by an empty captioned box of 100 by 50 units,
    // so creation still succeeds.
    if (!LoadDialogTemplate(TemplateName, t)) {
        t.w = 100;
        t.h = 50;
        t.style = WS_CAPTION | WS_SYSMENU;
        t.caption = Title;
    }
    TemplateStyle = t.style;
    auto* e = new Element(this);
    HWindow = e;
    e->windowClass.background = DialogBackground;
    auto* w = new DialogWidget(e, OwnerWidget(this), DialogFlags(t.style, !IsModal));
    e->widgets.top = w;
    // A Title set before creation wins over the template's caption.
    if (Title.empty())
        Title = t.caption;
    e->SetText(QStringFromCp1252(Title));
    const QSize client(t.w * DialogUnit, t.h * DialogUnit);
    w->setFixedSize(client);
    e->widgets.surface = new SurfaceWidget(e, w);
    e->widgets.surface->setGeometry(QRect(QPoint(0, 0), client));

    for (const DialogItem& item : t.items) {
        if (item.kind == DialogItem::Edit) {
            auto* edit = new LimitedEdit(e->widgets.surface);
            edit->setGeometry(item.x * DialogUnit, item.y * DialogUnit, item.w * DialogUnit,
                              item.h * DialogUnit);
            edit->multiLine = (item.style & ES_MULTILINE) != 0;
            if (!(item.style & WS_VSCROLL))
                edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            if (!(item.style & WS_BORDER))
                edit->setFrameShape(QFrame::NoFrame);
            e->dialog.edits[item.id] = edit;
        } else {
            e->dialog.drawnItems.push_back(item);
        }
    }

    // Virtual, so a derived class can fill its controls here, after they exist and before the
    // window is shown.
    SetupWindow();

    // Placed relative to the parent's client area, as the template's position says.
    QPointer<QWidget> parentClient = ParentClientWidget(this);
    const QPoint offset(t.x * DialogUnit, t.y * DialogUnit);
    // May run much later, from the watcher, so it maps the offset from where the parent is then;
    // the QPointer covers a parent deleted in between.
    auto place = [w, parentClient, offset] {
        if (parentClient) {
            w->move(parentClient->mapToGlobal(offset));
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // On a 1920 by 1080 screen at the origin the centre is (959, 539), so a 400 by 300
            // dialog goes to (759, 389).
            w->move(screen->geometry().center() - QPoint(w->width() / 2, w->height() / 2));
        }
    };
    if (executing_)
        place(); // the modal loop shows it
    else
        ShowWithOwner(w, IsModal ? nullptr : OwnerWidget(this), place);
    return TRUE;
}

int TDialog::Execute() {
    // Both flags must be set before Create, which reads IsModal for the window type and executing_
    // to leave showing to exec.
    IsModal = true;
    executing_ = true;
    if (Create() == FALSE) {
        executing_ = false;
        return IDCANCEL;
    }
    auto* w = qobject_cast<QDialog*>(TopWidgetOf(HWindow));
    int result = IDCANCEL;
    if (w != nullptr) {
        w->setWindowModality(Qt::ApplicationModal);
        result = w->exec();
        // Anything but IDOK counts as a cancel, including the 0 that exec returns when the dialog
        // is rejected.
        if (result != IDOK)
            result = IDCANCEL;
    }
    executing_ = false;
    // Only the window goes; the object stays for the caller to read and delete.
    Destroy();
    return result;
}

void TDialog::SetupWindow() {
    Element* e = ElementOf(HWindow);
    if (e != nullptr) {
        for (TWindowsObject* child : ChildList()) {
            auto* edit = dynamic_cast<TEdit*>(child);
            if (edit == nullptr || edit->HWindow != nullptr)
                continue;
            const auto it = e->dialog.edits.find(edit->Id);
            // A child whose id is not in the template stays unbound, with a null HWindow.
            if (it == e->dialog.edits.end() || !it->second)
                continue;
            auto* element = new Element(edit);
            element->widgets.top = it->second.data();
            element->widgets.edit = it->second.data();
            // TextLen 81 gives a limit of 80. Zero is handled apart, giving -1, because
            // subtracting from it would not give a usable length.
            it->second->limit = edit->TextLen > 0 ? static_cast<int>(edit->TextLen) - 1 : -1;
            edit->HWindow = element;
            if (!edit->Title.empty())
                SetWindowText(element, edit->Title.c_str());
        }
    }
    // Called last, so the base setup finds the edit children already bound.
    TWindowsObject::SetupWindow();
}

// In a modal loop this only ends exec, and Execute does the rest. Otherwise it may delete the
// object, so callers must not touch the dialog afterwards, and a modeless one with a system menu
// must come from new.
void TDialog::CloseWindow(int result) {
    auto* w = qobject_cast<QDialog*>(TopWidgetOf(HWindow));
    if (executing_) {
        if (w != nullptr)
            w->done(result);
        return;
    }
    // A modeless dialog without a close box stays: Esc in it means nothing.
    if (TemplateStyle & WS_SYSMENU)
        delete this;
}

void TDialog::Ok(TMessage& /*Msg*/) {
    CloseWindow(IDOK);
}

void TDialog::Cancel(TMessage& /*Msg*/) {
    CloseWindow(IDCANCEL);
}

void TDialog::WMPaint(TMessage& /*Msg*/) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(HWindow, &ps);
    if (dc == nullptr)
        return;
    if (Element* e = ElementOf(HWindow)) {
        for (const DialogItem& item : e->dialog.drawnItems) {
            if (item.kind == DialogItem::Icon)
                DrawIconItem(dc, item);
            else if (item.className == "BorShade")
                DrawShadeItem(dc, item);
        }
    }
    // Paint follows the template's items, so a derived class draws over them.
    Paint(dc, ps);
    EndPaint(HWindow, &ps);
}

// ---- Edit control -----------------------------------------------------------------------------

TEdit::TEdit(TWindowsObject* AParent, int AnId, unsigned ATextLen, TModule* AModule)
    : TWindowsObject(AParent, AModule), Id(AnId), TextLen(ATextLen) {}

// Succeeds only once TDialog::SetupWindow has bound the control.
BOOL TEdit::Create() {
    return HWindow != nullptr ? TRUE : FALSE;
}

// Takes ownership: the object is deleted on both paths, and one that is not a dialog, or null,
// gives IDCANCEL.
int ExecuteAsDialog(TWindowsObject* object) {
    auto* dialog = dynamic_cast<TDialog*>(object);
    if (dialog == nullptr) {
        delete object;
        return IDCANCEL;
    }
    const int result = dialog->Execute();
    delete dialog;
    return result;
}
