#include "platform/FormRegistry.h"

#include "platform/Form.h"
#include "platform/LayoutStore.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

FormRegistry::FormRegistry(LayoutStore& layouts) : m_layouts(layouts) {}

FormRegistry::~FormRegistry()
{
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        delete it->form.data();
}

Form* FormRegistry::find(std::type_index type)
{
    for (const Entry& e : m_forms)
        if (e.type == type && e.form)
            return e.form.data();
    return nullptr;
}

void FormRegistry::adopt(std::type_index type, Form* form)
{
    m_forms.push_back({type, form});
    const QString key = form->layoutKey();
    if (!key.isEmpty()) {
        const QByteArray geometry = m_layouts.restore(key, form->formName());
        if (!geometry.isEmpty())
            form->restoreGeometry(geometry);
    }
    if (!m_ending)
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

void FormRegistry::formShown(Form& form)
{
    if (m_ending)
        return;
    form.show();
    form.raise();
    form.activateWindow();
    if (&form != m_active)
        queueActivate(form);
}

void FormRegistry::queueActivate(Form& form)
{
    // The original platform ran the Activate after the handler that showed the
    // window had returned; the last window shown in one handler wins.
    const bool alreadyQueued = m_pending != nullptr;
    m_pending = &form;
    if (!alreadyQueued)
        QTimer::singleShot(0, this, &FormRegistry::processPendingActivations);
}

void FormRegistry::processPendingActivations()
{
    QPointer<Form> form = m_pending;
    m_pending = nullptr;
    if (form && form->isVisible())
        activateNow(*form);
}

void FormRegistry::activateNow(Form& form)
{
    if (m_ending || &form == m_active)
        return;
    QPointer<Form> previous = m_active;
    m_active = &form;
    if (previous)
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
    if (m_ending || !form.isVisible() || &form == m_active || m_pending)
        return;
    if (!m_modalStack.empty() && m_modalStack.back() != &form)
        return;
    activateNow(form);
}

void FormRegistry::runModal(Form& form)
{
    if (m_ending)
        return;
    QPointer<Form> opener = m_active;
    QPointer<Form> guard = &form;
    m_modalStack.push_back(guard);
    form.m_modal = true;
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    form.activateWindow();
    // The modal window is up before its opener's handler continues, so it is
    // activated at once rather than queued.
    if (m_pending == &form)
        m_pending = nullptr;
    activateNow(form);

    if (m_modalHandler) {
        m_modalHandler(form);
    } else if (guard && guard->isVisible()) {
        QEventLoop loop;
        QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer poll;
        // Hiding or unloading ends the loop; a handler inside the window may
        // unload the very window this loop runs for.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!guard || !guard->isVisible() || m_ending)
                loop.quit();
        });
        poll.start(20);
        loop.exec();
    }

    m_modalStack.erase(std::remove(m_modalStack.begin(), m_modalStack.end(), guard),
                       m_modalStack.end());
    m_modalStack.erase(std::remove(m_modalStack.begin(), m_modalStack.end(), nullptr),
                       m_modalStack.end());
    if (guard) {
        guard->m_modal = false;
        guard->setWindowModality(Qt::NonModal);
    }
    if (opener && opener->isVisible() && !m_ending) {
        if (m_active == opener)
            m_active = guard; // the opener must see a fresh Activate
        queueActivate(*opener);
    }
}

void FormRegistry::formHidden(Form& form)
{
    form.hide();
    if (m_pending == &form)
        m_pending = nullptr;
}

void FormRegistry::formUnloaded(Form& form)
{
    const bool ending = m_ending;
    if (!ending) {
        bool cancel = false;
        form.Form_QueryUnload(cancel, UnloadMode::Code);
        if (cancel)
            return;
        form.Form_Unload(cancel);
        if (cancel)
            return;
    }
    const QString key = form.layoutKey();
    if (!key.isEmpty())
        m_layouts.save(key, form.formName(), form.saveGeometry());
    form.hide();
    if (m_pending == &form)
        m_pending = nullptr;
    if (m_active == &form)
        m_active = nullptr;
    for (Entry& e : m_forms)
        if (e.form == &form)
            e.form = nullptr;
    m_forms.erase(std::remove_if(m_forms.begin(), m_forms.end(),
                                 [](const Entry& e) { return e.form.isNull(); }),
                  m_forms.end());
    form.deleteLater();
}

void FormRegistry::unloadAll()
{
    std::vector<Form*> forms = loadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form& form = **it;
        bool cancel = false;
        form.Form_QueryUnload(cancel, UnloadMode::Code);
        form.Form_Unload(cancel);
        // At the program's end a window cannot refuse.
        const QString key = form.layoutKey();
        if (!key.isEmpty())
            m_layouts.save(key, form.formName(), form.saveGeometry());
        form.hide();
        for (Entry& e : m_forms)
            if (e.form == &form)
                e.form = nullptr;
        form.deleteLater();
    }
    m_forms.clear();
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
