// Hiding the word processor's toolbars for more room and bringing back exactly
// the ones that were showing.
#pragma once

#include <QString>

#include <map>

namespace qz {

class DocumentPort;
class Prompts;

// The word processor's command bars, numbered from 1.
class CommandBars {
public:
    static constexpr int kNormalToolbar = 0;  // menu bars and popups have other types
    virtual ~CommandBars() = default;
    virtual int count() = 0;
    virtual int type(int index) = 0;
    virtual bool visible(int index) = 0;
    virtual void setVisible(int index, bool visible) = 0;
};

// The document port shows or hides its toolbars together: one normal toolbar
// whose visibility is what was last set (shown at start).
class PortCommandBars : public CommandBars {
public:
    PortCommandBars(DocumentPort& document, bool& shown) : document_(document), shown_(shown) {}
    int count() override { return 1; }
    int type(int) override { return kNormalToolbar; }
    bool visible(int) override { return shown_; }
    void setVisible(int, bool visible) override;

private:
    DocumentPort& document_;
    bool& shown_;
};

inline const QString kToolbarWarning = QStringLiteral(
    "Μη ξεχάσεις να επαναφέρεις τις γραμμές εργαλείων πριν κλείσεις το πρόγραμμα πατώντας το ίδιο κουμπί "
    "και έχοντας ανοιχτό το Word, διαφορετικά θα πρέπει να τις επαναφέρεις μόνος σου από το Word!");
inline const QString kToolbarMenuHide = QStringLiteral("Απόκρυψη Γραμμών Εργαλείων Word ");  // at start
inline const QString kToolbarMenuShow = QStringLiteral("Εμφάνιση Γραμμών Εργαλείων");
inline const QString kToolbarMenuHideAgain = QStringLiteral("Απόκρυψη Γραμμών Εργαλείων");

struct ToolbarSwitch {
    bool hideNext = true;
    std::map<int, bool> remembered;  // toolbar index -> visible when hidden
    QString caption = kToolbarMenuHide;  // the menu item N18
};

// One press of N18: hides every normal toolbar, remembering which showed (after a
// warning), or gives each the visibility it had. A failure of the word processor
// propagates and leaves the switch's direction as it was.
void toggleToolbars(CommandBars& bars, Prompts& prompts, ToolbarSwitch& state);

} // namespace qz
