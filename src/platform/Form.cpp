#include "platform/Form.h"

#include "platform/FormRegistry.h"
#include "platform/LayoutStore.h"

#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>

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
    return QWidget::event(event);
}
