#pragma once

#include "platform/LayoutStore.h"

#include <QString>
#include <QWidget>

class FormRegistry;
class QEventLoop;

// Why a window is being unloaded: closed from its title bar by the user, or
// unloaded by the program's own code.
enum class UnloadMode
{
    ControlMenu,
    Code
};

// A program window with the life cycle the program's windows are written for:
// Load once on first use (hidden), Activate each time it becomes the program's
// active window coming from another of the program's windows, Deactivate when
// another program window takes over or it is hidden, QueryUnload and Unload.
// The registry, not Qt's activation events, decides when Activate runs, so it
// runs the same way everywhere (see FormRegistry).
class Form : public QWidget
{
    Q_OBJECT

public:
    // name is the window's program name ("frmSetup"), used as the layout key.
    Form(FormRegistry& registry, const QString& name);
    ~Form() override;

    const QString& formName() const { return m_name; }
    FormRegistry& registry() const { return m_registry; }

    // Modeless show; the Activate runs once the current handler has returned.
    void Show();
    // Modal show: returns when the window has been hidden or unloaded. The
    // window that was active gets its Activate back afterwards, once the
    // handler that showed the modal window has returned.
    void ShowModal();
    // Hides the window; it keeps its control values.
    void Hide();
    // Unload by the program: QueryUnload(Code), Unload, layout saved, window
    // destroyed. The next use creates and loads a fresh instance. QueryUnload
    // or Unload may cancel, except at the program's end.
    void Unload();

    bool isModalShown() const { return m_modal; }

    // Moves the window's controls into a scroll area filling the window, its
    // menu bar staying on top, so that every control can be reached on a
    // screen smaller than the window's layout needs. Done once; the window
    // does it itself when it first opens on such a screen.
    void scrollContents();
    bool scrollsContents() const { return m_scrolled; }

protected:
    friend class FormRegistry;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    // The default sends a title-bar close to the registry's control-box
    // handler (the program's end) and cancels the plain close.
    virtual void Form_QueryUnload(bool& cancel, UnloadMode mode);
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }

    // The layout store's application key; empty for a window that keeps no
    // layout.
    virtual QString layoutKey() const { return QString::fromLatin1(kProgramLayoutKey); }
    // Saves the window's layout now, for windows that also keep it when they
    // lose the activation. Unload saves it anyway.
    void saveLayout();

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    FormRegistry& m_registry;
    QString m_name;
    bool m_modal = false;
    bool m_unloading = false;
    // False for a window created once the program was ending: it never ran
    // its Load, so it neither unloads nor saves a layout it never had.
    bool m_loaded = false;
    // Whether Load found a stored layout, and whether the first show has put
    // the window on the screen yet.
    bool m_layoutRestored = false;
    bool m_placed = false;
    bool m_scrolled = false;
    bool m_fitQueued = false;
    QEventLoop* m_modalLoop = nullptr;
};
