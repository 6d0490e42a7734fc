// The tidy-up tools' state for the whole session: the tidy-up panel on each
// palette, the character previews, the small tidy-up window and the folded
// palettes. Windows follow it through its signals.
#pragma once

#include "tidy_fold.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace qz {

class Session;

// What a preview box taktopoihsh shows: a character in its font.
struct TidyPreview {
    QString text;
    QString font;
    bool operator==(const TidyPreview&) const = default;
};

class TidyState : public QObject {
    Q_OBJECT
public:
    TidyState();

    // Panel_Taktopoihsh on the horizontal and the vertical palette.
    bool panelShown(PaletteKind palette) const { return panels_[index(palette)]; }
    void setPanelShown(PaletteKind palette, bool shown);
    bool panelShownOnEither() const { return panels_[0] || panels_[1]; }

    // The preview of both palettes and the one of the tidy-up window.
    const TidyPreview& palettePreview() const { return palettePreview_; }
    const TidyPreview& windowPreview() const { return windowPreview_; }
    void showPreview(const TidyPreview& preview);

    // The tidy-up window (TForm_move_client); closing it empties its preview.
    bool windowShown() const { return windowShown_; }
    void setWindowShown(bool shown);

    // The palettes' frames as the windows last reported them (nothing until they
    // do), and the frame each had before it folded.
    std::optional<PaletteFrame>& frame(PaletteKind palette) { return frames_[index(palette)]; }
    std::optional<PaletteFrame>& unfoldedFrame(PaletteKind palette) { return unfolded_[index(palette)]; }
    int screenLeft = 0;
    void announceFrames() { Q_EMIT framesChanged(); }

    void requestCaptureFocus() { Q_EMIT captureFocusRequested(); }
    void requestTidyFieldFocus() { Q_EMIT tidyFieldFocusRequested(); }

    static constexpr const char16_t* kWindowInitialText = u"bnnbv";
    static constexpr const char16_t* kWindowFont = u"BZ Byzantina";

Q_SIGNALS:
    void panelsChanged();
    void previewChanged();
    void windowShownChanged(bool shown);
    void framesChanged();
    void captureFocusRequested();    // the keyboard field of the visible palette
    void tidyFieldFocusRequested();  // the tidy-up window's Edit1

private:
    static int index(PaletteKind palette) { return palette == PaletteKind::Horizontal ? 0 : 1; }

    std::array<bool, 2> panels_{};
    TidyPreview palettePreview_;
    TidyPreview windowPreview_;
    bool windowShown_ = false;
    std::array<std::optional<PaletteFrame>, 2> frames_{};
    std::array<std::optional<PaletteFrame>, 2> unfolded_{};
};

TidyState& tidyState(Session& session);

} // namespace qz
