#include "platform/Form.h"

#include "platform/FormRegistry.h"
#include "platform/LayoutStore.h"

#include <QCloseEvent>
#include <QEvent>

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
    m_registry.formUnloaded(*this);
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
    // quit; both are the user's close here. Unloads by the program never come
    // through this path, so this cannot re-enter the program's end.
    event->ignore();
    if (m_registry.isEnding())
        return;
    bool cancel = false;
    Form_QueryUnload(cancel, UnloadMode::ControlMenu);
    if (!cancel)
        Unload();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        m_registry.userActivated(*this);
    return QWidget::event(event);
}
