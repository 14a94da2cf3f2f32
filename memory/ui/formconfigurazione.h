#pragma once

#include "memory/ui/finestra.h"

#include <QPointer>

class PictureLoader;

namespace vascorel2 {

// The settings: display speed, archive (or all archives) with its twenty previews, and the
// background colour. Every change acts at once; the file is written when the window unloads.
class FormConfigurazione : public Finestra
{
    Q_OBJECT

public:
    explicit FormConfigurazione(Vascorel2App &app);

    void HScroll1_Change();
    void HScroll6_Change();
    void Check1_Click();
    void Option4_Click(int index);
    void mnuTorna_Click();

protected:
    FormWidget *buildWindow() override;
    void onActivate() override;
    void onUnload() override;
    void closeRequest() override { mnuTorna_Click(); }

private:
    // The twenty previews of archive ArchiveNumber, each read at the size it is drawn, side by
    // side on the machine's cores; each frame is empty until its picture is read, and stays so
    // when it cannot be read or is no plain file of a picture's size (a fifo, a device).
    void caricaAnteprime();

    QPointer<PictureLoader> m_anteprime; // the loaded window's
};

} // namespace vascorel2
