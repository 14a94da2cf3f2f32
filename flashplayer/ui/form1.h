#pragma once

#include <QCursor>
#include <QWidget>

#include <functional>
#include <optional>

class FileListBox;
class MoviePlayer;
class Panel;
class ResizerPanel;

// The program's one window: the movie list in a column on the right, the player beside it and
// the movie's name above.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto title = "Flash Cercavox9x 1.0";
    using PlayerFactory = std::function<MoviePlayer *(QWidget *parent)>;

    // programFolder ends with "/". The player is made by makePlayer once the window has shown.
    Form1(const QString &programFolder, PlayerFactory makePlayer, QWidget *parent = nullptr);

    QString movieRoot() const;

    const QString ProgramFolder;
    Panel *Titolo;
    ResizerPanel *Files;
    Panel *Esci;
    Panel *VaiIndietro;
    FileListBox *CaricaSwf;
    MoviePlayer *FlashControl1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void CaricaSwfClick();
    void VaiIndietroClick();
    void EsciClick();
    void CaricaSwfMouseMove();

    MoviePlayer *player();
    // Shows a handler's failure in the error box; true when there was none.
    bool succeeded(const QString &failure);
    void layoutComponents();

    PlayerFactory m_makePlayer;
    std::optional<QCursor> m_cursor;
    bool m_playerScheduled = false;
};
