#pragma once

#include "foundation/records/events/weekly_league_event_data.h"
#include "window_kit/kit.h"

namespace boltyard {

/// The ladder: a row for each tier and a trophy for each metal, under a tint that one tier can stand out of.
class WeeklyLeagueInfoView {
    Dialog& _frame;

public:
    WeeklyLeagueInfoView(Widget& root, const std::vector<Sprite>& trophies);

    /// An empty text hides its arrow too.
    void SetZoneTexts(WeeklyLeagueTierType tier, std::string top, std::string last);

    /// Lifts the tier's row and trophy, with their highlights, above the tint, and puts all others under it.
    void Raise(std::optional<WeeklyLeagueTierType> tier);
    // A duration of 0 acts at once.
    void FadeTint(float alpha, Seconds duration = 0s);
    void AnimateTierHighlight(WeeklyLeagueTierType tier, bool isOpen, Seconds duration = 0s);
    void CloseAllHighlights();

    Counter& Countdown;
    TextButton& ContinueButton;

private:
    /// A row or a trophy.
    struct Part {
        Widget* Root;
        Widget* Highlight;
    };
    struct TierRow : Part {
        Label* TopText;
        Label* LastText;
    };

    void AddRow(Widget& sheet, WeeklyLeagueTierType tier);
    void AddTrophy(Widget& sheet, const Sprite& picture);

    /// Lowest tier first.
    std::vector<TierRow> _rows;
    /// Diamond first.
    std::vector<Part> _trophies;
    Widget* _hardTintImage = nullptr;
};

}  // namespace boltyard
