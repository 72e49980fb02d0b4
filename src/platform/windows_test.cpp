#include "platform/windows.h"

#include "platform/events.h"
#include "vbrt/error.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace platform::windows {
namespace {

// The widget comes back hidden and without a handle; a test registers it, and shows it when
// visibility matters.
std::unique_ptr<QWidget> Window(const char* caption) {
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(caption);
    w->setGeometry(10, 20, 200, 100);
    return w;
}

// Windows "A" and "B", registered in that order, then shown.
struct TwoShownWindows {
    // Members are initialised in the order they are declared, so the widgets must stand above the
    // handles: Register needs the finished widget. The constructor body shows them only after both
    // have handles.
    std::unique_ptr<QWidget> a = Window("A");
    std::unique_ptr<QWidget> b = Window("B");
    Hwnd ha = Register(a.get(), "ThunderForm");
    Hwnd hb = Register(b.get(), "ThunderForm");
    TwoShownWindows() {
        a->show();
        b->show();
    }
};

TEST(Windows, ScreenOrderPutsTheTopmostBandFirstAndNewWindowsInFrontOfTheirBand) {
    Hwnd ide = AddForeign("Project1 - Microsoft Visual Basic [design]", "wndclass_desked_gsk");
    auto bar = Window("");
    Hwnd hbar = Register(bar.get(), "ThunderForm");
    SetWindowPos(hbar, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The last argument adds the window hidden, and it still goes in front of the IDE window,
    // which was added earlier.
    Hwnd code = AddForeign("Form1 (Code)", "VBCodeWin", QRect(), false);

    EXPECT_EQ(ScreenOrder(), (std::vector<Hwnd>{hbar, code, ide}));
    EXPECT_EQ(GetWindow(code, GW_HWNDFIRST), hbar);
    EXPECT_EQ(GetWindow(code, GW_HWNDLAST), ide);
    EXPECT_EQ(GetWindow(code, GW_HWNDPREV), hbar);
    EXPECT_EQ(GetWindow(ide, GW_HWNDNEXT), 0);
    // Both the end of the walk and a handle that was never given out answer 0.
    EXPECT_EQ(GetWindow(12345, GW_HWNDNEXT), 0);
    EXPECT_TRUE(IsTopmost(hbar));
    EXPECT_FALSE(IsVisible(code)); // hidden windows stay in the walk
    EXPECT_EQ(GetClassName(code), "VBCodeWin");
    EXPECT_EQ(GetWindowTextLength(ide), 42);

    // A new ordinary window goes in front of the ordinary band, behind the topmost one.
    Hwnd other = AddForeign("Notepad", "Notepad");
    EXPECT_EQ(ScreenOrder(), (std::vector<Hwnd>{hbar, other, code, ide}));
}

TEST(Windows, AWidgetsCaptionAndLifetimeFollowTheWidget) {
    auto w = Window("Mendwright Editor");
    Hwnd h = Register(w.get(), "ThunderForm");
    // Registering a widget again gives back its first handle rather than a second entry.
    EXPECT_EQ(Register(w.get(), "ThunderForm"), h);
    EXPECT_EQ(Widget(h), w.get());
    EXPECT_EQ(HandleOf(w.get()), h);
    w->setWindowTitle(QString::fromUtf8("Caf\u00e9"));
    // Captions read through the handle are 8-bit text: the accented letter is the single byte E9,
    // not the two bytes of UTF-8.
    EXPECT_EQ(GetWindowText(h), "Caf\xe9");
    SetCaption(h, "Mendwright Editor - A.BAS");
    EXPECT_EQ(w->windowTitle(), "Mendwright Editor - A.BAS");
    // No call takes the handle out; destroying the widget must be enough. The old handle then
    // reads as no window with no caption.
    w.reset();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(GetWindowText(h), "");
    EXPECT_TRUE(ScreenOrder().empty());
}

TEST(Windows, SetWindowPosFlags) {
    // The names bind to the members of one hidden struct that lives to the end of the test, so a
    // and b still own their widgets.
    auto [a, b, ha, hb] = TwoShownWindows();
    Activate(hb);
    ASSERT_EQ(ScreenOrder(), (std::vector<Hwnd>{hb, ha}));

    // No z-order change, no activation: only the rectangle moves.
    EXPECT_TRUE(SetWindowPos(ha, HWND_TOP, 5, 6, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(Geometry(ha), QRect(5, 6, 300, 200));
    EXPECT_EQ(ScreenOrder(), (std::vector<Hwnd>{hb, ha}));
    EXPECT_EQ(ActiveWindow(), hb);

    // NOMOVE and NOSIZE keep each part of the rectangle.
    SetWindowPos(ha, HWND_TOP, 50, 60, 1, 1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Geometry(ha), QRect(50, 60, 300, 200));
    // The pair 1, 1 is ignored because of NOMOVE, and 30 by 40 replaces the 300 by 200 kept by the
    // call before.
    SetWindowPos(ha, HWND_TOP, 1, 1, 30, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Geometry(ha), QRect(50, 60, 30, 40));

    // Flags 0 bring the window to the top and activate it.
    SetWindowPos(ha, HWND_TOP, 0, 0, 100, 100, 0);
    EXPECT_EQ(ScreenOrder(), (std::vector<Hwnd>{ha, hb}));
    EXPECT_EQ(ActiveWindow(), ha);

    // Topmost and back, with the window showing and inactive (&H50).
    SetWindowPos(hb, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | 0x50);
    EXPECT_TRUE(IsTopmost(hb));
    EXPECT_TRUE(b->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(ScreenOrder(), (std::vector<Hwnd>{hb, ha}));
    EXPECT_EQ(ActiveWindow(), ha);
    Activate(ha); // activation keeps a topmost window in front
    EXPECT_EQ(ScreenOrder(), (std::vector<Hwnd>{hb, ha}));
    SetWindowPos(hb, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | 0x50);
    EXPECT_FALSE(IsTopmost(hb));
    EXPECT_FALSE(b->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(b->isVisible());

    SetWindowPos(hb, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ScreenOrder().back(), hb);
    SetWindowPos(hb, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_FALSE(b->isVisible());
    SetWindowPos(hb, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(SetWindowPos(999, HWND_TOP, 0, 0, 0, 0, 0));
}

TEST(Windows, AppActivateTakesTheExactCaptionFirstThenAPrefix) {
    // The window of the exact caption is the farthest back: a prefix would find another first.
    Hwnd exact = AddForeign("Project1", "Notepad");
    Hwnd main = AddForeign("Project1 - Microsoft Visual Basic [design]", "wndclass_desked_gsk");
    Hwnd form = AddForeign("Project1 - Form1", "ThunderForm");
    ASSERT_EQ(ScreenOrder(), (std::vector<Hwnd>{form, main, exact}));
    struct Case {
        const char* title;
        Hwnd expected;
    };
    // Each hit moves its window to the front, so the cases depend on their order. After the fourth
    // the order is form, main, exact again, and "PROJECT1" must still pass over two prefix matches
    // to reach the exact caption.
    for (const Case& c :
         {Case{"Project1", exact}, Case{"project1 - microsoft", main},
          Case{"Project1 - Form1", form}, Case{"PROJECT1 - F", form}, Case{"PROJECT1", exact}}) {
        AppActivate(c.title);
        EXPECT_EQ(ActiveWindow(), c.expected) << c.title;
        EXPECT_EQ(ScreenOrder().front(), c.expected) << c.title;
    }
    // "Microsoft" stands inside a caption but not at its start, so it must fail like a title that
    // matches nothing.
    for (const char* title : {"", "Microsoft", "Project2"}) {
        try {
            AppActivate(title);
            ADD_FAILURE() << title;
        } catch (const vbrt::VbError& e) {
            EXPECT_EQ(e.number(), 5) << title;
        }
    }
}

TEST(Windows, TheActiveWindowGoingAwayPassesActivationToTheFrontWindow) {
    auto [a, b, ha, hb] = TwoShownWindows();
    events::DoEvents();
    Activate(hb);
    // SetFocus answers with the window that was active before the call, here hb, and makes ha
    // active.
    EXPECT_EQ(SetFocus(ha), hb);
    EXPECT_EQ(ActiveWindow(), ha);
    a->hide();
    EXPECT_EQ(ActiveWindow(), hb);
    Activate(ha);
    b.reset();
    EXPECT_EQ(ActiveWindow(), ha);
    a.reset();
    EXPECT_EQ(ActiveWindow(), 0);
}

TEST(Windows, QtActivationOfAWidgetMakesItActive) {
    auto [a, b, ha, hb] = TwoShownWindows();
    Activate(hb);
    // Events left over from showing the windows are delivered first, so that the later change can
    // come only from activateWindow.
    events::DoEvents();
    EXPECT_EQ(ActiveWindow(), hb);
    a->activateWindow(); // as a click of the user would
    events::DoEvents();
    EXPECT_EQ(ActiveWindow(), ha);
    EXPECT_EQ(ScreenOrder().front(), ha);
}

TEST(Windows, ScreenIsFixedInTestsUnlessSet) {
    EXPECT_EQ(Screen().Width(), 15360);
    EXPECT_EQ(Screen().Height(), 11520);
    // Width is pixels times twips per pixel: 800 * 12 = 9600.
    SetScreen({800, 600, 12, 12});
    EXPECT_EQ(Screen().Width(), 9600);
    EXPECT_EQ(Screen().twipsPerPixelY, 12);
}

} // namespace
} // namespace platform::windows
