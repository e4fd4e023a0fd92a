/*
 * Builds a text box over a list and makes the list follow the text box in two ways. A click on an
 * entry, or Up and Down typed in the text box, both go through pick, which selects the entry,
 * copies its text into the text box and emits itemClicked. The list is shown in full below the
 * text box. The text box holds the focus and passes Enter on as returnPressed.
 */
#include "platform/SimpleCombo.h"

#include "platform/TextBox.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

SimpleCombo::SimpleCombo(QWidget* parent)
    : QWidget(parent), m_edit(new TextBox(this)), m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    // A stretch of 1 gives the list all spare height; the text box keeps its own height.
    layout->addWidget(m_list, 1);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes from the text part to the next control, not into the list.
    m_list->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_edit);

    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(m_list->row(item)); });
    connect(m_edit, &QLineEdit::returnPressed, this, &SimpleCombo::returnPressed);
    // Lets eventFilter see the text box's key presses before the text box handles them.
    m_edit->installEventFilter(this);
}

void SimpleCombo::pick(int index)
{
    QListWidgetItem* entry = m_list->item(index);
    // An index out of range changes nothing and emits no signal.
    if (!entry)
        return;
    m_list->setCurrentItem(entry);
    m_edit->setText(entry->text());
    Q_EMIT itemClicked(index);
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down in the text part walk the list, as a pick of the entry.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With an empty list the arrows fall through to the text box's own handling.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_list->count() > 0) {
            const int current = m_list->currentRow();
            int next = key == Qt::Key_Down ? current + 1 : current - 1;
            // When no row is current, either arrow picks the first entry. For example, with 3
            // entries and none current, Down gives 0 and not 1.
            if (current < 0)
                next = 0;
            if (next >= 0 && next < m_list->count())
                pick(next);
            // The arrow is consumed even at either end of the list. Down on the last row computes
            // count, which is out of range, so nothing is picked and the text box never sees the
            // key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString SimpleCombo::text() const
{
    return m_edit->text();
}

void SimpleCombo::setText(const QString& text)
{
    m_edit->setText(text);
}

int SimpleCombo::count() const
{
    return m_list->count();
}

QString SimpleCombo::item(int index) const
{
    const QListWidgetItem* entry = m_list->item(index);
    return entry ? entry->text() : QString();
}

QStringList SimpleCombo::items() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}

void SimpleCombo::setItems(const QStringList& items)
{
    // An identical list is left alone, which keeps its current row and selection.
    if (items == this->items())
        return;
    m_list->clear();
    m_list->addItems(items);
}

int SimpleCombo::findExact(const QString& text) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->text() == text)
            return i;
    // -1 when no entry matches and also when the list is empty.
    return -1;
}
