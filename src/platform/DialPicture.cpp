/*
 * Draws a telephone icon in code and wraps it in a flat tool button that takes keyboard focus, its
 * tip serving as both tooltip and accessible name. Every shape is a fraction of the side, so any
 * size scales the same drawing.
 */
#include "platform/DialPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

// A handset over a desk telephone's body, drawn rather than shipped as a file.
QPixmap telephonePixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    QPainterPath handset;
    // The handset is one wide bar with two shorter pieces hanging at its ends, filled together as
    // one path.
    handset.addRoundedRect(QRectF(0.08 * s, 0.12 * s, 0.84 * s, 0.16 * s), 0.08 * s, 0.08 * s);
    handset.addRoundedRect(QRectF(0.06 * s, 0.16 * s, 0.22 * s, 0.2 * s), 0.06 * s, 0.06 * s);
    handset.addRoundedRect(QRectF(0.72 * s, 0.16 * s, 0.22 * s, 0.2 * s), 0.06 * s, 0.06 * s);
    p.drawPath(handset);
    QPainterPath body;
    body.moveTo(0.3 * s, 0.38 * s);
    body.lineTo(0.7 * s, 0.38 * s);
    body.lineTo(0.9 * s, 0.88 * s);
    body.lineTo(0.1 * s, 0.88 * s);
    body.closeSubpath();
    p.setBrush(QColor(190, 30, 30));
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0.5 * s, 0.64 * s), 0.13 * s, 0.13 * s);
    return pixmap;
}

} // namespace

QToolButton* makeDialPicture(const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    // Drawn at 64 pixels and shown at 40, so the icon is scaled down rather than up.
    button->setIcon(QIcon(telephonePixmap(64)));
    button->setIconSize(QSize(40, 40));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolTip(tip);
    button->setAccessibleName(tip.trimmed());
    return button;
}
