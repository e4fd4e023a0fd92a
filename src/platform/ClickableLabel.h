#pragma once

#include <QLabel>

// A label or picture that reacts to a click, like the label and picture
// controls the program's menus are made of. It looks like a label, but to a
// person at the keyboard and to the desktop it is a button: it takes the focus,
// Space or Enter presses it, and assistive tools see a button named by its tip
// (or by its caption when it has no tip) and can press it. A disabled label does
// not react.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

    // The same as a click of the user.
    void click();

    // What the desktop calls it: the accessible name when one is set, else the
    // tip, else the caption; for a label named by its caption, the caption
    // (the tip then describes it).
    QString buttonName() const;

    // For a label that shows a value and acts on it (a caller's name that
    // dials): the desktop reads the value it shows, not its tip.
    void setNamedByCaption(bool byCaption) { m_namedByCaption = byCaption; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setUp();

    bool m_pressed = false;
    bool m_namedByCaption = false;
};
