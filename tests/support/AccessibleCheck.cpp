#include "support/AccessibleCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A widget of the program's own that presents itself to the desktop as a
// button (a picture or caption that acts on a click).
bool actsAsButton(const QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return face && face->role() == QAccessible::Button;
}

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w)) ||
           qobject_cast<const QCalendarWidget*>(w) || actsAsButton(w);
}

// The grid of days a calendar draws for itself: a person moves in it with the
// arrow keys, and a screen reader reads it by its own name.
QAbstractItemView* calendarDays(QWidget* w)
{
    auto* days = qobject_cast<QAbstractItemView*>(w);
    return days && qobject_cast<const QCalendarWidget*>(w->parentWidget()) ? days : nullptr;
}

// Inner parts of the toolkit's composite controls: named by the composite.
// The buttons of a calendar's navigation bar (previous and next month, month,
// year) are controls a person uses and are looked at.
bool insideComposite(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    }
    return false;
}

QString describe(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QStringLiteral("(unnamed object)");
    return name + QStringLiteral(" [") + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char(']');
}

// What a screen reader has of a widget: its name and, where the widget has
// one, its value.
QString spoken(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face)
        return {};
    return face->text(QAccessible::Name) + QLatin1Char('\n') + face->text(QAccessible::Value);
}

// A label that shows a value must hand the value on: a name set once (its
// caption) hides every value shown after it. The label is given a text no
// window shows and is asked for it.
void expectLabelReadsItsText(QLabel* label, const QWidget& window)
{
    const QString shown = label->text();
    if (shown.trimmed().isEmpty() || actsAsButton(label))
        return;
    const Qt::TextFormat format = label->textFormat();
    const QString probe = QStringLiteral("Probe 4711 value");
    label->setTextFormat(Qt::PlainText);
    label->setText(probe);
    const bool follows = spoken(label).contains(probe);
    label->setText(shown);
    label->setTextFormat(format);
    EXPECT_TRUE(follows) << window.objectName().toStdString() << ": "
                         << describe(label).toStdString() << " shows \"" << shown.toStdString()
                         << "\" but the desktop reads it as \""
                         << spoken(label).trimmed().toStdString() << "\" whatever it shows";
}

bool hasCaption(QAccessibleInterface* face)
{
    bool labelled = false;
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        labelled = labelled || (other && !other->text(QAccessible::Name).trimmed().isEmpty());
    return labelled;
}

// On Linux the desktop reads a combo box by its entry alone: a name set on it
// does not reach the bus, and a screen reader says a description only when
// asked. What it is comes from a caption that is its buddy, or the titled box
// it sits in.
void expectComboSaysWhatItIs(QComboBox* combo, const QWidget& window)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
    if (!face)
        return;
    EXPECT_TRUE(hasCaption(face)) << window.objectName().toStdString() << ": "
                                  << describe(combo).toStdString()
                                  << " is read only by its entry \""
                                  << combo->currentText().toStdString()
                                  << "\": no caption names it";
}

// A control's true kind: an option is read as an option, a check box as a
// check box (an option that is not exclusive reaches the desktop as a check
// box).
void expectTrueKind(QWidget* w, QAccessibleInterface* face, const QWidget& window)
{
    if (qobject_cast<QRadioButton*>(w)) {
        EXPECT_EQ(face->role(), QAccessible::RadioButton)
            << window.objectName().toStdString() << ": " << describe(w).toStdString()
            << " is an option but the desktop is told it is of another kind";
    } else if (qobject_cast<QCheckBox*>(w)) {
        EXPECT_EQ(face->role(), QAccessible::CheckBox)
            << window.objectName().toStdString() << ": " << describe(w).toStdString()
            << " is a check box but the desktop is told it is of another kind";
    }
}

// Whatever the desktop reports as showing takes room on the screen: a control
// of no size is there to a screen reader and nowhere to a person. A control
// hidden in its place (its layout keeps the room) inside a shown container is
// read on the bus as showing, with no size: it comes and goes for a person at
// the keyboard too.
void expectHasSize(QWidget* w, const QWidget& window)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face)
        return;
    const bool hiddenInPlace = w->isHidden() && w->sizePolicy().retainSizeWhenHidden() &&
                               w->parentWidget() && w->parentWidget()->isVisibleTo(&window);
    if (face->state().invisible && !hiddenInPlace)
        return;
    EXPECT_FALSE(hiddenInPlace || w->width() <= 0 || w->height() <= 0 || face->rect().isEmpty())
        << window.objectName().toStdString() << ": " << describe(w).toStdString()
        << " is reported as showing but has no size (" << (hiddenInPlace ? 0 : w->width()) << "x"
        << (hiddenInPlace ? 0 : w->height()) << ")";
}

// A label without text that shows a picture or a colour says what it shows.
bool showsPicture(const QLabel* label)
{
    return !label->pixmap().isNull() || label->movie() ||
           label->styleSheet().contains(QLatin1String("background"), Qt::CaseInsensitive);
}

void expectLabelPictureNamed(QLabel* label, const QWidget& window)
{
    if (!label->text().isEmpty() || !showsPicture(label))
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    EXPECT_FALSE(face && face->text(QAccessible::Name).trimmed().isEmpty())
        << window.objectName().toStdString() << ": " << describe(label).toStdString()
        << " shows a picture or a colour but has no name";
}

// A label whose tip asks for a click must be a button a keyboard can reach.
void expectClickableIsButton(QLabel* label, const QWidget& window)
{
    if (!label->toolTip().contains(QLatin1String("click"), Qt::CaseInsensitive))
        return;
    EXPECT_TRUE(actsAsButton(label) && label->focusPolicy() != Qt::NoFocus)
        << window.objectName().toStdString() << ": " << describe(label).toStdString() << " says \""
        << label->toolTip().toStdString() << "\" but is no button a keyboard can reach";
}

// A value shown in a box (a sunken label) is described by what it is: a
// caption beside it that is its buddy, or a description.
void expectValueHasCaption(QLabel* label, const QWidget& window)
{
    if (label->frameShape() == QFrame::NoFrame || label->text().trimmed().isEmpty())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    if (!face)
        return;
    EXPECT_TRUE(hasCaption(face) || !face->text(QAccessible::Description).trimmed().isEmpty())
        << window.objectName().toStdString() << ": " << describe(label).toStdString() << " shows \""
        << label->text().toStdString() << "\" with no caption or description that says what it is";
}

// A box that only shows a value: it is read, not used.
bool isShownValue(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return box->isReadOnly();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(w))
        return box->isReadOnly();
    if (const auto* box = qobject_cast<const QTextEdit*>(w))
        return box->isReadOnly();
    return false;
}

QString nameOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).simplified() : QString();
}

// No two controls of a window are called the same: a screen reader or a voice
// command could not tell which is meant.
void expectNamesDiffer(const QList<QWidget*>& controls, const QWidget& window)
{
    QHash<QString, QWidget*> seen;
    for (QWidget* w : controls) {
        if (qobject_cast<QComboBox*>(w))
            continue; // read by its entry, which may well repeat another's
        if (isShownValue(w))
            continue; // values repeat ("0", "No day"); each is read with its own
        if (!w->isEnabled())
            continue; // no command can mean a control that cannot be used now
        const QString name = nameOf(w).toCaseFolded();
        if (name.isEmpty())
            continue;
        if (QWidget* other = seen.value(name)) {
            ADD_FAILURE() << window.objectName().toStdString() << ": "
                          << describe(other).toStdString() << " and " << describe(w).toStdString()
                          << " share the name \"" << nameOf(w).toStdString() << "\"";
        } else {
            seen.insert(name, w);
        }
    }
}

// The text a box or button shows and the colour it shows it in; empty for
// other controls.
QString shownText(QWidget* w, QColor* colour)
{
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        *colour = box->palette().color(QPalette::Text);
        return box->text().trimmed();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        *colour = button->palette().color(QPalette::ButtonText);
        return button->text().trimmed();
    }
    return {};
}

// Side by side, boxes whose texts differ in colour must also differ, beyond
// their numbers, in name and in what they show: a number in blue and one in
// red mean different things to a person who sees the colours, and must to one
// who cannot tell them apart, on the screen or through a screen reader.
void expectMeaningNotByColourAlone(const QList<QWidget*>& controls, const QWidget& window)
{
    struct Group
    {
        QWidget* first = nullptr;
        QColor colour;
    };
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const auto check = [&window](QHash<QString, Group>& groups, QWidget* w, const QColor& colour,
                                 const QString& said, const char* how) {
        const QString key = QString::number(quintptr(w->parentWidget())) + QLatin1Char('|') +
                            QString(said).remove(digits).simplified();
        auto it = groups.find(key);
        if (it == groups.end()) {
            groups.insert(key, {w, colour});
        } else if (it->colour != colour && it->first) {
            ADD_FAILURE() << window.objectName().toStdString() << ": "
                          << describe(it->first).toStdString() << " and "
                          << describe(w).toStdString() << " differ in colour but " << how
                          << " do not say how (\"" << nameOf(it->first).toStdString() << "\", \""
                          << nameOf(w).toStdString() << "\")";
            it->first = nullptr; // once per group
        }
    };
    QHash<QString, Group> byName;
    QHash<QString, Group> byText;
    for (QWidget* w : controls) {
        QColor colour;
        const QString text = shownText(w, &colour);
        if (text.isEmpty())
            continue;
        check(byName, w, colour, nameOf(w), "their names");
        check(byText, w, colour, text, "the texts they show");
    }
}

// A list or grid with a caption standing right above it takes that caption's
// text in its name: a name of its own that the screen does not show is a
// guess at what it holds.
void expectViewNamedByCaptionAbove(QAbstractItemView* view, const QWidget& window)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    if (!face || hasCaption(face) || !view->parentWidget())
        return;
    const QRect at = view->geometry();
    for (QLabel* label : view->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString caption = label->text().trimmed();
        if (!label->isVisibleTo(&window) || label->buddy() || actsAsButton(label) ||
            Qt::mightBeRichText(caption))
            continue;
        const QRect l = label->geometry();
        const bool above = l.bottom() <= at.top() && l.bottom() >= at.top() - 12 &&
                           l.left() >= at.left() - 4 && l.left() < at.right();
        if (!above)
            continue;
        // A caption left empty: the desktop is told what the grid is, a
        // person looking at it is not.
        if (caption.isEmpty()) {
            EXPECT_TRUE(!label->pixmap().isNull())
                << window.objectName().toStdString() << ": " << describe(view).toStdString()
                << " is named \"" << nameOf(view).toStdString()
                << "\" but the caption above it on screen is empty";
            continue;
        }
        EXPECT_TRUE(nameOf(view).contains(caption, Qt::CaseInsensitive))
            << window.objectName().toStdString() << ": " << describe(view).toStdString()
            << " is named \"" << nameOf(view).toStdString()
            << "\" but the caption above it reads \"" << caption.toStdString() << "\"";
    }
}

// A calendar's grid of days is read as the calendar it belongs to: a person
// moving through the days hears which calendar they are in.
void expectDayGridNamedLikeItsCalendar(QAbstractItemView* days, const QWidget& window)
{
    const QString calendar = nameOf(days->parentWidget());
    const QString name = nameOf(days);
    EXPECT_TRUE(!name.isEmpty() && !calendar.isEmpty() &&
                name.startsWith(calendar, Qt::CaseInsensitive))
        << window.objectName().toStdString() << ": the grid of days of "
        << describe(days->parentWidget()).toStdString() << " (\"" << calendar.toStdString()
        << "\") is named \"" << name.toStdString() << "\"";
}

// The words a button shows, as a person reads them (without the marks of its
// shortcut letter); empty when it shows a picture or an arrow in their place.
QString shownWords(const QAbstractButton* button)
{
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->arrowType() != Qt::NoArrow ||
            (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
            return {};
    }
    QString text = button->text();
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text.simplified();
}

bool hasWords(const QString& text)
{
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

// The words of a text, without the signs between them, in small letters:
// "<Clear" and "Clear Data Box # 1" begin with the same word.
QString wordsOf(const QString& text)
{
    static const QRegularExpression between(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return text.toCaseFolded().split(between, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

// A person using voice control says what the button shows: its name must
// begin with those words, or the command finds nothing.
void expectNameBeginsWithShownWords(QAbstractButton* button, const QWidget& window)
{
    const QString shown = shownWords(button);
    if (!hasWords(shown))
        return;
    const QString said = wordsOf(shown);
    const QString name = wordsOf(nameOf(button));
    EXPECT_TRUE(name == said || name.startsWith(said + QLatin1Char(' ')))
        << window.objectName().toStdString() << ": " << describe(button).toStdString()
        << " shows \"" << shown.toStdString() << "\" but is named \""
        << nameOf(button).toStdString() << "\"";
}

// The box a person types into inside a list that takes typing is a control of
// its own on the bus: unnamed, a screen reader says only "edit".
void expectComboEntryNamed(QComboBox* combo, const QWidget& window)
{
    if (!combo->isEditable() || !combo->lineEdit())
        return;
    EXPECT_FALSE(nameOf(combo->lineEdit()).isEmpty())
        << window.objectName().toStdString() << ": the box typed into of "
        << describe(combo).toStdString() << " has no accessible name";
}

// Whether anything listens to a signal of the object: isSignalConnected is
// open to the object itself only, and reached here through a class that opens
// it.
struct SignalListeners : QObject
{
    using QObject::isSignalConnected;
};

bool heard(const QAbstractButton* button)
{
    const auto isConnected = &SignalListeners::isSignalConnected;
    // A tool button hears its own press and release: a click is what acts.
    for (const QMetaMethod signal : {QMetaMethod::fromSignal(&QAbstractButton::clicked),
                                     QMetaMethod::fromSignal(&QAbstractButton::toggled)}) {
        if ((button->*isConnected)(signal))
            return true;
    }
    return false;
}

// A picture that is a button to the desktop is pressed by a screen reader or
// a voice command: one whose press nothing hears only shows something, and is
// a picture read as a button.
void expectButtonActs(QAbstractButton* button, const QWidget& window)
{
    if (!button->isEnabled() || button->isCheckable() || hasWords(shownWords(button)))
        return;
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->menu() || tool->defaultAction())
            return;
    }
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->menu())
            return;
    }
    EXPECT_TRUE(heard(button)) << window.objectName().toStdString() << ": "
                               << describe(button).toStdString()
                               << " is a button to the desktop but its press does nothing";
}

// Whether the widget lies on a page of a tab or stack that is not the one
// shown: it is judged when its page is.
bool onPageNotShown(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        if (p->isHidden() && qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return true;
    }
    return false;
}

// A list or grid the window hides keeps its rows: the desktop must not read
// any of its cells as showing.
void expectHiddenViewCellsHidden(QAbstractItemView* view, const QWidget& window)
{
    if (view->isVisibleTo(&window) || insideComposite(view, &window) ||
        onPageNotShown(view, &window))
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    if (!face)
        return;
    const int count = qMin(face->childCount(), 400);
    int shown = 0;
    QString first;
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* cell = face->child(i);
        // The toolkit reports a table's corner button as showing whatever the
        // table does, with no place: no reader stops at it.
        if (!cell || cell->state().invisible || cell->role() == QAccessible::Pane)
            continue;
        if (shown++ == 0)
            first = cell->text(QAccessible::Name);
    }
    EXPECT_EQ(shown, 0) << window.objectName().toStdString() << ": " << describe(view).toStdString()
                        << " is hidden but " << shown
                        << " of its cells are reported as showing (the first \""
                        << first.toStdString() << "\")";
}

} // namespace

void expectControlsNamed(QWidget& window)
{
    const QList<QWidget*> all = window.findChildren<QWidget*>();
    QList<QWidget*> shown;
    for (QWidget* w : all) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            expectHiddenViewCellsHidden(view, window);
        if (QAbstractItemView* days = calendarDays(w)) {
            if (days->isVisibleTo(&window))
                expectDayGridNamedLikeItsCalendar(days, window);
            continue;
        }
        if (!isControl(w) || insideComposite(w, &window))
            continue;
        expectHasSize(w, window);
        if (!w->isVisibleTo(&window))
            continue;
        shown << w;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
        EXPECT_FALSE(name.isEmpty()) << window.objectName().toStdString() << ": "
                                     << describe(w).toStdString() << " has no accessible name";
        if (!face)
            continue;
        expectTrueKind(w, face, window);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            expectComboSaysWhatItIs(combo, window);
            expectComboEntryNamed(combo, window);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            expectNameBeginsWithShownWords(button, window);
            expectButtonActs(button, window);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            expectViewNamedByCaptionAbove(view, window);
    }
    expectNamesDiffer(shown, window);
    expectMeaningNotByColourAlone(shown, window);
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || insideComposite(label, &window))
            continue;
        expectLabelReadsItsText(label, window);
        expectLabelPictureNamed(label, window);
        expectClickableIsButton(label, window);
        expectValueHasCaption(label, window);
    }
}
