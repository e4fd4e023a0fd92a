/*
 * Finds text, pictures and controls a person would see cut off, too short or covered on a shown
 * window, and reports each as a non-fatal gtest failure naming the window and the control.
 * expectLayoutClean() first lets pending layout work run, then collect() walks the visible widget
 * tree and runs a check for each kind, measuring what the style would draw against the room the
 * control and its containers leave. collect() also gathers the solid controls, whose visible
 * rectangles are then compared pair by pair. Compound controls are not entered, combos aside, so
 * their own parts are neither checked nor compared.
 */
#include "support/LayoutCheck.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Rounding of sizes computed from fonts may leave a pixel either way; a
// pixel is nothing a person sees as cut off or covered.
constexpr int kSlack = 1;

// QLineEdit keeps these margins around its text (fixed in the toolkit).
constexpr int kLineEditHorizontalMargin = 2;

// A list or grid shorter than this is a slot to peer through, not a list.
constexpr int kMinListRows = 3;

// A null parent or one that is no scroll area gives false.
bool isViewportOf(const QWidget* w, const QWidget* parent)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
    return area && area->viewport() == w;
}

// w's rectangle in window coordinates; the window itself sits at 0,0.
QRect inWindow(const QWidget* w, const QWidget* window)
{
    return QRect(w == window ? QPoint(0, 0) : w->mapTo(window, QPoint(0, 0)), w->size());
}

// The part of w a person can see, in w's own coordinates: w clipped by each
// container up to the window. With throughScroll false the clipping stops at
// the viewport of a scroll area (scrolling shows the rest).
QRect visiblePart(const QWidget* w, const QWidget* window, bool throughScroll)
{
    // Example: a 100x20 button at x 50 in a container 120 wide at x 0 is clipped to 50..119, which
    // in the button's own terms is 70x20 at 0,0.
    QRect r = inWindow(w, window);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        // Stopping before the viewport means a control merely scrolled out of sight is not counted
        // as cut; with throughScroll true the viewport and all above it clip too.
        if (!throughScroll && isViewportOf(p, p->parentWidget()))
            break;
        r &= inWindow(p, window);
        if (p == window)
            break;
    }
    return r.translated(-inWindow(w, window).topLeft());
}

// The caption as it shows: "&Save" shows as "Save".
QString withoutMnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // After a removal the loop steps past the character that moved into place, so "A&&B" shows
        // as "A&B".
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1); // "&&" shows one "&", kept by the step over it
    }
    return text;
}

QString shortText(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Longer than 40 characters: 37 kept plus "...", 40 in all.
    if (text.size() > 40)
        text = text.left(37) + QStringLiteral("...");
    return text;
}

QString describe(const QWidget* w, const QWidget* window)
{
    QString kind;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        kind = label->text().isEmpty() ? QStringLiteral("picture") : QStringLiteral("label");
        // A label's '&' is stripped only when it has a buddy.
        text = label->buddy() ? withoutMnemonic(label->text()) : label->text();
    } else if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
        kind = QStringLiteral("check box");
        text = withoutMnemonic(check->text());
    } else if (const auto* option = qobject_cast<const QRadioButton*>(w)) {
        kind = QStringLiteral("option");
        text = withoutMnemonic(option->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        kind = QStringLiteral("button");
        text = withoutMnemonic(button->text());
        // A button without a caption is described by its tip.
        if (text.isEmpty())
            text = button->toolTip();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        kind = QStringLiteral("group box");
        text = withoutMnemonic(group->title());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        kind = QStringLiteral("entry");
        text = edit->displayText();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        kind = QStringLiteral("combo box");
        text = combo->currentText();
    } else if (qobject_cast<const QAbstractSpinBox*>(w)) {
        kind = QStringLiteral("spin box");
    } else if (qobject_cast<const QAbstractItemView*>(w)) {
        kind = QStringLiteral("list");
    } else {
        kind = QString::fromLatin1(w->metaObject()->className());
    }
    // The accessible name stands in only when the control shows no text of its own.
    if (!w->accessibleName().isEmpty() && text.isEmpty())
        text = w->accessibleName();

    QStringList path;
    // Object names from the control up to the window, skipping unnamed ones and "qt_" parts; a
    // button "Save" named save in a box named box reads button "Save" (box/save), and with no
    // names the class name is shown.
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(p->objectName());
    }
    QString out = kind;
    if (!text.isEmpty())
        out += QStringLiteral(" \"%1\"").arg(shortText(text));
    out += QStringLiteral(" (%1)").arg(path.isEmpty()
                                           ? QString::fromLatin1(w->metaObject()->className())
                                           : path.join(QLatin1Char('/')));
    return out;
}

QString sizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

void fail(const QWidget* w, const QWidget* window, const QString& what)
{
    // Non-fatal, so one call reports every control it finds.
    ADD_FAILURE() << window->objectName().toStdString() << ": "
                  << (describe(w, window) + QLatin1Char(' ') + what).toStdString();
}

bool fitsIn(const QRect& inner, const QRect& outer)
{
    // Each edge may stick out by kSlack.
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool fitsIn(const QSize& need, const QSize& room)
{
    // With kSlack 1, a text 101 px wide fits in 100 px; one 102 px wide does not.
    return need.width() <= room.width() + kSlack && need.height() <= room.height() + kSlack;
}

// A control shown only in part because its container ends first.
bool checkContainerCut(const QWidget* w, const QWidget* window)
{
    const QRect visible = visiblePart(w, window, false);
    // w->rect() starts at 0,0, the same coordinates visiblePart() answers in.
    if (fitsIn(w->rect(), visible))
        return true;
    fail(w, window,
         QStringLiteral("is cut off by its container: %1 of its %2 can be seen")
             .arg(sizeText(visible.size()), sizeText(w->size())));
    return false;
}

void checkLabel(const QLabel* label, const QWidget* window)
{
    // Pictures are left to checkPicture().
    if (label->text().isEmpty())
        return; // a picture, scaled on purpose
    QSize need;
    // A wrapping label needs its narrowest width and the height its text takes at the current
    // width; otherwise its one-line size hint.
    if (label->wordWrap())
        need = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    else
        need = label->sizeHint();
    const QRect textRect =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(), need, label->rect());
    // A label too small for its own text is reported once here, without also checking its
    // container.
    if (!fitsIn(need, label->size())) {
        fail(label, window,
             QStringLiteral("is cut off: its text needs %1, the label is %2")
                 .arg(sizeText(need), sizeText(label->size())));
        return;
    }
    // Only where the aligned text sits must be visible, so a label wider than its container passes
    // while its text is in view.
    const QRect visible = visiblePart(label, window, false);
    if (!fitsIn(textRect, visible))
        fail(label, window,
             QStringLiteral("is cut off by its container: its text needs %1, %2 of it can be seen")
                 .arg(sizeText(need), sizeText((textRect & visible).size())));
}

QSize textSize(const QWidget* w, const QString& text, const QIcon& icon, const QSize& iconSize)
{
    // "&Save" is measured as "Save"; an icon adds its width plus a 4 px gap, and at least its
    // height.
    QSize need = w->fontMetrics().size(Qt::TextShowMnemonic, text);
    if (!icon.isNull()) {
        need.rwidth() += iconSize.width() + 4;
        need.rheight() = qMax(need.height(), iconSize.height());
    }
    return need;
}

void checkButton(const QAbstractButton* button, const QWidget* window)
{
    // A button its container already cuts is not measured further, so it is reported once.
    if (!checkContainerCut(button, window))
        return;
    const QString text = button->text();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QRect room;
    // Check boxes and options are measured against their contents rect, which leaves out the
    // indicator.
    if (qobject_cast<const QCheckBox*>(button)) {
        room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (qobject_cast<const QRadioButton*>(button)) {
        room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        // A tool button shows text unless it draws an arrow, or is icon-only and has an icon; an
        // icon-only one without an icon shows its text.
        const bool showsText =
            tool->arrowType() == Qt::NoArrow &&
            (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull());
        if (!showsText || text.isEmpty())
            return;
        // A tool button gets its whole rect less 3 px on each side, and a text-only one is
        // measured without its icon.
        room = button->rect().adjusted(3, 3, -3, -3);
        if (tool->toolButtonStyle() == Qt::ToolButtonTextOnly)
            option.icon = QIcon();
    } else {
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // No caption, nothing to cut.
    if (text.isEmpty())
        return;
    const QSize need = textSize(button, text, option.icon, option.iconSize);
    if (!fitsIn(need, room.size()))
        fail(button, window,
             QStringLiteral("is cut off: its caption needs %1, the button leaves %2 for it")
                 .arg(sizeText(need), sizeText(room.size())));
}

void checkGroupBox(const QGroupBox* group, const QWidget* window)
{
    // A cut box is reported, yet its title is still checked.
    checkContainerCut(group, window);
    if (group->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    // The subcontrols mirror what the box draws, with the check box of a checkable box, so the
    // label rect the style gives leaves room for it.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    // The title rect from the style must lie within the box's own rect.
    if (!fitsIn(title, group->rect()))
        fail(group, window,
             QStringLiteral("is cut off: its caption needs %1, the box is %2")
                 .arg(sizeText(title.size()), sizeText(group->size())));
}

void checkLineEdit(const QLineEdit* edit, const QWidget* window)
{
    if (!checkContainerCut(edit, window))
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The frame option is built as the entry paints itself so the contents rect matches; text
    // margins and the fixed 2 px on each side are then removed.
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    room.adjust(kLineEditHorizontalMargin, 0, -kLineEditHorizontalMargin, 0);
    const QFontMetrics metrics = edit->fontMetrics();
    // displayText() is what shows, so a password box is measured by its mask characters.
    const QString text = edit->displayText();
    // An empty box needs no width but still one line of height.
    const QSize need(text.isEmpty() ? 0 : metrics.horizontalAdvance(text), metrics.height());
    if (!fitsIn(need, room.size()))
        fail(edit, window,
             QStringLiteral("is cut off: its text needs %1, the box leaves %2 for it")
                 .arg(sizeText(need), sizeText(room.size())));
}

void checkComboBox(const QComboBox* combo, const QWidget* window)
{
    if (!checkContainerCut(combo, window) || combo->isEditable())
        return; // an editable combo's text is its entry, checked as one
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    // The edit field less 1 px on each side; a current icon adds its width plus 4 px.
    const QRect room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .adjusted(1, 0, -1, 0);
    const QFontMetrics metrics = combo->fontMetrics();
    QSize need(metrics.horizontalAdvance(option.currentText), metrics.height());
    if (!option.currentIcon.isNull())
        need.rwidth() += option.iconSize.width() + 4;
    if (!fitsIn(need, room.size()))
        fail(combo, window,
             QStringLiteral("is cut off: its text needs %1, the box leaves %2 for it")
                 .arg(sizeText(need), sizeText(room.size())));
}

// A picture is scaled on purpose, but one larger than its label, or cut by
// the container it sits in, shows only in part.
void checkPicture(const QLabel* label, const QWidget* window)
{
    const QPixmap picture = label->pixmap();
    if (picture.isNull())
        return;
    // A scaled picture fills the contents rect, so only its container can cut it.
    QRect drawn = label->contentsRect();
    if (!label->hasScaledContents()) {
        // The pixel ratio is divided out: a 200x200 picture at ratio 2 needs 100x100.
        const QSize size = picture.deviceIndependentSize().toSize();
        if (!fitsIn(size, drawn.size())) {
            fail(label, window,
                 QStringLiteral("is cut off: the picture is %1, the label shows %2")
                     .arg(sizeText(size), sizeText(drawn.size())));
            return;
        }
        // An unscaled picture is drawn aligned within the contents rect; that drawn rect is what
        // must be visible.
        drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, drawn);
    }
    const QRect visible = visiblePart(label, window, false);
    if (!fitsIn(drawn, visible))
        fail(label, window,
             QStringLiteral("is cut off by its container: %1 of its picture's %2 can be seen")
                 .arg(sizeText((drawn & visible).size()), sizeText(drawn.size())));
}

// A bare frame with a shape (a box, a line) is a drawing of its own, such as
// a sheet of paper pictured by boxes: an edge its container cuts is lost.
bool isDrawnShape(const QWidget* w)
{
    // The class must be exactly QFrame; subclasses such as labels have checks of their own.
    return w->metaObject() == &QFrame::staticMetaObject &&
           static_cast<const QFrame*>(w)->frameShape() != QFrame::NoFrame;
}

// Each column's caption in its column, each row's in the row captions'
// width, as the header draws them.
void checkHeader(const QAbstractItemView* view, const QHeaderView* header, const QWidget* window)
{
    const QAbstractItemModel* model = header->model();
    // No model or a hidden header: nothing drawn to check.
    if (!model || !header->isVisibleTo(window))
        return;
    const Qt::Orientation orientation = header->orientation();
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, orientation, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = section;
        option.orientation = orientation;
        option.text = text;
        // A font the model gives for this section is the one measured with.
        const QVariant font = model->headerData(section, orientation, Qt::FontRole);
        if (font.canConvert<QFont>())
            option.fontMetrics = QFontMetrics(font.value<QFont>());
        const int need = header->style()
                             ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
                             .width();
        // A column caption has its section's width; a row caption has the whole header's width.
        const int room =
            orientation == Qt::Horizontal ? header->sectionSize(section) : header->width();
        // Reported on the view; sections are counted from 0.
        if (need > room + kSlack)
            fail(view, window,
                 QStringLiteral("cuts the caption \"%1\" of its %2 %3: it needs %4 px, it has %5")
                     .arg(shortText(text), orientation == Qt::Horizontal ? QStringLiteral("column")
                                                                         : QStringLiteral("row"))
                     .arg(section)
                     .arg(need)
                     .arg(room));
    }
}

void checkHeaders(const QAbstractItemView* view, const QWidget* window)
{
    for (const QHeaderView* header : view->findChildren<const QHeaderView*>()) {
        // findChildren() searches all the way down, so headers of a view nested inside are skipped
        // here.
        if (header->parentWidget() == view)
            checkHeader(view, header, window);
    }
}

// Controls whose parts are laid out by the control itself: their insides
// are neither checked nor compared with each other.
// The height one row of a list or grid takes.
int rowHeight(const QAbstractItemView* view)
{
    // A grid's rows take its vertical header's default size; a list takes its first row's hint, at
    // least 1, so rowsShown() never divides by zero.
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return table->verticalHeader()->defaultSectionSize();
    if (view->model() && view->model()->rowCount(view->rootIndex()) > 0)
        return std::max(1, view->sizeHintForRow(0));
    // An empty list: a line of its font and the item's margins.
    return view->fontMetrics().height() + 2;
}

int rowsShown(const QAbstractItemView* view)
{
    // Whole rows only: a 50 px viewport with 18 px rows shows 2.
    return view->viewport()->height() / rowHeight(view);
}

void checkListRows(const QAbstractItemView* view, int rows, const QWidget* window)
{
    const int shown = rowsShown(view);
    if (shown < rows)
        fail(view, window,
             QStringLiteral("shows %1 rows of %2 px, fewer than %3 (%4 px high)")
                 .arg(shown)
                 .arg(rowHeight(view))
                 .arg(rows)
                 .arg(view->viewport()->height()));
}

bool isCompound(const QWidget* w)
{
    // collect() does not go inside these, combos aside.
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// What a person sees as a thing of its own on the window, which nothing else
// may cover.
bool isSolid(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap().isNull() || label->movie();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QProgressBar*>(w) || isCompound(w);
}

void collect(QWidget* w, QWidget* window, std::vector<QWidget*>& solid)
{
    for (QObject* child : w->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        // Windows, and controls hidden from the window such as another tab page, are skipped with
        // all they hold.
        if (!c || c->isWindow() || !c->isVisibleTo(window))
            continue;
        // Inside a scroll area only its viewport is entered, and not even that of a list or grid.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            // Of a scroll area only what its viewport shows; scroll bars and
            // corners are its own.
            if (c != area->viewport())
                continue;
            if (qobject_cast<const QAbstractItemView*>(w))
                continue;
        }
        // Solid controls are gathered in tree order, parents before their children.
        if (isSolid(c))
            solid.push_back(c);
        // QLabel is tested before isDrawnShape() because a label is a frame too; a label gets both
        // the text and the picture checks.
        if (qobject_cast<QLabel*>(c)) {
            checkLabel(static_cast<QLabel*>(c), window);
            checkPicture(static_cast<QLabel*>(c), window);
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            checkButton(button, window);
        } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
            checkGroupBox(group, window);
        } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
            checkLineEdit(edit, window);
        } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            checkComboBox(combo, window);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(c)) {
            // Each list or grid must show at least kMinListRows whole rows.
            checkListRows(view, kMinListRows, window);
            checkHeaders(view, window);
        } else if (isDrawnShape(c)) {
            checkContainerCut(c, window);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(c)) {
            // The inner entry is checked only when the box itself is not cut, so a cut box is
            // reported once.
            if (checkContainerCut(spin, window)) {
                // The number shows in the spin box's own entry.
                if (auto* inner = spin->findChild<QLineEdit*>())
                    checkLineEdit(inner, window);
            }
        }
        // A combo is entered, so the entry of an editable combo is checked as an entry.
        if (!isCompound(c) || qobject_cast<const QComboBox*>(c))
            collect(c, window, solid);
    }
}

bool related(const QWidget* a, const QWidget* b)
{
    // A control and its container overlap by design, so such pairs are not compared.
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

} // namespace

void expectLayoutClean(QWidget& window)
{
    // Geometry means nothing on a hidden window, so the call fails at once.
    if (!window.isVisible()) {
        ADD_FAILURE() << window.objectName().toStdString()
                      << ": the layout can be checked only on a shown window";
        return;
    }
    // Layouts and item views settle on posted events.
    QCoreApplication::processEvents();
    // Posted layout requests are sent so sizes are final before anything is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    std::vector<QWidget*> solid;
    collect(&window, &window, solid);

    std::vector<QRect> seen;
    seen.reserve(solid.size());
    // Each visible part is clipped through scroll viewports too, then moved back to window
    // coordinates so parts can be compared.
    for (const QWidget* w : solid)
        seen.push_back(visiblePart(w, &window, true).translated(inWindow(w, &window).topLeft()));
    // Each unordered pair once.
    for (size_t i = 0; i < solid.size(); ++i) {
        for (size_t j = i + 1; j < solid.size(); ++j) {
            if (related(solid[i], solid[j]))
                continue;
            const QRect common = seen[i] & seen[j];
            // An overlap of 1 px or less in either direction passes as rounding.
            if (common.width() <= kSlack || common.height() <= kSlack)
                continue;
            // Reported on the earlier control in tree order, naming the other.
            fail(solid[i], &window,
                 QStringLiteral("and %1 cover each other (%2 at %3,%4)")
                     .arg(describe(solid[j], &window), sizeText(common.size()))
                     .arg(common.x())
                     .arg(common.y()));
        }
    }
}

void expectListShowsRows(QAbstractItemView& list, int rows)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The list's own window is the one named in the failure.
    checkListRows(&list, rows, list.window());
}
