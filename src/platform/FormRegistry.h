#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <typeindex>
#include <vector>

// Widget-free on purpose: Program owns the registry, and the data code that
// includes Program.h must not reach QtWidgets through it. A window's own
// header brings in Form, which get<T>() needs complete.
class Form;
class LayoutStore;
enum class UnloadMode;

// Every program window exists once. Using a window that is not loaded creates
// and loads it, hidden; the registry keeps them in load order, tracks which one
// is the program's active window, and runs Activate:
//  - after Show, once the handler that showed it has returned (a message box
//    that handler shows first is closed);
//  - when a modal program window it opened closes;
//  - when the user switches between two visible program windows;
// and never when a message box, input box or common dialog closes, nor when the
// user comes back from another application (those leave the active program
// window as it was). The window that was active gets Deactivate first; a
// window that is hidden while active gets it at once.
class FormRegistry : public QObject
{
    Q_OBJECT

public:
    explicit FormRegistry(LayoutStore& layouts);
    ~FormRegistry() override;

    // The loaded instance of T, created and loaded hidden on first use:
    // layout restored, then Load. factory builds the instance; it is called
    // at most once per load. Once ending, a new instance is not loaded.
    template <class T> T& get(const std::function<T*()>& factory)
    {
        if (Form* existing = find(typeid(T)))
            return static_cast<T&>(*existing);
        T* form = factory();
        adopt(typeid(T), form);
        return *form;
    }

    template <class T> bool isLoaded() const { return find(typeid(T)) != nullptr; }

    // Loaded windows, oldest first.
    std::vector<Form*> loadedForms() const;
    Form* activeForm() const;

    // Unloads every loaded window in reverse load order, as the program does
    // at its end: QueryUnload in Code mode, so no window re-enters the end,
    // and no window can refuse. Each layout is saved once.
    void unloadAll();

    // Once ending, no Load or Activate runs any more.
    void setEnding(bool ending);
    bool isEnding() const { return m_ending; }

    // What a title-bar close of a window runs (the program's end).
    void setControlBoxHandler(std::function<void()> handler) { m_controlBox = std::move(handler); }

    // Tests replace the modal loop: the handler plays the user's part and must
    // hide or unload the window before it returns.
    void setModalHandler(std::function<void(Form&)> handler)
    {
        m_modalHandler = std::move(handler);
    }

    // Runs the queued Activate now (tests; the event loop does it in the
    // program).
    void processPendingActivations();

    LayoutStore& layouts() const { return m_layouts; }

private:
    friend class Form;

    Form* find(std::type_index type) const;
    bool isRegistered(const Form& form) const;
    void adopt(std::type_index type, Form* form);

    // Shows the window in front; the first time, where it can be seen whole.
    void showPlaced(Form& form);
    // A shown window that grew (a frame shown by its mode) is kept whole on
    // its screen.
    void keepOnScreen(Form& form);
    void formShown(Form& form);
    void runModal(Form& form);
    void formHidden(Form& form);
    void unloadForm(Form& form, UnloadMode mode, bool atEnd);
    void finishUnload(Form& form);
    void userActivated(Form& form);
    void controlBoxClose();
    void queueActivate(Form& form, bool force);
    void schedulePending();
    void activateNow(Form& form, bool force);

    LayoutStore& m_layouts;
    struct Entry
    {
        std::type_index type;
        QPointer<Form> form;
    };
    std::vector<Entry> m_forms;
    // Unloaded windows waiting for their deferred deletion.
    std::vector<QPointer<Form>> m_unloaded;
    QPointer<Form> m_active;
    QPointer<Form> m_pending;
    bool m_pendingForced = false;
    bool m_waitingForDialog = false;
    std::vector<QPointer<Form>> m_modalStack;
    std::function<void()> m_controlBox;
    std::function<void(Form&)> m_modalHandler;
    bool m_ending = false;
};
