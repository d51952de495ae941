// SPDX-License-Identifier: GPL-3.0-or-later

// Reading menus and dialog templates from the program's resource scripts: a small subset of
// the resource-script language (MENU with POPUP and MENUITEM; DIALOG with STYLE, CAPTION,
// EDITTEXT, ICON and CONTROL), written in UTF-8 and kept in Windows-1252.
#include "twindowsobject.h"
#include "window_qt.h"

#include <QFile>

#include <cctype>
#include <cstdlib>
#include <map>

namespace {

// Turns script text into menu trees and dialog templates. LoadMenu and LoadDialogTemplate fetch a
// script from the Qt resources and pass it to ParseMenuScript or ParseDialogScript, which put a
// Lexer over it, let FindResource move to the wanted entry and read on from there by recursive
// descent. The reading helpers share nothing but the lexer's position, so their calls must follow
// the order of the fields in the script. A field that should be a number and is not reads as 0,
// while an unknown statement fails the whole parse.
struct Token {
    enum Kind { End, Word, Number, String, Punct } kind = End;
    std::string text;
    long number = 0;
};

// Cuts tokens on demand and looks no further ahead than Peek. It keeps a reference to the text,
// which must therefore outlive it.
class Lexer {
public:
    explicit Lexer(const std::string& s) : s_(s) {}

    // At the end of the text it returns an End token, and does so again on every further call, so
    // the parsing loops can rely on meeting it.
    Token Next() {
        SkipBlank();
        Token t;
        if (i_ >= s_.size())
            return t;
        const char c = s_[i_];
        if (c == '"') {
            t.kind = Token::String;
            ++i_;
            while (i_ < s_.size()) {
                if (s_[i_] == '"') {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == '"') { // "" stands for one quote
                        t.text += '"';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                // "\t" parts a menu item's text from its shortcuts, as in Windows scripts.
                if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] == 't') {
                    t.text += '\t';
                    i_ += 2;
                    continue;
                }
                t.text += s_[i_++];
            }
            // Converted only once the string is complete, because the loop copies single bytes and
            // a UTF-8 character may span several. Testing bytes for the quote and the backslash is
            // still sound: no byte of a multi-byte character has an ASCII value.
            t.text = Cp1252FromUtf8(t.text);
            return t;
        }
        // A minus sign belongs to a number only when a digit follows directly; otherwise it
        // becomes punctuation.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '-' && i_ + 1 < s_.size() &&
             std::isdigit(static_cast<unsigned char>(s_[i_ + 1])))) {
            t.kind = Token::Number;
            const std::size_t start = i_++;
            // Letters are taken too, for hexadecimal digits and suffixes. Base 0 below lets the
            // prefix choose the base and stops at the first character that does not fit: "0x50L"
            // gives 80, "010" gives 8.
            while (i_ < s_.size() && std::isalnum(static_cast<unsigned char>(s_[i_])))
                ++i_;
            t.text = s_.substr(start, i_ - start);
            t.number = std::strtol(t.text.c_str(), nullptr, 0);
            return t;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            t.kind = Token::Word;
            const std::size_t start = i_;
            while (i_ < s_.size() &&
                   (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_'))
                ++i_;
            t.text = s_.substr(start, i_ - start);
            return t;
        }
        t.kind = Token::Punct;
        t.text = std::string(1, c);
        ++i_;
        return t;
    }

    // Reads a token and puts the position back, so the following Next returns the same token.
    Token Peek() {
        const std::size_t keep = i_;
        Token t = Next();
        i_ = keep;
        return t;
    }

private:
    void SkipBlank() {
        while (i_ < s_.size()) {
            if (std::isspace(static_cast<unsigned char>(s_[i_]))) {
                ++i_;
            } else if (s_.compare(i_, 2, "//") == 0) {
                while (i_ < s_.size() && s_[i_] != '\n')
                    ++i_;
            } else {
                break;
            }
        }
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

bool IsWord(const Token& t, const char* word) {
    return t.kind == Token::Word && t.text == word;
}

// Names are matched with their case. An unknown one yields 0, so it adds no bits to the style and
// the parse goes on.
DWORD StyleConstant(const std::string& name) {
    static const std::map<std::string, DWORD> names = {
        {"WS_OVERLAPPED", WS_OVERLAPPED},
        {"WS_POPUP", WS_POPUP},
        {"WS_CHILD", WS_CHILD},
        {"WS_VISIBLE", WS_VISIBLE},
        {"WS_CAPTION", WS_CAPTION},
        {"WS_BORDER", WS_BORDER},
        {"WS_VSCROLL", WS_VSCROLL},
        {"WS_HSCROLL", WS_HSCROLL},
        {"WS_SYSMENU", WS_SYSMENU},
        {"WS_THICKFRAME", WS_THICKFRAME},
        {"WS_TABSTOP", WS_TABSTOP},
        {"DS_MODALFRAME", DS_MODALFRAME},
        {"ES_MULTILINE", ES_MULTILINE},
        {"ES_WANTRETURN", ES_WANTRETURN},
        {"SS_ICON", SS_ICON},
    };
    const auto it = names.find(name);
    return it != names.end() ? it->second : 0;
}

// A style: terms joined by '|', each a number or a style name.
DWORD ReadStyle(Lexer& lx) {
    // Peeks for the '|' before taking it, so the comma or keyword after the style is left for the
    // caller. "0x1 | 0x4, 10" gives 5 and stops before the comma.
    DWORD style = 0;
    for (;;) {
        const Token t = lx.Next();
        if (t.kind == Token::Number)
            style |= static_cast<DWORD>(t.number);
        else if (t.kind == Token::Word)
            style |= StyleConstant(t.text);
        if (lx.Peek().text != "|")
            return style;
        lx.Next();
    }
}

// The result tells the dialog reader whether an optional field follows.
bool SkipComma(Lexer& lx) {
    if (lx.Peek().text == ",") {
        lx.Next();
        return true;
    }
    return false;
}

// The comma before the number is optional, so the first field of a list and the later ones are
// read alike. One token is consumed even when it is no number.
long ReadNumber(Lexer& lx) {
    SkipComma(lx);
    const Token t = lx.Next();
    return t.kind == Token::Number ? t.number : 0;
}

// A menu item's command: a number, a CM_... id of the window layer, or one of the program's
// names; false for a name nobody gave.
bool ReadCommand(Lexer& lx, std::span<const CommandName> names, UINT& id) {
    SkipComma(lx);
    const Token t = lx.Next();
    if (t.kind == Token::Number) {
        id = static_cast<UINT>(t.number);
        return true;
    }
    static const std::map<std::string, UINT> own = {
        {"CM_ARRANGEICONS", CM_ARRANGEICONS},       {"CM_TILECHILDREN", CM_TILECHILDREN},
        {"CM_CASCADECHILDREN", CM_CASCADECHILDREN}, {"CM_CLOSECHILDREN", CM_CLOSECHILDREN},
        {"CM_CREATECHILD", CM_CREATECHILD},
    };
    // The layer's own names are tried first, so a program name spelled the same would not be
    // reached.
    if (const auto it = own.find(t.text); t.kind == Token::Word && it != own.end()) {
        id = it->second;
        return true;
    }
    for (const CommandName& n : names)
        if (t.kind == Token::Word && t.text == n.name) {
            id = n.id;
            return true;
        }
    return false;
}

// Reads the items of a BEGIN ... END block into `menu`; false on a malformed script.
bool ReadMenuBlock(Lexer& lx, MenuHandle& menu, std::span<const CommandName> names) {
    // Calls itself for each POPUP. A missing END cannot loop for ever, since the End token matches
    // no statement and returns false.
    if (!IsWord(lx.Next(), "BEGIN"))
        return false;
    for (;;) {
        const Token t = lx.Next();
        if (IsWord(t, "END"))
            return true;
        if (IsWord(t, "POPUP")) {
            MenuItem item;
            item.text = lx.Next().text;
            item.flags = MF_POPUP;
            item.popup = new MenuHandle;
            // Menus must stay at their address because their popups point back to them; each one
            // is allocated on its own, so growing an item list does not move it.
            item.popup->parent = &menu;
            if (!ReadMenuBlock(lx, *item.popup, names)) {
                // The popup is not yet in `menu`, so nothing else would free it. Popups added
                // earlier go with their menu's destructor.
                delete item.popup;
                return false;
            }
            menu.items.push_back(item);
        } else if (IsWord(t, "MENUITEM")) {
            MenuItem item;
            if (IsWord(lx.Peek(), "SEPARATOR")) {
                lx.Next();
                item.flags = MF_SEPARATOR;
            } else {
                item.text = lx.Next().text;
                // Nothing may follow the command: an option such as GRAYED would be read as the
                // next statement and fail the menu.
                if (!ReadCommand(lx, names, item.id))
                    return false;
            }
            menu.items.push_back(item);
        } else {
            return false;
        }
    }
}

// Moves the lexer past "<name> <kind>"; false when the script holds no such resource.
bool FindResource(Lexer& lx, const std::string& name, const char* kind) {
    // Remembers one token back, since the name stands before the kind: in "MAIN MENU" the match
    // comes at MENU, with MAIN as `previous`. The name ignores case, the kind does not, and quoted
    // text never matches.
    Token previous;
    for (Token t = lx.Next(); t.kind != Token::End; t = lx.Next()) {
        if (IsWord(t, kind) && previous.kind == Token::Word &&
            QString::fromStdString(previous.text)
                    .compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            return true;
        previous = t;
    }
    return false;
}

// A file that cannot be opened gives an empty text, which the loaders treat as no such resource.
std::string ReadResourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace

// The caller gets the whole tree or null; a partly read one is deleted here.
HMENU ParseMenuScript(const std::string& script, const std::string& name,
                      std::span<const CommandName> names) {
    Lexer lx(script);
    if (!FindResource(lx, name, "MENU"))
        return nullptr;
    auto* menu = new MenuHandle;
    if (!ReadMenuBlock(lx, *menu, names)) {
        delete menu;
        return nullptr;
    }
    return menu;
}

bool ParseDialogScript(const std::string& script, const std::string& name, DialogTemplate& out) {
    Lexer lx(script);
    if (!FindResource(lx, name, "DIALOG"))
        return false;
    // Filled apart from `out`, so a failed parse leaves the caller's template as it was.
    DialogTemplate d;
    d.x = static_cast<int>(ReadNumber(lx));
    d.y = static_cast<int>(ReadNumber(lx));
    d.w = static_cast<int>(ReadNumber(lx));
    d.h = static_cast<int>(ReadNumber(lx));
    // STYLE and CAPTION may come in either order or not at all; a repeated one replaces the
    // earlier.
    for (;;) {
        const Token t = lx.Next();
        if (IsWord(t, "STYLE")) {
            d.style = ReadStyle(lx);
        } else if (IsWord(t, "CAPTION")) {
            d.caption = lx.Next().text;
        } else if (IsWord(t, "BEGIN")) {
            break;
        } else {
            return false;
        }
    }
    for (;;) {
        const Token t = lx.Next();
        if (IsWord(t, "END"))
            break;
        DialogItem item;
        if (IsWord(t, "EDITTEXT")) {
            // EDITTEXT id, x, y, w, h [, style]
            item.kind = DialogItem::Edit;
            item.id = static_cast<int>(ReadNumber(lx));
            item.x = static_cast<int>(ReadNumber(lx));
            item.y = static_cast<int>(ReadNumber(lx));
            item.w = static_cast<int>(ReadNumber(lx));
            item.h = static_cast<int>(ReadNumber(lx));
            if (SkipComma(lx))
                item.style = ReadStyle(lx);
        } else if (IsWord(t, "ICON")) {
            // ICON name, id, x, y [, w, h [, style]]
            item.kind = DialogItem::Icon;
            item.text = lx.Next().text;
            item.id = static_cast<int>(ReadNumber(lx));
            item.x = static_cast<int>(ReadNumber(lx));
            item.y = static_cast<int>(ReadNumber(lx));
            // Only peeks, because ReadNumber skips the comma itself. After "ICON name, 5, 10, 20"
            // comes no comma, so size and style keep their defaults.
            if (lx.Peek().text == ",") {
                item.w = static_cast<int>(ReadNumber(lx));
                item.h = static_cast<int>(ReadNumber(lx));
                if (SkipComma(lx))
                    item.style = ReadStyle(lx);
            }
        } else if (IsWord(t, "CONTROL")) {
            // CONTROL text, id, class, style, x, y, w, h
            item.kind = DialogItem::Control;
            item.text = lx.Next().text;
            item.id = static_cast<int>(ReadNumber(lx));
            // Text and style readers do not skip a leading comma as ReadNumber does, so it is done
            // by hand here and before the style.
            SkipComma(lx);
            item.className = lx.Next().text;
            SkipComma(lx);
            item.style = ReadStyle(lx);
            item.x = static_cast<int>(ReadNumber(lx));
            item.y = static_cast<int>(ReadNumber(lx));
            item.w = static_cast<int>(ReadNumber(lx));
            item.h = static_cast<int>(ReadNumber(lx));
        } else {
            return false;
        }
        d.items.push_back(item);
    }
    out = d;
    return true;
}

bool LoadDialogTemplate(const std::string& name, DialogTemplate& out) {
    // Resource paths are case-sensitive, so the file name is always upper case: "about" opens
    // ":/dialogs/ABOUT.rc".
    const QString upper = QString::fromStdString(name).toUpper();
    const std::string script = ReadResourceText(QStringLiteral(":/dialogs/") + upper + ".rc");
    return !script.empty() && ParseDialogScript(script, name, out);
}

// Without an instance there are no program names, and only numbers and the layer's own CM_... ids
// can be resolved; any other name makes the result null.
HMENU LoadMenu(HINSTANCE instance, const char* name) {
    if (name == nullptr)
        return nullptr;
    const QString upper = QString::fromLatin1(name).toUpper();
    const std::string script = ReadResourceText(QStringLiteral(":/menus/") + upper + ".rc");
    return script.empty() ? nullptr
                          : ParseMenuScript(script, name,
                                            instance != nullptr ? instance->commands
                                                                : std::span<const CommandName>());
}
