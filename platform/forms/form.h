#pragma once

#include "formwidget.h"

#include <QObject>
#include <QPointer>

#include <functional>

// One window kind of a program: a program-wide object that lives until the program ends
// and keeps the window's own variables, and a FormWidget that exists only while the window
// is loaded. Showing an unloaded form builds its controls from their design values and runs
// Load; unloading runs Unload and destroys the controls but keeps this object.
//
// Activation: the program, not the window system, tracks its active form. Activate runs when
// that changes to this form: at the first show after Load, or on a return from another form
// of the program (a modal one closing included). Message boxes, common dialogs and other
// applications never change the program's active form.
//
// Everything runs at once, in the calling code: show() runs Activate before it returns;
// hiding or unloading the active form runs Activate of the most recently active form still
// shown before hide()/unload() return (so a modal form closing re-activates its caller
// before showModal() returns). When the active form changes, the old one runs Deactivate
// first; an unloaded form runs no Deactivate. A mouse click into another shown form of the
// program makes it the active one.
class Form : public QObject
{
    Q_OBJECT

public:
    explicit Form(const QString &name, QObject *parent = nullptr);
    ~Form() override;

    QString name() const { return objectName(); }
    bool isLoaded() const { return !m_widget.isNull(); }
    // The loaded window; nullptr while unloaded.
    FormWidget *widget() const { return m_widget; }

    // Loads the form when needed (building its controls, then onLoad()) without showing it.
    void load();
    // Loads when needed, shows and makes it the program's active form.
    void show();
    // Loads, shows modally and returns when it is hidden or unloaded.
    void showModal();
    void hide();
    // Runs onUnload() and destroys the controls (they are freed when control returns to the
    // event loop, so a form may unload itself from its own handlers). Unloading the
    // program's last loaded form ends the program, unless another form is loaded before
    // control returns to the event loop.
    void unload();

    bool isActive() const;

    // The loaded window's control `name` (member `index` of a control array) as a T; nullptr
    // while the form is unloaded, when there is no such control, or when it is no T.
    template <class T = QObject> T *ctl(const QString &name, int index = -1) const
    {
        return m_widget ? qobject_cast<T *>(m_widget->control(name, index)) : nullptr;
    }

Q_SIGNALS:
    void loaded();
    void activated();
    void unloaded();

protected:
    // Builds the window and its controls from their design values.
    virtual FormWidget *createWidget() = 0;
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onUnload() {}
    // The window manager's close (Alt+F4, the title bar's button): what the window's own way
    // out does. A plain unload by default.
    virtual void closeRequest() { unload(); }

private:
    friend class FormManager;
    QPointer<FormWidget> m_widget;
    bool m_unloading = false;
};

// The program's forms: which are loaded (in load order) and which is active.
class FormManager
{
public:
    static QList<Form *> loadedForms();
    static Form *activeForm();
    // When on (the default), unloading the last loaded form quits the application.
    static void setQuitWhenLastUnloaded(bool on);
    // What quitting does: QCoreApplication::exit(0) by default (nullptr restores it). Tests
    // see the request instead.
    static void setQuitHandler(std::function<void()> handler);
    // Ends the program at once through the quit handler: the event loop stops, and no window
    // is asked to close or runs its Unload.
    static void quit();

private:
    friend class Form;
    static void formLoaded(Form *form);
    static void formUnloaded(Form *form, bool wasActive);
    static void formHidden(Form *form);
    static void activate(Form *form);
    static void activateMostRecent();
};
