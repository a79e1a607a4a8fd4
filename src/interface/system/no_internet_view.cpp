/*
 * Builds the dialog with a bobbing picture, a message and a button whose name and text come from
 * the caller, who also has to attach the tap handler.
 */
#include "interface/system/no_internet_view.h"

#include "window_kit/kit.h"

namespace boltyard {

Button& AddNoInternetDialog(Widget& root, std::string buttonName, std::string buttonText) {
    Dialog& dialog = root.Add<Dialog>(Vec2(900, 1000), "No Internet");
    // Leaves the returned button as the dialog's one control.
    dialog.Close.Hide();
    Card& card = dialog.Body.Add<Card>(At(0, 80, 800, 620));
    Bobs(card.Add<Image>(At(0, 100, 300), "icons/wifi_off"));
    card.Add<Label>(At(0, -170, 700, 200), "Please check your connection and try again.", Inked(54));
    return dialog.Body.Add<TextButton>(At(0, -355, 500, 160), std::move(buttonName), std::move(buttonText));
}

}  // namespace boltyard
