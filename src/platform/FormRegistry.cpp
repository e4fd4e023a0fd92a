#include "platform/FormRegistry.h"

#include "platform/Form.h"
#include "platform/LayoutStore.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

void bringToFront(QWidget& window)
{
    window.show();
    // The offscreen platform of the tests has no stacking and says so.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window.raise();
    window.activateWindow();
}

// Where a window first shows: centred on the screen's free area when it has no
// stored layout; where it was left otherwise, but pulled back wholly onto a
// screen (a layout saved on a larger or a second monitor that is gone now).
// A window larger than the area (a laptop's screen) is fitted to it, its
// title bar and first controls at the top-left corner: it shrinks as far as
// its layout allows, and when its controls need more room than that they
// scroll inside it. A window that fits keeps its size, whatever the screen.
void placeOnScreen(Form& window, bool restored, const QWidget* opener)
{
    QScreen* screen = nullptr;
    if (restored)
        screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen && opener)
        screen = opener->screen();
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room = area.size() - (window.frameGeometry().size() - window.size());
    if (!area.isEmpty() && (window.width() > room.width() || window.height() > room.height())) {
        const auto least = [&window] {
            if (window.layout())
                window.layout()->activate();
            return window.minimumSizeHint().expandedTo(window.minimumSize());
        };
        const QSize needed = least();
        QSize fitted = window.size();
        if (needed.width() > room.width() || needed.height() > room.height()) {
            window.scrollContents();
            least();
            // Room for the scroll bar beside the controls, so that scrolling
            // down does not also take scrolling across.
            if (needed.height() > room.height())
                fitted.rwidth() += window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        }
        window.resize(fitted.boundedTo(room));
    }
    QRect frame = window.frameGeometry();
    if (!restored)
        frame.moveCenter(area.center());
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    if (frame.topLeft() != window.frameGeometry().topLeft())
        window.move(frame.topLeft());
}

} // namespace

FormRegistry::FormRegistry(LayoutStore& layouts) : m_layouts(layouts) {}

FormRegistry::~FormRegistry()
{
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        delete it->form.data();
    for (const QPointer<Form>& form : m_unloaded)
        delete form.data();
}

Form* FormRegistry::activeForm() const
{
    return m_active;
}

Form* FormRegistry::find(std::type_index type) const
{
    for (const Entry& e : m_forms)
        if (e.type == type && e.form)
            return e.form.data();
    return nullptr;
}

bool FormRegistry::isRegistered(const Form& form) const
{
    return std::any_of(m_forms.begin(), m_forms.end(),
                       [&](const Entry& e) { return e.form == &form; });
}

void FormRegistry::adopt(std::type_index type, Form* form)
{
    // Registered before Load, so a Load that uses its own window gets this
    // instance and not a second one.
    m_forms.push_back({type, form});
    if (m_ending)
        return;
    form->m_loaded = true;
    const QString key = form->layoutKey();
    if (!key.isEmpty()) {
        const QByteArray geometry = m_layouts.restore(key, form->formName());
        if (!geometry.isEmpty())
            form->m_layoutRestored = form->restoreGeometry(geometry);
    }
    form->Form_Load();
}

std::vector<Form*> FormRegistry::loadedForms() const
{
    std::vector<Form*> out;
    for (const Entry& e : m_forms)
        if (e.form)
            out.push_back(e.form.data());
    return out;
}

void FormRegistry::setEnding(bool ending)
{
    m_ending = ending;
    if (ending)
        m_pending = nullptr;
}

void FormRegistry::formShown(Form& form)
{
    if (m_ending || form.m_unloading || form.m_modal)
        return;
    showPlaced(form);
    if (&form != m_active)
        queueActivate(form, false);
}

void FormRegistry::showPlaced(Form& form)
{
    const bool first = !form.m_placed;
    form.m_placed = true;
    const Form* opener = m_active && m_active != &form ? m_active.data() : nullptr;
    if (first)
        placeOnScreen(form, form.m_layoutRestored, opener);
    bringToFront(form);
    // The window system adds the window's frame only once it shows.
    if (first)
        placeOnScreen(form, form.m_layoutRestored, opener);
}

void FormRegistry::keepOnScreen(Form& form)
{
    if (!form.m_placed || !form.isVisible() || m_ending)
        return;
    const QScreen* screen = form.screen();
    if (screen && !screen->availableGeometry().contains(form.frameGeometry()))
        placeOnScreen(form, true, nullptr);
}

void FormRegistry::queueActivate(Form& form, bool force)
{
    // The original platform ran the Activate after the handler that showed the
    // window had returned; the last window shown in one handler wins.
    m_pending = &form;
    m_pendingForced = force;
    schedulePending();
}

void FormRegistry::schedulePending()
{
    QTimer::singleShot(0, this, &FormRegistry::processPendingActivations);
}

void FormRegistry::processPendingActivations()
{
    if (!m_pending)
        return;
    // A message box or dialog shown by the same handler runs its own event
    // loop; the handler has not returned until it closes.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !qobject_cast<Form*>(modal)) {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !m_waitingForDialog) {
            m_waitingForDialog = true;
            connect(
                dialog, &QDialog::finished, this,
                [this] {
                    m_waitingForDialog = false;
                    schedulePending();
                },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            return;
        }
        if (m_waitingForDialog)
            return;
    }
    QPointer<Form> form = m_pending;
    const bool force = m_pendingForced;
    m_pending = nullptr;
    m_pendingForced = false;
    // While a modal program window is up, only it can be active.
    if (!m_modalStack.empty() && m_modalStack.back() != form)
        return;
    if (form && form->isVisible())
        activateNow(*form, force);
}

void FormRegistry::activateNow(Form& form, bool force)
{
    if (m_ending || form.m_unloading || (&form == m_active && !force))
        return;
    QPointer<Form> previous = m_active;
    m_active = &form;
    if (previous && previous != &form)
        previous->Form_Deactivate();
    if (!m_ending && m_active == &form)
        form.Form_Activate();
}

void FormRegistry::userActivated(Form& form)
{
    // Qt also reports activation when a message box or dialog closes and when
    // the user returns from another application; both leave m_active as it
    // was, so only a real switch between program windows gets through. A
    // modal window keeps the activation while it is up.
    if (m_ending || form.m_unloading || !form.isVisible() || &form == m_active || m_pending)
        return;
    if (!m_modalStack.empty() && m_modalStack.back() != &form)
        return;
    activateNow(form, false);
}

void FormRegistry::runModal(Form& form)
{
    if (m_ending || form.m_unloading || form.m_modal)
        return;
    // A window whose Activate is still queued is already the active one to
    // the user (a second modal window opened by the same handler).
    QPointer<Form> opener = m_pending && m_pending != &form ? m_pending : m_active;
    QPointer<Form> guard = &form;
    // A window shown modeless turns modal only when shown anew.
    if (form.isVisible())
        form.hide();
    m_modalStack.push_back(guard);
    form.m_modal = true;
    form.setWindowModality(Qt::ApplicationModal);
    showPlaced(form);
    // The modal window is up before its opener's handler continues, so it is
    // activated at once rather than queued.
    if (m_pending == &form)
        m_pending = nullptr;
    activateNow(form, false);

    if (m_modalHandler) {
        m_modalHandler(form);
    } else if (guard && guard->isVisible() && !m_ending) {
        // The program's only nested loop. Hiding or unloading the window ends
        // it; a handler inside the window may unload the very window it runs
        // for.
        QEventLoop loop;
        form.m_modalLoop = &loop;
        QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        if (guard)
            guard->m_modalLoop = nullptr;
    }

    m_modalStack.erase(std::remove_if(m_modalStack.begin(), m_modalStack.end(),
                                      [&](const QPointer<Form>& f) { return !f || f == guard; }),
                       m_modalStack.end());
    if (guard) {
        guard->m_modal = false;
        guard->setWindowModality(Qt::NonModal);
    }
    if (opener && opener->isVisible() && !m_ending)
        queueActivate(*opener, true);
}

void FormRegistry::formHidden(Form& form)
{
    form.hide();
    if (m_pending == &form)
        m_pending = nullptr;
    if (m_active == &form) {
        m_active = nullptr;
        if (!m_ending && !form.m_unloading)
            form.Form_Deactivate();
    }
}

void FormRegistry::unloadForm(Form& form, UnloadMode mode, bool atEnd)
{
    if (form.m_unloading || !isRegistered(form))
        return;
    if (!form.m_loaded) {
        form.m_unloading = true;
        finishUnload(form);
        return;
    }
    QPointer<Form> guard = &form;
    bool cancel = false;
    form.Form_QueryUnload(cancel, mode);
    // QueryUnload may have ended the program, which unloaded this window.
    if (!guard || form.m_unloading || !isRegistered(form))
        return;
    if (cancel && !atEnd)
        return;
    form.m_unloading = true;
    cancel = false;
    form.Form_Unload(cancel);
    if (!guard)
        return;
    // At the program's end a window cannot refuse.
    if (cancel && !atEnd && !m_ending) {
        form.m_unloading = false;
        return;
    }
    finishUnload(form);
}

void FormRegistry::finishUnload(Form& form)
{
    if (form.m_loaded)
        form.saveLayout();
    if (form.m_modalLoop)
        form.m_modalLoop->quit();
    if (m_pending == &form)
        m_pending = nullptr;
    if (m_active == &form)
        m_active = nullptr;
    form.hide();
    m_forms.erase(std::remove_if(m_forms.begin(), m_forms.end(),
                                 [&](const Entry& e) { return !e.form || e.form == &form; }),
                  m_forms.end());
    // The window's own handler may still be running: it goes once control is
    // back in the event loop.
    m_unloaded.erase(std::remove(m_unloaded.begin(), m_unloaded.end(), nullptr), m_unloaded.end());
    m_unloaded.push_back(&form);
    form.deleteLater();
}

void FormRegistry::unloadAll()
{
    // Windows that an Unload handler uses are loaded anew and unloaded in
    // turn; the bound keeps two windows that use each other from cycling.
    for (int round = 0; round < 1000; ++round) {
        Form* next = nullptr;
        for (auto it = m_forms.rbegin(); it != m_forms.rend() && !next; ++it)
            if (it->form && !it->form->m_unloading)
                next = it->form.data();
        if (!next)
            break;
        unloadForm(*next, UnloadMode::Code, true);
    }
    m_active = nullptr;
    m_pending = nullptr;
}

void FormRegistry::controlBoxClose()
{
    if (m_ending)
        return;
    if (m_controlBox)
        m_controlBox();
}
