#include "platform/UpDown.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDown::UpDown(Qt::Orientation orientation, QWidget* parent) : QWidget(parent)
{
    const bool vertical = orientation == Qt::Vertical;
    m_vertical = vertical;
    m_up = arrow(this, vertical ? Qt::UpArrow : Qt::RightArrow);
    m_down = arrow(this, vertical ? Qt::DownArrow : Qt::LeftArrow);
    auto* layout =
        new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (vertical) {
        layout->addWidget(m_up);
        layout->addWidget(m_down);
    } else {
        layout->addWidget(m_down);
        layout->addWidget(m_up);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDown::upClicked);
    connect(m_down, &QToolButton::clicked, this, &UpDown::downClicked);
    nameArrows();
}

void UpDown::showEvent(QShowEvent* event)
{
    // The owner names the pair after building it; the arrows take that name
    // by the time a person can reach them.
    nameArrows();
    QWidget::showEvent(event);
}

void UpDown::nameArrows()
{
    // An arrow-only button draws no text, so its text is only its name.
    const QString subject = accessibleName().trimmed();
    const auto name = [&subject](const QString& direction) {
        return subject.isEmpty() ? direction : subject + QLatin1Char(' ') + direction.toLower();
    };
    m_up->setText(name(m_vertical ? QStringLiteral("Up") : QStringLiteral("Right")));
    m_down->setText(name(m_vertical ? QStringLiteral("Down") : QStringLiteral("Left")));
}
