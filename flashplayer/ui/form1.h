#pragma once

#include "forms/form.h"

#include <QCursor>

#include <optional>

namespace cercavox9x {

class Cercavox9xApp;
class FileListBox;
class MoviePlayer;
class Panel;
class ResizerPanel;

// The program's one window: the movie list in a column on the right, the player beside it and
// the movie's name above. Its controls, by name: FlashControl1 (a MoviePlayer), Files (a
// ResizerPanel), CaricaSwf (a FileListBox), VaiIndietro, Esci and Titolo (Panels).
class Form1 : public Form
{
    Q_OBJECT
public:
    explicit Form1(Cercavox9xApp &app);

    QString movieRoot() const;

protected:
    FormWidget *createWidget() override;
    void onLoad() override;

private:
    void FormCreate();
    void CaricaSwfClick();
    void VaiIndietroClick();
    void EsciClick();
    void CaricaSwfMouseMove();

    // Shows a handler's failure in the error box; true when there was none.
    bool succeeded(const QString &failure);
    void layoutComponents();

    Panel *Titolo() const;
    ResizerPanel *Files() const;
    Panel *Esci() const;
    Panel *VaiIndietro() const;
    FileListBox *CaricaSwf() const;
    MoviePlayer *FlashControl1() const;

    Cercavox9xApp &m_app;
    const QString ProgramFolder;
    std::optional<QCursor> m_cursor;
};

} // namespace cercavox9x
