#include "support/AccessibleCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
bool insideComposite(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
            qobject_cast<const QTabBar*>(p))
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
    EXPECT_TRUE(follows) << window.objectName().toStdString() << ": " << describe(label).toStdString()
                         << " shows \"" << shown.toStdString()
                         << "\" but the desktop reads it as \""
                         << spoken(label).trimmed().toStdString() << "\" whatever it shows";
}

// On Linux the desktop reads a combo box by its entry alone: a name set on it
// does not reach the bus. What it is comes from a caption that is its buddy
// (or the box it sits in) or from its description.
void expectComboSaysWhatItIs(QComboBox* combo, const QWidget& window)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
    if (!face)
        return;
    bool labelled = false;
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        labelled = labelled || (other && !other->text(QAccessible::Name).trimmed().isEmpty());
    const bool described = !face->text(QAccessible::Description).trimmed().isEmpty();
    EXPECT_TRUE(labelled || described)
        << window.objectName().toStdString() << ": " << describe(combo).toStdString()
        << " is read only by its entry \"" << combo->currentText().toStdString()
        << "\": no caption names it and it has no description";
}

} // namespace

void expectControlsNamed(QWidget& window)
{
    const QList<QWidget*> all = window.findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!isControl(w) || !w->isVisibleTo(&window) || insideComposite(w, &window))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
        EXPECT_FALSE(name.isEmpty())
            << window.objectName().toStdString() << ": " << describe(w).toStdString()
            << " has no accessible name";
        if (auto* combo = qobject_cast<QComboBox*>(w))
            expectComboSaysWhatItIs(combo, window);
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !insideComposite(label, &window))
            expectLabelReadsItsText(label, window);
    }
}
