#pragma once

#include <QObject>
#include <QPointer>

class FormWidget;

// One window kind of a program: a program-wide object that lives until the program ends
// and keeps the window's own variables, and a FormWidget that exists only while the window
// is loaded. Showing an unloaded form builds its controls from their design values and runs
// Load; unloading runs Unload and destroys the controls but keeps this object.
//
// Activation: the program, not the window system, tracks its active form. Activate runs when
// that changes to this form: at the first show after Load, or on a return from another form
// of the program (a modal one closing included). Message boxes, common dialogs and other
// applications never change the program's active form.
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
    // Runs onUnload() and destroys the controls. Unloading the program's last loaded form
    // ends the program.
    void unload();

    bool isActive() const;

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

private:
    friend class FormManager;
    QPointer<FormWidget> m_widget;
};

// The program's forms: which are loaded (in load order) and which is active.
class FormManager
{
public:
    static QList<Form *> loadedForms();
    static Form *activeForm();
    // When on (the default), unloading the last loaded form quits the application.
    static void setQuitWhenLastUnloaded(bool on);
};
