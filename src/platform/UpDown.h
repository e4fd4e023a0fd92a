#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrow buttons without a box of its own: each arrow reports its
// click and nothing else, so what a step changes (and where it wraps) is the
// owner's business. Vertical pairs stand the up arrow above the down arrow;
// horizontal pairs put the down arrow on the left and the up arrow on the
// right. Holding an arrow repeats its click; disabling the pair disables
// both arrows.
//
// To the desktop each arrow is named by its direction, after the pair's own
// accessible name when it has one ("Stored Calls up"); a name set on an arrow
// itself wins.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(Qt::Orientation orientation, QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

Q_SIGNALS:
    void upClicked();
    void downClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void nameArrows();

    bool m_vertical = true;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};
