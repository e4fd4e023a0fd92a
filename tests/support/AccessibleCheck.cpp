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
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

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

// Inner parts of the toolkit's composite controls: named by the composite.
// A calendar's day grid is the calendar's own; the buttons of its navigation
// bar (previous and next month, month, year) are controls a person uses and
// are looked at.
bool insideComposite(const QWidget* w, const QWidget* window)
{
    if (qobject_cast<const QAbstractItemView*>(w) &&
        qobject_cast<const QCalendarWidget*>(w->parentWidget()))
        return true;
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
    if (qobject_cast<QRadioButton*>(w))
        EXPECT_EQ(face->role(), QAccessible::RadioButton)
            << window.objectName().toStdString() << ": " << describe(w).toStdString()
            << " is an option but the desktop is told it is of another kind";
    else if (qobject_cast<QCheckBox*>(w))
        EXPECT_EQ(face->role(), QAccessible::CheckBox)
            << window.objectName().toStdString() << ": " << describe(w).toStdString()
            << " is a check box but the desktop is told it is of another kind";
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

// Side by side, boxes whose texts differ in colour must also differ in name
// beyond their numbers: a number in blue and one in red mean different things
// to a person who sees the colours, and must to one who cannot.
void expectMeaningNotByColourAlone(const QList<QWidget*>& controls, const QWidget& window)
{
    struct Group
    {
        QWidget* first = nullptr;
        QColor colour;
    };
    QHash<QString, Group> groups;
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (QWidget* w : controls) {
        auto* box = qobject_cast<QLineEdit*>(w);
        if (!box || box->text().trimmed().isEmpty())
            continue;
        const QString key = QString::number(quintptr(w->parentWidget())) + QLatin1Char('|') +
                            nameOf(w).remove(digits).simplified();
        const QColor colour = box->palette().color(QPalette::Text);
        auto it = groups.find(key);
        if (it == groups.end()) {
            groups.insert(key, {w, colour});
        } else if (it->colour != colour && it->first) {
            ADD_FAILURE() << window.objectName().toStdString() << ": "
                          << describe(it->first).toStdString() << " (\""
                          << nameOf(it->first).toStdString() << "\") and "
                          << describe(w).toStdString() << " (\"" << nameOf(w).toStdString()
                          << "\") differ in colour but their names do not say how";
            it->first = nullptr; // once per group
        }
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
        if (!label->isVisibleTo(&window) || caption.isEmpty() || label->buddy() ||
            actsAsButton(label) || Qt::mightBeRichText(caption))
            continue;
        const QRect l = label->geometry();
        const bool above = l.bottom() <= at.top() && l.bottom() >= at.top() - 12 &&
                           l.left() >= at.left() - 4 && l.left() < at.right();
        if (!above)
            continue;
        EXPECT_TRUE(nameOf(view).contains(caption, Qt::CaseInsensitive))
            << window.objectName().toStdString() << ": " << describe(view).toStdString()
            << " is named \"" << nameOf(view).toStdString()
            << "\" but the caption above it reads \"" << caption.toStdString() << "\"";
    }
}

} // namespace

void expectControlsNamed(QWidget& window)
{
    const QList<QWidget*> all = window.findChildren<QWidget*>();
    QList<QWidget*> shown;
    for (QWidget* w : all) {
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
        if (auto* combo = qobject_cast<QComboBox*>(w))
            expectComboSaysWhatItIs(combo, window);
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
