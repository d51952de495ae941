// SPDX-License-Identifier: GPL-3.0-or-later

// Window objects, dispatch by message and command, the MDI frame, menus and window text.
#include "tmdiframe.h"
#include "twindow.h"
#include "window_qt.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Commands are followed through a tree of window objects by means of a shared log. Logged objects
// append "name:id" when a handler of theirs runs, Frame adds its own entry for 209, and the tests
// compare the log with the expected route. The fixture empties the log before each test. Menus are
// parsed from script text and queried by position or by command, and the frame test joins both
// sides: menu commands create, activate and close children, and the frame's popup lists them. Pump
// lets queued Qt events finish before the results are read.
void Pump() {
    // Handling one event can post another, so a single pass could return with work still queued.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Records which object handled which command.
std::vector<std::string> g_log;

class Logged : public TWindow {
public:
    // The base is initialised before name_, so name.c_str() is read while the string is still
    // intact and only then is it moved from.
    Logged(TWindowsObject* parent, std::string name, std::vector<UINT> commands)
        : TWindow(parent, name.c_str()), name_(std::move(name)) {
        // Handlers are keyed by CM_FIRST + id, but the log gets the bare id: command 2 on "middle"
        // gives "middle:2".
        for (UINT id : commands)
            RespondTo(CM_FIRST + id,
                      [this, id](TMessage&) { g_log.push_back(name_ + ":" + std::to_string(id)); });
    }

private:
    std::string name_;
};

class Frame : public TMDIFrame {
public:
    Frame() : TMDIFrame("frame", "") {
        Menu = ParseMenuScript(R"(M MENU
BEGIN
    POPUP "&Arquivo"
    BEGIN
        MENUITEM "Novo", CM_CREATECHILD
        MENUITEM "Fundo", 209
    END
END)",
                               "M");
        Attr.W = 640;
        Attr.H = 480;
        // The children made below handle only 101, so 209 reaches this handler only by being
        // passed on from the active child.
        RespondTo(CM_FIRST + 209, [](TMessage&) { g_log.push_back("frame:209"); });
    }
    TWindowsObject* CreateChild() override {
        // Counting first makes the names start at "child1", in step with the numbers the frame's
        // window list shows.
        ++made;
        return GetModule()->MakeWindow(new Logged(this, "child" + std::to_string(made), {101}));
    }
    int made = 0;
};

// The flags decide whether item is a position or a command id. The Windows-1252 result is turned
// into UTF-8 so that it compares with the literals in this source.
std::string MenuText(HMENU menu, UINT item, UINT flags) {
    char buffer[128];
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return Utf8FromCp1252(buffer);
}

class WindowDispatch : public ::testing::Test {
protected:
    // The log is a global, so entries of an earlier test would otherwise break the exact
    // comparisons.
    void SetUp() override { g_log.clear(); }
};

} // namespace

TEST_F(WindowDispatch, CommandGoesToTheObjectFirstThenUpThroughItsParents) {
    Logged top(nullptr, "top", {1, 2});
    auto* middle = new Logged(&top, "middle", {2});
    auto* leaf = new Logged(middle, "leaf", {3});
    // Command 3 is leaf's own. Command 2 climbs one level and stops at middle, though top handles
    // it too. Command 1 climbs to top. Command 4 finds no handler, returns false and logs nothing,
    // which is why three entries are expected from four calls.
    EXPECT_TRUE(leaf->RouteCommand(3));
    EXPECT_TRUE(leaf->RouteCommand(2));
    EXPECT_TRUE(leaf->RouteCommand(1));
    EXPECT_FALSE(leaf->RouteCommand(4));
    EXPECT_EQ(g_log, (std::vector<std::string>{"leaf:3", "middle:2", "top:1"}));

    // Direct dispatch runs only that object's own handler.
    TMessage blank;
    EXPECT_FALSE(leaf->DispatchAMessage(CM_FIRST + 1, blank));
    EXPECT_TRUE(top.DispatchAMessage(CM_FIRST + 1, blank));
    EXPECT_EQ(g_log.back(), "top:1");
}

TEST_F(WindowDispatch, ForEachVisitsChildrenInCreationOrderAndDeletionLeavesTheList) {
    TWindow parent(nullptr, "p");
    auto* a = new TWindow(&parent, "a");
    auto* b = new TWindow(&parent, "b");
    auto* c = new TWindow(&parent, "c");
    std::vector<std::string> seen;
    // The callback has no captures; the list to fill travels as the second argument and comes back
    // as a void pointer to be cast.
    parent.ForEach(
        [](void* child, void* out) {
            static_cast<std::vector<std::string>*>(out)->push_back(
                static_cast<TWindowsObject*>(child)->Title);
        },
        &seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    // Deleting a child directly must also take it out of its parent's list, with the others
    // keeping their order.
    delete b;
    ASSERT_EQ(parent.ChildList().size(), 2u);
    EXPECT_EQ(parent.ChildList()[0], a);
    EXPECT_EQ(parent.ChildList()[1], c);
}

TEST_F(WindowDispatch, AutoCreatedChildrenAreMadeWithTheirParent) {
    TWindow parent(nullptr, "p");
    parent.Attr.W = 200;
    parent.Attr.H = 100;
    auto* automatic = new TWindow(&parent, "auto");
    automatic->Attr.Style = WS_CHILD | WS_VISIBLE;
    // This call is the difference that matters between the two children: creating the parent gives
    // this one a handle, while the other keeps a null HWindow.
    automatic->EnableAutoCreate();
    auto* manual = new TWindow(&parent, "manual");
    ASSERT_TRUE(parent.Create());
    EXPECT_NE(automatic->HWindow, nullptr);
    EXPECT_EQ(manual->HWindow, nullptr);
}

TEST_F(WindowDispatch, CaptionAndWindowTextAreWindows1252) {
    TWindow w(nullptr, "");
    w.SetCaption(Cp1252FromUtf8("Árvore (1) ").c_str());
    ASSERT_TRUE(w.Create());
    char buffer[64];
    // One byte per character: six for the word, one space, three for "(1)" and the trailing space
    // make 11. In UTF-8 the accented letter would make it 12.
    EXPECT_EQ(GetWindowText(w.HWindow, buffer, sizeof buffer), 11);
    EXPECT_EQ(Utf8FromCp1252(buffer), "Árvore (1) ");
    // A size of 4 includes the terminator, so three characters are copied and 3 is returned.
    EXPECT_EQ(GetWindowText(w.HWindow, buffer, 4), 3);
    EXPECT_STREQ(buffer, Cp1252FromUtf8("Árv").c_str());

    // The title is set through Qt to get in a character that Windows-1252 lacks; reading it back
    // puts a question mark in its place.
    TopWidgetOf(w.HWindow)->setWindowTitle(QStringLiteral("a\u4e2db"));
    GetWindowText(w.HWindow, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "a?b");
}

TEST_F(WindowDispatch, ScreenMetricsAreThePrimaryScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
}

TEST_F(WindowDispatch, MenuScriptGivesPopupsItemsAndIds) {
    // The wanted menu comes second, after a comment and another menu, so the parser has to skip
    // both. A doubled quote inside a string stands for one quote character.
    const std::string script = R"(
        // a comment
        OTHER MENU BEGIN MENUITEM "x", 1 END
        TEST MENU
        BEGIN
            POPUP "&Um"
            BEGIN
                MENUITEM "Primeiro ""citado""", 10
                MENUITEM SEPARATOR
                POPUP "Dentro"
                BEGIN
                    MENUITEM "Fundo", 11
                END
            END
            POPUP "Operações"
            BEGIN
                MENUITEM "Inserção", 101
            END
        END)";
    HMENU menu = ParseMenuScript(script, "test");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    // A popup has no command id of its own, so asking for one gives -1; the separator below gives
    // 0 instead.
    EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(-1));
    HMENU um = GetSubMenu(menu, 0);
    // The nested popup counts as one entry: the first item, the separator and "Dentro" make 3, and
    // "Fundo" is not among them.
    ASSERT_EQ(GetMenuItemCount(um), 3);
    EXPECT_EQ(MenuText(um, 0, MF_BYPOSITION), "Primeiro \"citado\"");
    EXPECT_EQ(GetMenuItemID(um, 1), 0u);
    EXPECT_EQ(GetMenuState(um, 1, MF_BYPOSITION), MF_SEPARATOR);
    // By command the search goes down into popups, and 11 lies two levels below the bar. By
    // position only the given menu is looked at.
    EXPECT_EQ(MenuText(menu, 11, MF_BYCOMMAND), "Fundo");
    EXPECT_EQ(MenuText(menu, 1, MF_BYPOSITION), "Operações");
    EXPECT_EQ(MenuText(menu, 101, MF_BYCOMMAND), "Inserção");

    // Checks and new texts by command, found in nested popups.
    EXPECT_EQ(CheckMenuItem(menu, 11, MF_BYCOMMAND | MF_CHECKED), 0);
    EXPECT_EQ(CheckMenuItem(menu, 11, MF_BYCOMMAND | MF_UNCHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(menu, 99, MF_BYCOMMAND | MF_CHECKED), -1);
    // The replacement takes a new id along with the new text, so 12 finds the item from now on and
    // 10 finds nothing.
    EXPECT_TRUE(ModifyMenu(menu, 10, MF_BYCOMMAND | MF_STRING, 12, "Outro"));
    EXPECT_EQ(MenuText(menu, 12, MF_BYCOMMAND), "Outro");
    EXPECT_EQ(GetMenuState(menu, 10, MF_BYCOMMAND), static_cast<UINT>(-1));
    delete menu;

    EXPECT_EQ(ParseMenuScript(script, "missing"), nullptr);
    EXPECT_EQ(LoadMenu(nullptr, "NO_SUCH_MENU"), nullptr);
}

TEST_F(WindowDispatch, FrameMakesChildrenListsThemAndRoutesMenuCommands) {
    Frame frame;
    ASSERT_TRUE(frame.Create());
    TopWidgetOf(frame.HWindow)->show();
    EXPECT_EQ(frame.ActiveChild, nullptr);

    // One child is made through the window handle and the next through the object's MenuCommand;
    // both routes must end in CreateChild, hence made == 2.
    ASSERT_TRUE(ChooseMenuItem(frame.HWindow, 24339)); // "Novo" calls CreateChild
    Pump();
    frame.MenuCommand(24339);
    Pump();
    ASSERT_EQ(frame.made, 2);
    ASSERT_EQ(frame.ChildList().size(), 2u);
    auto* second = dynamic_cast<TWindow*>(frame.ChildList()[1]);
    // The child made last becomes the active one.
    EXPECT_EQ(frame.ActiveChild, second);

    HMENU first = GetSubMenu(frame.Menu, frame.ChildMenuPos);
    // The popup has two items from the script, so with the list it holds 5 and own is 2: the
    // separator sits at position 2, child1 at 3 and child2 at 4.
    const int own = GetMenuItemCount(first) - 3; // a separator and two windows follow
    EXPECT_EQ(GetMenuState(first, own, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(first, own + 1), IDM_FIRSTCHILD);
    EXPECT_EQ(MenuText(first, own + 1, MF_BYPOSITION), "&1 child1");
    EXPECT_EQ(MenuText(first, own + 2, MF_BYPOSITION), "&2 child2");

    // A command goes to the active child, one it has no handler for on to the frame.
    frame.MenuCommand(101);
    frame.MenuCommand(209);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child2:101", "frame:209"}));

    // Choosing a window from the list activates it, so the same command 101 that went to child2
    // now goes to child1.
    frame.MenuCommand(IDM_FIRSTCHILD);
    EXPECT_EQ(frame.ActiveChild, frame.ChildList()[0]);
    frame.MenuCommand(101);
    EXPECT_EQ(g_log.back(), "child1:101");

    // A caption change shows in the list.
    second->SetCaption("renamed");
    Pump();
    EXPECT_EQ(MenuText(first, own + 2, MF_BYPOSITION), "&2 renamed");

    frame.MenuCommand(CM_CLOSECHILDREN);
    Pump();
    EXPECT_TRUE(frame.ChildList().empty());
    EXPECT_EQ(frame.ActiveChild, nullptr);
    // The separator goes away together with the window entries, leaving just the script's items.
    EXPECT_EQ(GetMenuItemCount(first), own);
}
