#include "platform/HiddenViewCells.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLayout>
#include <QPointer>

namespace {

// The least size a view has while it shows, kept on the view while it is
// hidden; a view hidden by more than one widget keeps it once.
constexpr char kLeastSize[] = "leastSizeWhileShown";

class CellHider final : public QObject
{
public:
    CellHider(QAbstractItemView* view, QWidget* hiding) : QObject(hiding), m_view(view)
    {
        hiding->installEventFilter(this);
        if (hiding->isHidden())
            shrink();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::HideToParent)
            shrink();
        else if (event->type() == QEvent::ShowToParent)
            grow();
        return QObject::eventFilter(watched, event);
    }

private:
    QLayout* placing() const
    {
        QWidget* parent = m_view->parentWidget();
        return parent ? parent->layout() : nullptr;
    }

    void shrink()
    {
        if (!m_view)
            return;
        // A view never smaller than a few rows would keep them inside its
        // rectangle: it gives up its least size while hidden too.
        if (!m_view->property(kLeastSize).isValid())
            m_view->setProperty(kLeastSize, m_view->minimumSize());
        m_view->setMinimumSize(0, 0);
        m_view->setGeometry(QRect(m_view->pos(), QSize(0, 0)));
        // The layout that placed the view places it again at the next
        // showing, though nothing else about it changed.
        if (QLayout* layout = placing())
            layout->invalidate();
    }

    // Before the window is painted or read again, the view has its least
    // size and its place back.
    void grow()
    {
        if (!m_view || !m_view->property(kLeastSize).isValid() ||
            !m_view->isVisibleTo(m_view->window()))
            return;
        m_view->setMinimumSize(m_view->property(kLeastSize).toSize());
        m_view->setProperty(kLeastSize, QVariant());
        if (QLayout* layout = placing()) {
            layout->invalidate();
            layout->activate();
        }
    }

    QPointer<QAbstractItemView> m_view;
};

} // namespace

void hideCellsWhileHidden(QAbstractItemView* view, QWidget* hiding)
{
    new CellHider(view, hiding);
}
