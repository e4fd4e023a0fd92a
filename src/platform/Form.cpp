#include "platform/Form.h"

#include "platform/FormRegistry.h"
#include "platform/LayoutStore.h"

#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

Form::Form(FormRegistry& registry, const QString& name) : m_registry(registry), m_name(name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

void Form::Show()
{
    m_registry.formShown(*this);
}

void Form::ShowModal()
{
    m_registry.runModal(*this);
}

void Form::Hide()
{
    m_registry.formHidden(*this);
}

void Form::Unload()
{
    m_registry.unloadForm(*this, UnloadMode::Code, false);
}

void Form::scrollContents()
{
    QLayout* controls = layout();
    if (m_scrolled || !controls)
        return;
    m_scrolled = true;
    QWidget* menuBar = controls->menuBar();
    controls->setMenuBar(nullptr);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("qt_scrolled_contents"));
    // The layout takes the controls it arranges along; a control placed by
    // hand follows at the same place.
    content->setLayout(controls);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == menuBar || child == content || child->isWindow())
            continue;
        // A control the window hid stays hidden; the others show with it.
        const QPoint at = child->pos();
        child->setParent(content);
        child->move(at);
    }
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("qt_scroll_area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (menuBar)
        outer->setMenuBar(menuBar);
    outer->addWidget(area);
    // The least size the controls' layout gave the window goes with it; the
    // scroll area's takes its place.
    setMinimumSize(0, 0);
    area->show();
}

void Form::saveLayout()
{
    const QString key = layoutKey();
    if (!key.isEmpty())
        m_registry.layouts().save(key, m_name, saveGeometry());
}

void Form::Form_QueryUnload(bool& cancel, UnloadMode mode)
{
    if (mode == UnloadMode::ControlMenu) {
        // The window stays as it is; the program's end unloads everything.
        cancel = true;
        m_registry.controlBoxClose();
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    // Qt closes a window for the title bar's close box and at application
    // quit; both are the user's close here. The window itself is never closed
    // by Qt: it goes through QueryUnload and Unload or stays.
    event->ignore();
    if (m_registry.isEnding() || m_unloading)
        return;
    m_registry.unloadForm(*this, UnloadMode::ControlMenu, false);
}

void Form::hideEvent(QHideEvent* event)
{
    // Minimising hides a window spontaneously; that does not end a modal show.
    if (!event->spontaneous() && m_modalLoop)
        m_modalLoop->quit();
    QWidget::hideEvent(event);
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        m_registry.userActivated(*this);
    const bool handled = QWidget::event(event);
    // A window that grew is fitted once the change that made it grow is over:
    // its layout may be in the middle of arranging it.
    if (event->type() == QEvent::Resize && m_placed && !m_fitQueued) {
        m_fitQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_fitQueued = false;
                m_registry.keepOnScreen(*this);
            },
            Qt::QueuedConnection);
    }
    return handled;
}
