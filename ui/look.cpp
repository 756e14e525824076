#include "look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <array>
#include <cmath>

namespace ui {

// clang-format off
const Look lightLook{
    .background{214, 213, 199},
    .optionsBackground{194, 192, 169},
    .panelFill{231, 230, 220},
    .panelEdge{163, 160, 138},
    .paper{255, 255, 255},
    .text{0, 0, 0},
    .titleColour{74, 62, 28},
    // Darker than the grey the game first had, which stood at 3.6:1 on the window.
    .quiet{92, 90, 80},
    .danger{128, 0, 0},
    .accent{0, 0, 128},
    .linkBlue{0, 0, 255},
    .board{38, 42, 48},
    .boardEdge{20, 22, 26},
    .boardText{236, 236, 228},
    .boardLit{255, 186, 48},
    .boardDim{150, 152, 150},
    .tagged{150, 40, 30},
    // A shade darker than the first green, so a deal note reads on the window too.
    .carrier{20, 100, 36},
    .plotFill{252, 252, 248},
    .gridLine{226, 224, 212},
    .button{239, 239, 239},
    .field{255, 255, 255},
    // A shade darker than Qt's own blue, under which white stood at 3.7:1.
    .highlight{38, 120, 172},
    .highlightedText{255, 255, 255},
    .toolTipFill{255, 255, 220},
    .toolTipText{0, 0, 0},
    // Greyed out as Qt's own grey is, yet dark enough to read on a button or a card.
    .disabledText{100, 100, 100},
};

// The same warm card look at night: the cards a shade lighter than the window, the text
// light on them, the accents lightened until they read as well as black does by day.
const Look darkLook{
    .background{40, 40, 36},
    .optionsBackground{58, 56, 46},
    .panelFill{52, 51, 46},
    .panelEdge{98, 95, 82},
    .paper{30, 30, 28},
    .text{232, 230, 220},
    .titleColour{226, 196, 120},
    .quiet{176, 174, 162},
    .danger{255, 140, 128},
    .accent{160, 184, 255},
    .linkBlue{128, 176, 255},
    .board{22, 24, 28},
    .boardEdge{92, 96, 104},
    .boardText{236, 236, 228},
    .boardLit{255, 186, 48},
    .boardDim{160, 162, 160},
    .tagged{255, 130, 112},
    .carrier{110, 214, 130},
    .plotFill{30, 30, 28},
    .gridLine{68, 66, 60},
    .button{60, 58, 53},
    .field{26, 26, 24},
    .highlight{58, 112, 172},
    .highlightedText{255, 255, 255},
    .toolTipFill{62, 60, 54},
    .toolTipText{232, 230, 220},
    .disabledText{192, 190, 182},
};

// Black everywhere, white edges, white text, yellow titles and lit digits, light accents.
const Look highContrastLook{
    .background{0, 0, 0},
    .optionsBackground{0, 0, 0},
    .panelFill{0, 0, 0},
    .panelEdge{255, 255, 255},
    .paper{0, 0, 0},
    .text{255, 255, 255},
    .titleColour{255, 255, 0},
    .quiet{208, 208, 208},
    .danger{255, 150, 150},
    .accent{150, 210, 255},
    .linkBlue{0, 255, 255},
    .board{0, 0, 0},
    .boardEdge{255, 255, 255},
    .boardText{255, 255, 255},
    .boardLit{255, 255, 0},
    .boardDim{208, 208, 208},
    .tagged{255, 150, 150},
    .carrier{120, 255, 140},
    .plotFill{0, 0, 0},
    .gridLine{110, 110, 110},
    .button{48, 48, 48},
    .field{0, 0, 0},
    .highlight{255, 255, 0},
    .highlightedText{0, 0, 0},
    .toolTipFill{0, 0, 0},
    .toolTipText{255, 255, 255},
    .disabledText{190, 190, 190},
};
// clang-format on

namespace {

// In the order of Role.
// clang-format off
constexpr std::array<QColor Look::*, 27> roleColours{
    &Look::background, &Look::optionsBackground, &Look::panelFill, &Look::panelEdge,
    &Look::paper, &Look::text, &Look::titleColour, &Look::quiet,
    &Look::danger, &Look::accent, &Look::linkBlue,
    &Look::board, &Look::boardEdge, &Look::boardText, &Look::boardLit, &Look::boardDim,
    &Look::tagged, &Look::carrier, &Look::plotFill, &Look::gridLine,
    &Look::button, &Look::field, &Look::highlight, &Look::highlightedText,
    &Look::toolTipFill, &Look::toolTipText, &Look::disabledText};
// clang-format on
static_assert(static_cast<std::size_t>(Role::disabledText) + 1 == roleColours.size());

constexpr const char* foregroundProperty = "vornhelmforeground";
constexpr const char* fillProperty = "vornhelmfill";

// The player's choice, for this run: nothing is written to disk.
LookChoice chosen = LookChoice::desktop;

bool hasLook(const QWidget* w) {
    return w->property(fillProperty).isValid();
}

// The style draws the edges of buttons, fields and radio buttons a shade darker than the
// window: on the high-contrast black they vanish, so there it rings them in the text's colour.
class EdgedStyle : public QProxyStyle {
public:
    EdgedStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (&currentLook() != &highContrastLook) {
            return;
        }
        const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1));
        painter->setBrush(Qt::NoBrush);
        switch (element) {
        case PE_IndicatorRadioButton:
            painter->drawEllipse(edge);
            break;
        case PE_IndicatorCheckBox:
        case PE_PanelButtonCommand:
        case PE_FrameLineEdit:
            painter->drawRoundedRect(edge, 2, 2);
            break;
        default:
            break;
        }
        painter->restore();
    }
};

bool edged(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w);
}

// Windows that open after their parent took its look: menus, a field's context menu, a
// list's drop-down, a message box. Each takes its parent's look as it shows. And a desktop
// that changes its scheme brings its look at once.
class LookFollower : public QObject {
public:
    using QObject::QObject;

private:
    EdgedStyle style;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The desktop switched its scheme while the player leaves the look to it.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp &&
            chosenLook() == LookChoice::desktop) {
            chooseLook(LookChoice::desktop);
        }
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (edged(w) && w->style() != &style && hasLook(w->window())) {
                w->setStyle(&style);
            }
            const QWidget* parent = w->parentWidget();
            if (w->isWindow() && !hasLook(w) && parent && hasLook(parent->window())) {
                applyLook(w);
            }
        }
        return false;
    }
};

void followLook() {
    static QPointer<LookFollower> follower;
    if (!follower && qApp) {
        follower = new LookFollower(qApp);
        qApp->installEventFilter(follower);
    }
}

double luminance(const QColor& c) {
    const auto channel = [](float v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// A role a builder tagged the widget with, painted in `look`.
void paintRoles(QWidget* w, const Look& look) {
    const QVariant foreground = w->property(foregroundProperty);
    const QVariant fill = w->property(fillProperty);
    if (!foreground.isValid() && !fill.isValid()) {
        return;
    }
    // An edit or a list draws its items in Text on Base, everything else its text in
    // WindowText on Window.
    const bool items = qobject_cast<QAbstractScrollArea*>(w) != nullptr;
    QPalette pal = w->palette();
    if (foreground.isValid()) {
        const QColor c = look.colour(static_cast<Role>(foreground.toInt()));
        pal.setColor(QPalette::WindowText, c);
        if (items) {
            pal.setColor(QPalette::Text, c);
        }
    }
    if (fill.isValid()) {
        const QColor c = look.colour(static_cast<Role>(fill.toInt()));
        pal.setColor(QPalette::Window, c);
        if (items) {
            pal.setColor(QPalette::Base, c);
        }
    }
    w->setPalette(pal);
}

} // namespace

QColor Look::colour(Role role) const {
    return this->*roleColours[static_cast<std::size_t>(role)];
}

QPalette Look::palette() const {
    QPalette pal(button, background);
    const auto both = [&pal](QPalette::ColorRole role, const QColor& c) {
        pal.setColor(QPalette::All, role, c);
    };
    both(QPalette::Window, background);
    both(QPalette::WindowText, text);
    both(QPalette::Base, field);
    both(QPalette::AlternateBase, field.lightness() > 128 ? field.darker(103) : field.lighter(115));
    both(QPalette::Text, text);
    both(QPalette::Button, button);
    both(QPalette::ButtonText, text);
    both(QPalette::BrightText, Qt::white);
    both(QPalette::ToolTipBase, toolTipFill);
    both(QPalette::ToolTipText, toolTipText);
    both(QPalette::Highlight, highlight);
    both(QPalette::HighlightedText, highlightedText);
    both(QPalette::Link, linkBlue);
    both(QPalette::LinkVisited, accent);
    both(QPalette::PlaceholderText, quiet);
    // The shades a style draws edges and bevels with, from the button's face, as Qt's own
    // palette derives them.
    both(QPalette::Light, button.lighter(150));
    both(QPalette::Midlight, button.darker(130).lighter(110));
    both(QPalette::Mid, button.darker(130));
    both(QPalette::Dark, button.darker(150));
    both(QPalette::Shadow, button.darker(200));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Disabled, role, disabledText);
    }
    // A field that takes no input looks like a button's face.
    pal.setColor(QPalette::Disabled, QPalette::Base, button);
    return pal;
}

const Look& lookForDesktop(const QPalette& desktop) {
    const QColor window = desktop.color(QPalette::Active, QPalette::Window);
    const QColor text = desktop.color(QPalette::Active, QPalette::WindowText);
    // Black on a light grey window, the usual light scheme, stands at about 18:1; a
    // high-contrast scheme puts pure white and black together (21:1).
    if (contrast(window, text) >= 19.5) {
        return highContrastLook;
    }
    return luminance(text) > luminance(window) ? darkLook : lightLook;
}

void chooseLook(LookChoice choice) {
    chosen = choice;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (hasLook(w)) {
            applyLook(w);
        }
    }
}

LookChoice chosenLook() {
    return chosen;
}

const Look& currentLook() {
    switch (chosen) {
    case LookChoice::light:
        return lightLook;
    case LookChoice::dark:
        return darkLook;
    case LookChoice::highContrast:
        return highContrastLook;
    case LookChoice::desktop:
        break;
    }
    return lookForDesktop(QGuiApplication::palette());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void applyLook(QWidget* window) {
    const Look& look = currentLook();
    const QPalette whole = look.palette();
    // A window paints its background itself; chooseLook() finds the game's windows by it.
    setFill(window, Role::background);
    window->setPalette(whole);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Menus and dialogs are windows of their own: they take no colour from their parent.
        // A list in a drop-down draws its items as menu items, which take the desktop's
        // colours where the list has none of its own.
        if (w->isWindow() || qobject_cast<QAbstractItemView*>(w)) {
            w->setPalette(whole);
        }
        paintRoles(w, look);
    }
    QToolTip::setPalette(whole);
    followLook();
}

void setForeground(QWidget* w, Role role) {
    w->setProperty(foregroundProperty, static_cast<int>(role));
    paintRoles(w, currentLook());
}

void setFill(QWidget* w, Role role) {
    w->setProperty(fillProperty, static_cast<int>(role));
    paintRoles(w, currentLook());
}

} // namespace ui
