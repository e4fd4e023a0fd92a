#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class TextBox;

// A combo box whose text part always sits above its open list: the user types
// a new entry in the text part or clicks an entry of the list, which copies it
// into the text part (Up and Down in the text part walk the list the same
// way). The lists of names the setup keeps (teams, problem
// descriptions) are edited this way.
//
// The text part is the focus proxy, so giving the combo the focus puts the
// cursor in its text.
class SimpleCombo : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    TextBox* edit() const { return m_edit; }
    QListWidget* list() const { return m_list; }

    QString text() const;
    void setText(const QString& text);

    int count() const;
    QString item(int index) const;
    QStringList items() const;
    // Replaces the whole list; the text part keeps its text.
    void setItems(const QStringList& items);
    // The first entry equal to the text (letter case and blanks count), or -1.
    int findExact(const QString& text) const;

Q_SIGNALS:
    // The user clicked the entry at index; the text part already holds it.
    // Never emitted for a change made by the program.
    void itemClicked(int index);
    // Enter in the text part.
    void returnPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int index);

    TextBox* m_edit;
    QListWidget* m_list;
};
