// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include "window_qt.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// Shows Qt message boxes along the same path as other dialogs: MessageBox wraps its arguments in a
// TMessageBox and hands that to a module's ExecDialog, and Execute builds the QMessageBox. The
// parent's module is used, or the default one when the handle leads to no window object. The
// masked icon bits choose the icon, so 0x0030 gives Warning and an unlisted value Information.
QMessageBox::Icon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case 0:
        return QMessageBox::NoIcon;
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    default:
        return QMessageBox::Information;
    }
}

} // namespace

TMessageBox::TMessageBox(TWindowsObject* AParent, const char* AText, const char* ACaption,
                         UINT AType, TModule* AModule)
    : TDialog(AParent, "", AModule), Text(AText != nullptr ? AText : ""), Type(AType) {
    Title = ACaption != nullptr ? ACaption : "";
}

int TMessageBox::Execute() {
    QMessageBox box(IconOf(Type), QStringFromCp1252(Title), QStringFromCp1252(Text),
                    QMessageBox::Ok, OwnerWidget(this));
    // Otherwise Qt guesses the format, and text that looks like HTML would be drawn as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
    box.exec();
    return IDOK;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    Element* e = ElementOf(owner);
    TWindowsObject* parent = e != nullptr ? e->owner : nullptr;
    TModule* module = parent != nullptr ? parent->GetModule() : DefaultModule();
    module->ExecDialog(new TMessageBox(parent, text, caption, type));
    return IDOK;
}
