/*
 * Builds one palette window, horizontal or vertical, as a column holding the desktop's menu bar, a
 * toolbar with a search field and the keyboard field, and a main panel. In that panel, group
 * frames sit at the rectangles from groupRects, along with the initial-martyria tabs and two
 * hidden floating panels. Every button is kept in buttons_ under its lowercased name and runs its
 * command through Desktop when clicked. Right clicks, left clicks on second pages and the page
 * indicators run page-switch commands. refresh() reads the Session and sets visibility, checked
 * states, indicator colours and polytonic mark colours, so it is called again after each state
 * change made here. The constructor calls refreshFaces and refresh before it measures designSize_.
 */
#include "palette_window.h"

#include "desktop.h"
#include "keyboard_field.h"
#include "palette_layout.h"
#include "palette_model.h"
#include "sign_button.h"

#include "compose/martyria.h"
#include "core/session.h"
#include "extras/tidy_state.h"
#include "keyboard/polytonic_keyboard.h"
#include "shell/palette_pages.h"
#include "shell/palette_zoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace qz::app {

using namespace Qt::StringLiterals;

namespace {

// The size of one page indicator. Two of them stand side by side at the top right of the first
// group of each page pair.
constexpr int kIndicatorWidth = 12;
constexpr int kIndicatorHeight = 8;

// A group frame that reports its clicks: a right click switches its page, a left
// click on a second page switches back.
class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& id, const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
    {
        setObjectName(id);
    }
    std::function<void(Qt::MouseButton)> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The callback runs before QGroupBox's own handling, and the event is still passed on.
        if (onClick)
            onClick(event->button());
        QGroupBox::mousePressEvent(event);
    }
};

// A small page indicator: white for the page shown, grey for the other.
class Indicator : public QFrame {
public:
    Indicator(const QString& name, QWidget* parent) : QFrame(parent)
    {
        setObjectName(name);
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        setFixedSize(kIndicatorWidth, kIndicatorHeight);
        setCursor(Qt::PointingHandCursor);
    }
    std::function<void()> onClick;
    // The colour is stored in the frame's palette, which is why isWhite reads the state back from
    // there.
    void setShown(bool shown)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, shown ? QColor(Qt::white) : QColor(Qt::gray));
        setPalette(p);
    }
    bool isWhite() const { return palette().color(QPalette::Window) == QColor(Qt::white); }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (onClick)
            onClick();
    }
};

QString paletteName(PaletteKind kind) { return kind == PaletteKind::Horizontal ? u"main_H"_s : u"main_V"_s; }

} // namespace

PaletteWindow::PaletteWindow(Desktop& desktop, PaletteKind kind) : desktop_(desktop), kind_(kind)
{
    setObjectName(paletteName(kind));
    // A tool window over the document that never takes the keyboard from it.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(2);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    desktop_.fillMainMenu(menuBar_);
    column->addWidget(menuBar_);

    auto* bar = new QWidget(this);
    bar->setObjectName(u"toolbar"_s);
    buildToolbar(bar);
    column->addWidget(bar);

    mainPanel_ = new QWidget(this);
    mainPanel_->setObjectName(u"Panel1"_s);
    buildMainPanel();
    column->addWidget(mainPanel_);
    column->addStretch();

    refreshFaces();
    refresh();
    adjustSize();
    // The window's natural size at build time. applyZoom always scales from this, so zoom steps
    // never compound.
    designSize_ = size();
    // An explicit 1×1 minimum replaces the one the layout would give, so a zoomed-out resize can
    // go smaller than the buttons need.
    setMinimumSize(1, 1);
}

SignButton* PaletteWindow::addButton(const QString& command, const QString& name, const QString& caption,
                                     const QString& hint, QWidget* parent)
{
    auto* button = new SignButton(command, name, parent);
    button->setFixedSize(kButtonSize, kButtonSize);
    if (!caption.isEmpty())
        button->setCaption(caption);
    // The key the user's keyboard table gives the command, if any, is added to the tooltip as a
    // second line. With no hint, the button's name becomes the tooltip.
    const QString key = desktop_.keyOf(command);
    QString tip = hint.isEmpty() ? name : hint;
    if (!key.isEmpty())
        tip += u"\nΠλήκτρο: "_s + key;
    button->setToolTip(tip);
    // The raw hint is kept as a property because filterButtons searches it.
    button->setProperty("hint", hint);
    connect(button, &QToolButton::clicked, this, [this, button] { clickedButton(button); });
    // Stored under the lowercased name. A later button whose name differs only in case replaces
    // the earlier entry.
    buttons_.insert(name.toLower(), button);
    return button;
}

void PaletteWindow::buildToolbar(QWidget* bar)
{
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // With no toolbar group in the model, the bar holds only the search field and the keyboard
    // field.
    if (const GroupSpec* spec = groupSpec(kToolbarGroup)) {
        for (const ButtonSpec& b : spec->buttons) {
            SignButton* button = addButton(b.command, b.button, b.caption, b.hint, bar);
            button->setCheckable(b.toggles);
            row->addWidget(button);
        }
    }
    row->addSpacing(8);
    search_ = new QLineEdit(bar);
    search_->setObjectName(u"search"_s);
    search_->setPlaceholderText(u"Αναζήτηση σημείου"_s);
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(kind_ == PaletteKind::Horizontal ? 150 : 110);
    // The filter catches Esc in the search field, as eventFilter shows.
    search_->installEventFilter(this);
    connect(search_, &QLineEdit::textChanged, this, &PaletteWindow::filterButtons);
    // Return runs the button that filterButtons last marked.
    connect(search_, &QLineEdit::returnPressed, this, &PaletteWindow::runMarkedButton);
    row->addWidget(search_);
    keyboardField_ = new KeyboardField(desktop_, bar);
    keyboardField_->setObjectName(u"Edit4"_s);
    keyboardField_->setFixedWidth(40);
    row->addWidget(keyboardField_);
    row->addStretch();
}

QGroupBox* PaletteWindow::buildGroup(const GroupSpec& spec, QWidget* parent, int columns)
{
    auto* frame = new GroupFrame(spec.id, spec.caption, parent);
    // A left click on a group showing its second page runs the page switch and so returns to the
    // first page. A left click on a first page does nothing here.
    frame->onClick = [this, id = spec.id](Qt::MouseButton b) {
        if (b == Qt::RightButton)
            rightClickedGroup(id);
        else if (b == Qt::LeftButton)
            if (const PageSwitch* row = pageSwitchOfGroup(id); row && row->secondGroup == id)
                desktop_.run(row->command);
    };
    int i = 0;
    for (const ButtonSpec& b : spec.buttons) {
        SignButton* button = addButton(b.command, b.button, b.caption, b.hint, frame);
        button->setCheckable(b.toggles);
        // Buttons are placed row by row. For example, with 8 columns the button at i = 10 sits at
        // x = 4 + 2·28 = 60 and y = 18 + 1·28 = 46.
        button->move(kGroupMargin + (i % columns) * kButtonSize, kGroupTitle + (i / columns) * kButtonSize);
        connect(button, &SignButton::rightClicked, this, [this, id = spec.id, name = b.button] {
            // m8 and o5 swap the two martyriae groups directly.
            if (name == u"m8"_s || name == u"o5"_s) {
                desktop_.session().state<PaletteShellState>().swapMartyriae();
                refresh();
                return;
            }
            // For every other button, a right click acts as a right click on its group.
            rightClickedGroup(id);
        });
        ++i;
    }
    groups_.insert(spec.id, frame);
    return frame;
}

void PaletteWindow::buildMainPanel()
{
    const QHash<QString, QRect> rects = groupRects(kind_, [](const QString& id) {
        const GroupSpec* spec = groupSpec(id);
        // The martyria panel has no group spec, so its count is the largest tab plus 12. For
        // example, a largest tab of 20 gives 32 buttons, which is 4 rows in 10 columns.
        if (id == kInitialMartyriaePanel) {
            int most = 0;
            for (const GroupSpec* tab : initialMartyriaTabs())
                most = std::max<int>(most, static_cast<int>(tab->buttons.size()));
            return most + 12;  // the tabs and the two radio buttons take room too
        }
        return spec ? static_cast<int>(spec->buttons.size()) : 0;
    });
    QRect all;
    for (const LayoutRow& row : paletteLayout()) {
        const QRect place = rects.value(row.group);
        // Every row's rectangle, including ones with no spec, goes into the panel's total size.
        all = all.united(place);
        if (row.group == kInitialMartyriaePanel) {
            buildInitialMartyriaePanel(place);
            continue;
        }
        const GroupSpec* spec = groupSpec(row.group);
        // A group the model lacks keeps its room but gets no frame.
        if (!spec)
            continue;
        const int columns = (kind_ == PaletteKind::Horizontal ? row.horizontal : row.vertical).columns;
        QGroupBox* frame = buildGroup(*spec, mainPanel_, columns);
        frame->setGeometry(place);
        if (row.group == u"GroupFthores"_s) {
            // Behind the phthora group and the initial-martyria panel: the background label.
            auto* label = new QLabel(u"Νευμοθέτης - QZ"_s, mainPanel_);
            label->setObjectName(u"Label2"_s);
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(u"color: #8a7a5a; font: italic 20pt serif;"_s);
            label->setGeometry(place);
            // Lowered beneath the sibling frames so that the phthora group and the martyria panel
            // cover it when shown.
            label->lower();
            backgroundLabel_ = label;
            // The phthora frame is watched for Leave so that eventFilter can hide it.
            frame->installEventFilter(this);
        }
    }
    // The union of all places plus 2 pixels, so the right and bottom frame edges are not cut off.
    mainPanel_->setFixedSize(all.size() + QSize(2, 2));
    // This runs after the groups are built, because indicators are placed from each first group's
    // geometry.
    buildPageIndicators();
    mainPanel_->installEventFilter(this);

    buildFloatingPanel(kPolytonicPanel, 10, QPoint(40, 20));
    // Both floating panels start hidden at fixed points. refresh shows them according to the
    // session.
    buildFloatingPanel(kTidyPanel, 7, QPoint(kind_ == PaletteKind::Horizontal ? 420 : 20, 30));
}

void PaletteWindow::buildInitialMartyriaePanel(const QRect& place)
{
    auto* panel = new QFrame(mainPanel_);
    panel->setObjectName(kInitialMartyriaePanel);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(place);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(2, 2, 2, 2);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(u"Αρκτικές Μαρτυρίες Ήχου"_s, panel);
    head->addWidget(title);
    head->addStretch();
    martyriaKato_ = new QRadioButton(u"Κάτω"_s, panel);
    martyriaKato_->setObjectName(u"MartyriaKato"_s);
    martyriaPano_ = new QRadioButton(u"Πάνω"_s, panel);
    martyriaPano_->setObjectName(u"MartyriaPano"_s);
    for (QRadioButton* radio : {martyriaKato_, martyriaPano_})
        radio->setFocusPolicy(Qt::NoFocus);
    connect(martyriaKato_, &QRadioButton::clicked, this, [this] { desktop_.run(u"MartyriaKatoClick"_s); });
    connect(martyriaPano_, &QRadioButton::clicked, this, [this] { desktop_.run(u"MartyriaPanoClick"_s); });
    head->addWidget(martyriaKato_);
    head->addWidget(martyriaPano_);
    column->addLayout(head);
    martyriaTabs_ = new QTabWidget(panel);
    martyriaTabs_->setFocusPolicy(Qt::NoFocus);
    martyriaTabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Columns that fit the place less 16 pixels of frame and tab border. For example, 288 pixels
    // give (288 − 16) / 28 = 9 columns.
    const int columns = std::max(1, (place.width() - 16) / kButtonSize);
    for (const GroupSpec* tab : initialMartyriaTabs()) {
        auto* page = new QWidget(martyriaTabs_);
        page->setObjectName(tab->id);
        int i = 0;
        for (const ButtonSpec& b : tab->buttons) {
            SignButton* button = addButton(b.command, b.button, b.caption, b.hint, page);
            button->move(2 + (i % columns) * kButtonSize, 2 + (i / columns) * kButtonSize);
            ++i;
        }
        martyriaTabs_->addTab(page, tab->caption);
    }
    column->addWidget(martyriaTabs_, 1);
    // Registered like a group, so refresh shows or hides it through groupShown.
    groups_.insert(kInitialMartyriaePanel, panel);
}

QWidget* PaletteWindow::buildFloatingPanel(const QString& id, int columns, const QPoint& at)
{
    const GroupSpec* spec = groupSpec(id);
    if (!spec)
        return nullptr;
    auto* panel = new QFrame(mainPanel_);
    panel->setObjectName(id);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    const int count = static_cast<int>(spec->buttons.size());
    // The row count is rounded up. For example, 15 buttons in 10 columns make 2 rows.
    const int rows = (count + columns - 1) / columns;
    int top = 2;
    if (id == kTidyPanel) {
        // Dragged by its label; the preview shows the selected character in its font.
        auto* label = new QLabel(spec->caption, panel);
        label->setObjectName(u"TidyLabel"_s);
        label->setCursor(Qt::SizeAllCursor);
        // The drag label spans the width left of the 38-pixel preview that sits in the top-right
        // corner.
        label->setGeometry(2, 2, columns * kButtonSize - 40, 18);
        label->setStyleSheet(u"background: #335; color: white; padding-left: 4px;"_s);
        label->installEventFilter(this);
        tidyPreview_ = new QLabel(panel);
        tidyPreview_->setObjectName(u"taktopoihsh"_s);
        tidyPreview_->setAlignment(Qt::AlignCenter);
        tidyPreview_->setFrameShape(QFrame::Box);
        tidyPreview_->setGeometry(columns * kButtonSize - 36, 2, 38, 36);
        // Tidy buttons start under the label and the preview, which are 36 pixels tall.
        top = 40;
    }
    int i = 0;
    for (const ButtonSpec& b : spec->buttons) {
        SignButton* button = addButton(b.command, b.button, b.caption, b.hint, panel);
        button->setCheckable(b.toggles);
        button->move(2 + (i % columns) * kButtonSize, top + (i / columns) * kButtonSize);
        ++i;
    }
    // For example, 10 columns and 2 rows from top 2 give 284 × 62.
    panel->resize(columns * kButtonSize + 4, top + rows * kButtonSize + 4);
    panel->move(at);
    panel->hide();
    groups_.insert(id, panel);
    return panel;
}

void PaletteWindow::buildPageIndicators()
{
    for (const PageSwitch& row : pageSwitches()) {
        QWidget* first = groups_.value(row.firstGroup);
        // A page pair whose first group was not built gets no indicators.
        if (!first)
            continue;
        const QRect place = first->geometry();
        // Two indicators with a 2-pixel gap end 6 pixels inside the frame's right edge. For
        // example, right = 231 puts them at x 201 and 215.
        int x = place.right() - 2 * kIndicatorWidth - 6;
        for (const QString& shape : {row.firstShape, row.secondShape}) {
            auto* indicator = new Indicator(shape, mainPanel_);
            indicator->move(x, place.top() + 3);
            // Both indicators of a pair run the same switch command, whichever is clicked.
            indicator->onClick = [this, command = row.command] { desktop_.run(command); };
            indicator->setToolTip(u"Εναλλαγή σελίδας"_s);
            indicator->raise();
            // Keyed by shape name, which refresh uses to find each indicator again.
            indicators_.insert(shape, indicator);
            x += kIndicatorWidth + 2;
        }
    }
}

void PaletteWindow::clickedButton(SignButton* button) { desktop_.run(button->command()); }

void PaletteWindow::rightClickedGroup(const QString& group)
{
    Session& s = desktop_.session();
    if (group == u"GroupFthores"_s) {
        // A right click anywhere on the phthora group hides it, whatever page switch it might
        // have.
        s.setPhthoraGroupVisible(false);
        refresh();
        return;
    }
    const PageSwitch* row = pageSwitchOfGroup(group);
    // A group with no page pair ignores right clicks.
    if (!row)
        return;
    // The old signs' page goes back by a right click only while the old-sign mode is off.
    if (group == row->secondGroup && row->place == PagePlace::Poiotita && s.oldSignMode())
        return;
    desktop_.run(row->command);
}

void PaletteWindow::refresh()
{
    Session& s = desktop_.session();
    for (auto it = groups_.cbegin(); it != groups_.cend(); ++it) {
        const QString& id = it.key();
        // This is the session's default, overridden for the three panels and the phthora group,
        // which keep their own state.
        bool shown = groupShown(s, id);
        if (id == u"GroupFthores"_s)
            shown = s.phthoraGroupVisible();
        else if (id == kPolytonicPanel)
            shown = polytonicKeyboard(s).panelOpen();
        else if (id == kTidyPanel)
            shown = tidyState(s).panelShown(kind_);
        it.value()->setVisible(shown);
        if (shown && (id == kPolytonicPanel || id == kTidyPanel || id == u"GroupFthores"_s || id == kInitialMartyriaePanel))
            it.value()->raise();
    }
    if (backgroundLabel_) {
        const auto& shell = s.state<PaletteShellState>();
        backgroundLabel_->setVisible(shell.backgroundLabelShown() && !s.phthoraGroupVisible() &&
                                     !shell.initialMartyriaeShown());
    }
    for (const PageSwitch& row : pageSwitches()) {
        // Page 1 is the second page, so its indicator turns white and the first one grey.
        const bool second = shownPage(s, row.place) == 1;
        if (auto* a = static_cast<Indicator*>(indicators_.value(row.firstShape)))
            a->setShown(!second);
        if (auto* b = static_cast<Indicator*>(indicators_.value(row.secondShape)))
            b->setShown(second);
    }
    for (QWidget* ind : indicators_)
        ind->raise();

    if (SignButton* b = button(u"SpeedButton1"_s))
        b->setChecked(s.oldSignMode());
    if (SignButton* b = button(u"Speed_Kato"_s))
        b->setChecked(s.composition().kato);
    if (martyriaKato_) {
        const bool kato = s.state<MartyriaPlacement>().kato;
        martyriaKato_->setChecked(kato);
        martyriaPano_->setChecked(!kato);
    }

    // The polytonic marks: the selected one red, diaeresis red when on.
    const PolytonicKeyboard& poly = polytonicKeyboard(s);
    if (const GroupSpec* spec = groupSpec(kPolytonicPanel)) {
        for (const ButtonSpec& b : spec->buttons) {
            SignButton* button = this->button(b.button);
            if (!button || b.caption.isEmpty())
                continue;
            bool red = false;
            // Only pn buttons can turn red. pn1–pn11 match the selected mark, pn12 the diaeresis
            // and pn15 the iota subscript. For example, mark() == 3 reddens pn3. A suffix that is
            // not a number reads as 0 and never matches.
            if (b.button.startsWith(u"pn"_s)) {
                const int n = b.button.mid(2).toInt();
                red = (n >= 1 && n <= 11 && poly.mark() == n) || (n == 12 && poly.diaeresis()) ||
                      (n == 15 && poly.iotaSubscript());
            }
            button->setCaption(b.caption, red);
        }
    }
    if (tidyPreview_) {
        const TidyPreview& preview = tidyState(s).palettePreview();
        QFont font(preview.font);
        // The preview always uses 18 points, whatever size the font names.
        font.setPointSize(18);
        tidyPreview_->setFont(font);
        tidyPreview_->setText(drawableText(preview.text));
    }
}

void PaletteWindow::refreshFaces()
{
    for (SignButton* button : buttons_) {
        // Toolbar buttons keep the captions or marks from the model.
        if (button->parentWidget() && button->parentWidget()->objectName() == u"toolbar"_s)
            continue;
        const QString hint = button->property("hint").toString();
        ButtonFace face = desktop_.faceOf(button->command(), button->buttonName());
        // A face with no text leaves the button as it was.
        if (!face.text.isEmpty())
            button->setFace(face);
    }
}

void PaletteWindow::setTitle(const QString& title) { setWindowTitle(title); }

std::optional<QPoint> PaletteWindow::globalPositionOf(const QString& control) const
{
    if (!isVisible())
        return std::nullopt;
    QString name = control;
    // For example, "a1Click" and "a1click" both become "a1".
    if (name.endsWith(u"Click"_s, Qt::CaseInsensitive))
        name.chop(5);
    if (SignButton* b = button(name); b && b->isVisible())
        return b->mapToGlobal(QPoint(0, b->height()));
    return std::nullopt;
}

void PaletteWindow::applyZoom(int steps)
{
    // Zero steps leave the window at its current size, even if an earlier zoom changed it.
    if (steps == 0)
        return;
    QSize size = designSize_;
    size = QSize(zoomedSize(size.width(), steps), zoomedSize(size.height(), steps));
    resize(size);
}

void PaletteWindow::focusKeyboardField()
{
    // Only the keyboard field takes the keyboard: the window may accept the focus
    // until the field gives it back.
    if (QWindow* w = windowHandle()) {
        w->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        w->requestActivate();
    }
    keyboardField_->setFocus(Qt::OtherFocusReason);
}

void PaletteWindow::closeEvent(QCloseEvent* event)
{
    // The close is refused, and the window stays until Desktop quits.
    event->ignore();
    desktop_.quit();
}

void PaletteWindow::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    // Only the direction counts. Any downward turn scrolls the document one step forward, whatever
    // its size. A purely horizontal turn does nothing but is still accepted.
    if (steps != 0)
        desktop_.scrollDocument(steps < 0 ? 1 : -1);
    event->accept();
}

bool PaletteWindow::event(QEvent* event)
{
    // The palette is reported before the base handling sees the activation.
    if (event->type() == QEvent::WindowActivate)
        desktop_.paletteActivated(kind_);
    return QWidget::event(event);
}

void PaletteWindow::changeEvent(QEvent* event)
{
    // Minimizing either palette minimizes all of them through Desktop.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        desktop_.minimizeAll();
    QWidget::changeEvent(event);
}

void PaletteWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    reportFrame();
}

void PaletteWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reportFrame();
}

void PaletteWindow::reportFrame()
{
    TidyState& tidy = tidyState(desktop_.session());
    // The last field is true while the main panel is hidden.
    PaletteFrame frame{x(), y(), width(), height(), !mainPanel_->isVisible()};
    // The tidy state holds each palette's latest position and size, refreshed on every move and
    // resize.
    tidy.frame(kind_) = frame;
}

bool PaletteWindow::eventFilter(QObject* watched, QEvent* event)
{
    Session& s = desktop_.session();
    if (watched == search_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        search_->clear();
        desktop_.giveFocusBack();
        // Esc is consumed, so the search field never sees it.
        return true;
    }
    if (watched->objectName() == u"TidyLabel"_s) {
        auto* panel = static_cast<QWidget*>(watched->parent());
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                panelDragStart_ = e->globalPosition().toPoint();
                // The press point and the panel's start position are kept. For example, a press at
                // (500,300) on a panel at (420,30) that then moves to (510,305) puts the panel at
                // (430,35).
                panelDragOrigin_ = panel->pos();
            }
        } else if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->buttons() & Qt::LeftButton)
                panel->move(panelDragOrigin_ + e->globalPosition().toPoint() - panelDragStart_);
        }
    }
    // With fthores_apokripsi the phthora group hides when the pointer leaves it or moves
    // over the rest of the palette.
    if (s.settings().fthores_apokripsi && s.phthoraGroupVisible()) {
        const bool left = watched->objectName() == u"GroupFthores"_s && event->type() == QEvent::Leave;
        const bool overPanel = watched == mainPanel_ && event->type() == QEvent::MouseMove;
        if (left || overPanel) {
            s.setPhthoraGroupVisible(false);
            refresh();
        }
    }
    // Apart from Esc in the search field, every event continues to its target.
    return QWidget::eventFilter(watched, event);
}

void PaletteWindow::filterButtons(const QString& text)
{
    // Blank or whitespace-only text marks nothing and clears the stored command.
    const QString needle = text.trimmed();
    SignButton* first = nullptr;
    for (SignButton* button : buttons_) {
        const bool match = !needle.isEmpty() && (button->property("hint").toString().contains(needle, Qt::CaseInsensitive) ||
                                                 button->command().contains(needle, Qt::CaseInsensitive));
        button->setMarked(match);
        // The first button is the visible match with the smallest name by string order, not table
        // order. For example, "a10" comes before "a2".
        if (match && button->isVisible() && (!first || button->buttonName() < first->buttonName()))
            first = button;
    }
    // Kept on the field so that runMarkedButton can run it on Return.
    search_->setProperty("marked", first ? first->command() : QString());
}

void PaletteWindow::runMarkedButton()
{
    const QString command = search_->property("marked").toString();
    // With no match, Return does nothing.
    if (!command.isEmpty())
        desktop_.run(command);
}

} // namespace qz::app
