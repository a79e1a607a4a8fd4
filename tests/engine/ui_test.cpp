/*
 * Sends pointer, wheel and key events through the engine and checks which widget answers, then
 * checks scrolling, text fitting and the layout in windows of different shapes. Points are given
 * in canvas units with the origin in the centre and y upwards, and are turned into pixels on
 * sending. Buttons append their name to one string when clicked, so a tap that reached two of them
 * would show both names.
 */
#include "engine/physics/physics.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace boltyard {
namespace {

using enum InputEvent::Kind;

class UiTest : public EngineTest {
protected:
    // Each event gets a frame of its own, so whatever a press destroys is gone before the release
    // arrives.
    void Send(InputEvent::Kind kind, Vec2 point) {
        _engine.PushInput({kind, Display::ToPixels(point)});
        Step();
    }
    /// What took the tap.
    std::string Tap(Vec2 point) {
        Send(PointerDown, point);
        Send(PointerUp, point);
        // Emptying the record keeps one tap's result out of the next.
        return std::exchange(_tapped, "");
    }
    Button& AddButton(Object& parent, const Place& place, std::string name) {
        Button& button = parent.Add<Button>(place, name);
        // The name is captured by value because the handler outlives this call.
        button.Clicked.Add([this, name] { _tapped += name; });
        return button;
    }

    std::string _tapped;
};

TEST_F(UiTest, ATapGoesToTheTopmostWidgetAndOnlyThenToTheWorld) {
    MainCamera() = {.Pitch = 55, .Size = 20};
    Root().Add().Attach<BoxCollider>(Vec3(0), Vec3(10, 1, 10)).PointerDown.Add([&] { _tapped += "world"; });
    Canvas& upper = Root().Add<Canvas>(2);
    AddButton(upper, At(0, 0, 200), "upper");
    AddButton(Root().Add<Canvas>(1), At(0, 0, 200), "lower");

    EXPECT_EQ(Tap({0, 0}), "upper");
    EXPECT_EQ(Tap({200, 0}), "world");
    EXPECT_EQ(Tap({300, 0}), "");
    upper.IsInteractable = false;
    // A canvas that is not interactable still swallows the tap; one that takes no input, as below,
    // lets it through.
    EXPECT_EQ(Tap({0, 0}), "");
    EXPECT_TRUE(ReachableControls().empty());
    upper.TakesInput = false;
    EXPECT_EQ(Tap({0, 0}), "lower");
}

TEST_F(UiTest, AButtonThatDestroysItsWindowWhileItIsPressedIsHarmless) {
    Canvas& window = Root().Add<Canvas>(1);
    Button& button = AddButton(window, At(0, 0, 200), "close");
    button.Pressed.Add([&] { window.Destroy(); });
    button.Released.Add([&] { window.Destroy(); });
    button.Clicked.Add([&] { window.Destroy(); });
    // The press already destroys the window, so there is no click left to record.
    EXPECT_EQ(Tap({0, 0}), "");
    EXPECT_EQ(Root().ChildCount(), 0);

    Canvas& next = Root().Add<Canvas>(1);
    AddButton(next, At(0, 0, 200), "next").Clicked.Add([&] { next.Destroy(); });
    // The handler added by AddButton records the name before the second one destroys the window.
    EXPECT_EQ(Tap({0, 0}), "next");
    EXPECT_EQ(Tap({0, 0}), "");
    EXPECT_EQ(_engine.FaultCount(), 0);
}

TEST_F(UiTest, ASmallButtonIsEasyToHitButTakesNothingFromItsNeighbour) {
    AddButton(Root(), At(100, 0, 100), "neighbour");
    AddButton(Root(), At(0, 0, 40), "small");
    // The point is 50 beyond the small button's edge on both axes and still counts as a hit.
    EXPECT_EQ(Tap({-70, 70}), "small");
    // Only 40 from the small button, which was added later, but inside the neighbour, which starts
    // at x = 50: a direct hit beats a near one.
    EXPECT_EQ(Tap({60, 0}), "neighbour");
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndRowsOutOfSightAreNotDrawn) {
    auto& view = Root().Add<ScrollView>(At(0, 0, 600, 600));
    for (int i = 0; i < 100; ++i)
        AddButton(view.Content, Sized(600, 200), std::to_string(i)).Add<Box>(Fill(), kWhite);
    // The view spans y from 300 to -300, so row 0 ends at 100 and row 1 covers the centre. The
    // next tap falls where row 3 would be, outside the view.
    EXPECT_EQ(Tap({0, 0}), "1");
    EXPECT_EQ(Tap({0, -400}), "");

    Send(PointerDown, {0, -200});
    Send(PointerMove, {0, 0});
    EXPECT_EQ(view.Offset(), 200);
    Send(PointerUp, {0, 0});
    Step(120);
    EXPECT_EQ(_tapped, "");
    // The drag gave 200; the rest comes from the momentum after the release.
    EXPECT_GT(view.Offset(), 400);

    // Far more than needed, so the view stops at its end, 100 × 200 - 600 = 19400, where exactly
    // three rows fill it.
    _engine.PushInput({Wheel, Display::ToPixels({0, 0}), -1000});
    Step();
    EXPECT_EQ(Tap({0, -200}), "99");
    DrawList list;
    _engine.Draw(list);
    EXPECT_EQ(list.Shapes.size(), 3u);
}

TEST_F(UiTest, TextStaysInsideItsLabel) {
    // The second value is the expected font size. Text that can wrap keeps the wanted 40, tags
    // take no room, and a single long word has to shrink.
    const std::pair<const char*, float> cases[] = {{"short", 40},
                                                   {"two words that wrap", 40},
                                                   {"<color=#FF0000>tagged</color>", 40},
                                                   {"unbreakable_word", 25}};
    for (const auto& [text, size] : cases) {
        const TextLayout layout = TextLayout::Fit(text, {.Size = 40}, {200, 100});
        EXPECT_NEAR(layout.FontSize, size, 1.5) << text;
        for (const auto& glyph : layout.Glyphs)
            EXPECT_TRUE(Rect::Around({0, 0}, {201, 100}).Contains(glyph.Pen)) << text;
    }
    EXPECT_EQ(TextLayout::Fit("<color=#FF0000>a</color>b", {}, {200, 100}).Glyphs[0].Paint, Rgb(0xFF0000));
}

TEST_F(UiTest, ATextFieldAndASliderFollowTheirInput) {
    auto& field = Root().Add<TextField>(At(0, 300, 400, 100), "field", TextStyle{});
    field.MaxLength = 3;
    // The tap gives the field the focus; typed text goes there only afterwards.
    Tap({0, 300});
    _engine.PushInput({.Type = Text, .Text = "aböcd"});
    _engine.PushInput({.Type = KeyDown, .Text = "Backspace"});
    Step();
    // The limit counts characters, not bytes: it leaves "abö", and Backspace then removes the
    // whole ö, which takes two bytes in UTF-8.
    EXPECT_EQ(field.Text(), "ab");
    EXPECT_TRUE(_machine.Device.IsTextInputActive);

    auto& slider = Root().Add<Slider>(At(0, 0, 400, 40), "slider", kBlack, kWhite);
    Tap({100, 0});
    // The slider runs from -200 to 200, so x = 100 is 300 of 400. The tap also takes the focus
    // from the field, which ends the text input.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FALSE(_machine.Device.IsTextInputActive);
}

TEST_F(UiTest, TheCanvasStaysWholeAndClearOfTheStripInAnyWindow) {
    Display::ReserveStrip(150);
    for (const Vec2 window : {Vec2(540, 960), Vec2(360, 800), Vec2(1280, 720)}) {
        _engine.SetWindowSize(window);
        // Shrunk a little so that rounding at the shared edges does not fail the exact comparison.
        const Rect canvas = Rect::Around({0, 0}, kCanvasSize).Grown(-0.1f);
        EXPECT_EQ(canvas.Intersection(Display::Visible()), canvas);
        EXPECT_FALSE(canvas.Overlaps(Display::Strip()));
    }
}

TEST_F(UiTest, ADockedBarKeepsToTheWindowsEdgeAndIsTappedThere) {
    Display::ReserveStrip(150);
    Widget& bar = Root().Add<Canvas>(1).Add<Widget>(At(0, -90, 1080, 180).From(Anchor::Top));
    bar.Docks = Edges::Top;
    AddButton(bar, At(0, 0, 160), "top");
    Widget& tray = Root().Add<Canvas>(1).Add<Widget>(At(0, 100, 1080, 200).From(Anchor::Bottom));
    tray.Docks = Edges::Bottom;
    AddButton(tray, At(0, 0, 160), "bottom");
    // Tall, then as the canvas, then wide: the bar ends at the window's top, the tray on the strip.
    for (const Vec2 window : {Vec2(360, 800), Vec2(540, 960), Vec2(1280, 720)}) {
        SCOPED_TRACE(window.x);
        _engine.SetWindowSize(window);
        // The taps below aim at the places measured after this step.
        Step();
        const Rect shown = bar.ToCanvas(bar.Area());
        EXPECT_NEAR(shown.Max.y, std::max(Display::Visible().Max.y, kCanvasSize.y / 2), 0.01f);
        EXPECT_NEAR(tray.ToCanvas(tray.Area()).Min.y, Display::Strip().Max.y, 0.01f);
        EXPECT_EQ(Tap(shown.Center()), "top");
        EXPECT_EQ(Tap(tray.ToCanvas(tray.Area()).Center()), "bottom");
    }
}

}  // namespace
}  // namespace boltyard
